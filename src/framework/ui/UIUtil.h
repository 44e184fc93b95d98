#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quondel {
class Camera;
class Image;
}  // namespace Quondel

/// Makes, places and fades pieces of the UI.
namespace Quondel::PX::UI::UIUtil {

/// A new last child that covers its parent.
Ref<Image> AddFullScreenImage(Node& parent, std::string name, Color color);

/// Puts a node over a point of the world, within a parent that spans the screen. Null is the main camera.
void AlignToWorld(Node& node, Ref<Camera> camera, Vec2 world);
/// The place of a viewport point in a rectangle of this size whose corner lies at `offset`.
inline Vec3 AlignToWorld(Vec2 size, Vec2 offset, Vec2 viewportPoint) {
    return {offset + size * viewportPoint, 0};
}
/// The same by the main camera's own viewport, for a parent whose pivot is its middle.
void SetPositionFromWorld(Node& node, Vec2 world);

/// The canvas units in a pixel; 1 outside a canvas.
float PixelRatioOf(const Node& node);

/// Activates a node and eases the alpha of its canvas group, which is added when missing. No time means at once.
void FadeTo(Component& runner, Node& node, float toAlpha, float seconds, Action done = nullptr);
void FadeFromTo(Component& runner, Node& node, float fromAlpha, float toAlpha, float seconds, Action done = nullptr);
/// Reports an eased value at the end of each frame, and exactly `to` last.
Routine FadeToRt(float from, float to, float seconds, Delegate<void(float)> update, Action done);

}  // namespace Quondel::PX::UI::UIUtil
