#pragma once

#include <string>
#include <vector>

namespace Quondel {

/// The backgrounds that the stage window offers, in its order: first the empty entry, which chooses none, then the
/// template of each. A stage stores the chosen path.
std::vector<std::string> FightStageBackgroundNames();

}  // namespace Quondel
