#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

/// What a player can see and reach. A node is visible when it is active and no canvas group has faded it out.
namespace Quondel::Sight {

std::vector<Ref<Node>> VisibleNodes();

/// The visible nodes whose path ends like this one, in which names may be skipped. "Cell[2]" is the second active
/// sibling of that name.
std::vector<Ref<Node>> Find(std::string_view path);

/// The visible texts at and below a node.
std::vector<std::string> TextsOf(Node& node);

/// A screen point at which a press gets to the node: its middle if possible. None when it is covered or out of view.
std::optional<Vec2> ReachablePoint(const Node& node);

/// Whether it takes presses, and is not a disabled control.
bool IsTappable(const Node& node);

/// The visible tree, as far as it leads to texts and to what can be tapped or dragged.
void Dump(std::ostream& out);

}  // namespace Quondel::Sight
