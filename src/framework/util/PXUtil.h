#pragma once

#include <string>
#include <string_view>

#include "base/Format.h"
#include "engine/scene/Component.h"

namespace Quondel::PXUtil {

void SetLayerRecursively(Node& root, Layer layer);

/// A new child of `root` that carries a T.
template <class T>
Ref<T> CreateGameObject(Node& root) {
    return Node::Create(ShortTypeName(typeid(T)), root)->Add<T>();
}

/// Clones a node under `root` and resets the copy's pose.
Ref<Node> Instantiate(const Node& original, Ref<Node> root);

/// The items' texts, joined by ", ".
template <class Items>
std::string ListToString(const Items& items) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ", ") + ToString(item);
    return text;
}

/// "59s", "59m", "1h" or "1h 1m".
std::string TimeToString(int seconds);
/// Seconds; minutes and seconds; or hours and any minutes. Each format takes one number.
std::string TimeToString(int seconds, std::string_view hourFormat, std::string_view minuteFormat,
                         std::string_view secondFormat);

}  // namespace Quondel::PXUtil
