#pragma once

#include "engine/scene/Node.h"

namespace Quondel {
class ScrollView;
}

/// Measures rectangles, lists and scroll views.
namespace Quondel::PX::UI::UIExtensions {

inline bool Overlaps(const Node& a, const Node& b) {
    return a.WorldBounds().Overlaps(b.WorldBounds());
}

/// The box around one node's rectangle in another node's space.
inline Rect TransformBoundsTo(const Node& source, const Node& target) {
    return (target.FromWorld() * source.ToWorld()).Bounds(source.LocalRect());
}

// Lays a node's group out now and sizes the node to it; false without a group. A group whose template leaves the size
// at 0 does this by itself in every frame.
bool CalculateLayoutHeightFromLayout(Node& node);
bool CalculateLayoutWidthFromLayout(Node& node);
/// Makes a node as tall as its children together; false when that is nothing.
bool CalculateRectHeightFromChildRect(Node& node);

/// The position of the content at which a child of it lies on the viewport's pivot.
Vec2 GetSnapToPositionToBringChildIntoView(ScrollView& view, const Node& child);
/// A distance as a share of how far the content can move along an axis; 0 when it cannot.
float NormalizeScrollDistance(const ScrollView& view, int axis, float distance);
void ScrollToCeneter(ScrollView& view, const Node& target);
/// Moves the content from where it is until the target lies as near the viewport's middle as the content allows.
void GlideToCentre(ScrollView& view, const Node& target, float seconds);

}  // namespace Quondel::PX::UI::UIExtensions
