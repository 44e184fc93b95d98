#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <glm/vec4.hpp>

#include "base/Math.h"
#include "engine/animation/Tween.h"

namespace Quondel {

class CanvasGroup;
class Image;
class Node;
class Renderer;
class Text;

/// Makes and finds tweens. Each one's target is the object it is given first, and it runs in engine time, also while
/// that object is inactive.
namespace Tweens {

/// In the world. Here and below, the Vec2 forms leave z alone.
Tween Move(Node& node, Vec2 to, float seconds);
Tween Move(Node& node, Vec3 to, float seconds);
Tween MoveLocal(Node& node, Vec2 to, float seconds);
Tween MoveLocal(Node& node, Vec3 to, float seconds);
Tween MoveLocalX(Node& node, float to, float seconds);
Tween MoveLocalY(Node& node, float to, float seconds);
Tween MoveAnchored(Node& node, Vec2 to, float seconds);
Tween MoveAnchoredX(Node& node, float to, float seconds);
Tween MoveAnchoredY(Node& node, float to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween Scale(Node& node, Vec3 to, float seconds);
/// The local angle as a plain number, so 360 is a full turn.
Tween Rotate(Node& node, float toDegrees, float seconds);

/// Hops to a place in at least one arc. The ease shapes the travel and the arcs; the line under the arcs climbs
/// along out-quad whatever the ease.
Tween Jump(Node& node, Vec3 to, float height, int arcs, float seconds);
Tween JumpLocal(Node& node, Vec3 to, float height, int arcs, float seconds);
/// A fading offset on top of whatever else moves the node. It is taken off again when the shake ends or is killed.
Tween Shake(Node& node, float reach, int swings, float seconds);

Tween Fade(CanvasGroup& group, float toAlpha, float seconds);
Tween Fade(Renderer& renderer, float toAlpha, float seconds);
Tween Tint(Renderer& renderer, Color to, float seconds);
Tween Fill(Image& image, float toAmount, float seconds);
/// Writes `to` into the text from the left, over its old value. With `scramble`, the places still to come show
/// changing digits. The text takes tags while it runs, as `to` may hold some.
Tween Type(Text& text, std::string to, float seconds, bool scramble);

/// Any float, vector or colour, read by `get()` when the tween starts and written by `set(value)`.
template <class Get, class Set>
Tween To(const Tracked& target, Get get, Set set, std::invoke_result_t<Get> to, float seconds);
/// The same between two given values.
template <class T, class Set>
Tween Between(const Tracked& target, T from, std::type_identity_t<T> to, float seconds, Set set);

Tween Sequence();
Tween Sequence(const Tracked& target);
/// Changes nothing: it is there for its callbacks.
Tween Timer(const Tracked& target, float seconds);

bool IsTweening(const Tracked& target);
/// Paused ones included.
bool IsTweening(std::string_view id);
/// A step that has this target drops out of its sequence, and the rest plays on.
void Kill(const Tracked& target);
void Kill(std::string_view id);
void KillAll();

namespace Detail {

inline glm::vec4 Pack(float value) {
    return {value, 0, 0, 0};
}
inline glm::vec4 Pack(Vec2 value) {
    return {value, 0, 0};
}
inline glm::vec4 Pack(Vec3 value) {
    return {value, 0};
}
inline glm::vec4 Pack(Color value) {
    return {value.R, value.G, value.B, value.A};
}

template <class T>
T Unpack(glm::vec4 value) {
    if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {value.x, value.y, value.z, value.w};
    } else {
        return T(value);
    }
}

Tween Make(const Tracked& target, Delegate<glm::vec4()> read, Delegate<void(glm::vec4)> write, glm::vec4 to,
           float seconds);

}  // namespace Detail

template <class Get, class Set>
Tween To(const Tracked& target, Get get, Set set, std::invoke_result_t<Get> to, float seconds) {
    return Detail::Make(
        target, [get] { return Detail::Pack(get()); },
        [set](glm::vec4 value) { set(Detail::Unpack<decltype(to)>(value)); }, Detail::Pack(to), seconds);
}

template <class T, class Set>
Tween Between(const Tracked& target, T from, std::type_identity_t<T> to, float seconds, Set set) {
    const auto get = [from] { return from; };
    return To(target, get, std::move(set), to, seconds);
}

}  // namespace Tweens
}  // namespace Quondel
