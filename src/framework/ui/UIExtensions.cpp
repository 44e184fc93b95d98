/*
 * Sizes nodes by their layouts or children, and works out or carries out the scrolling that brings
 * a child into view. Axis 0 is horizontal and axis 1 vertical. The sizing functions return false
 * when they found nothing to go by and left the size alone.
 */
#include "framework/ui/UIExtensions.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Quondel::PX::UI::UIExtensions {
namespace {

bool FitToLayout(Node& node, int axis) {
    const Ref<LayoutGroup> group = node.Get<LayoutGroup>();
    if (group) group->Fit(axis);
    return static_cast<bool>(group);
}

}  // namespace

bool CalculateLayoutHeightFromLayout(Node& node) {
    return FitToLayout(node, 1);
}

bool CalculateLayoutWidthFromLayout(Node& node) {
    return FitToLayout(node, 0);
}

bool CalculateRectHeightFromChildRect(Node& node) {
    float height = 0;
    for (Node& child : node.Children()) {
        // Each child is laid out before its height is read. The sum holds the heights alone,
        // without spacing or padding.
        Layout::Run(child);
        height += child.SizeDelta().y;
    }
    if (height > 0) node.SetSizeDelta({node.SizeDelta().x, height});
    return height > 0;
}

Vec2 GetSnapToPositionToBringChildIntoView(ScrollView& view, const Node& child) {
    Layout::Run(view.GetNode());
    // With the viewport at (0, 0) and the child at (0, -300), the result is (0, 300).
    return -Vec2(view.Viewport().LocalPosition() + child.LocalPosition());
}

float NormalizeScrollDistance(const ScrollView& view, int axis, float distance) {
    const Vec2 hidden = TransformBoundsTo(*view.Content, view.Viewport()).Size() - view.Viewport().Size();
    const float reach = axis == 0 ? hidden.x : hidden.y;
    // Content of 1500 in a viewport of 500 hides 1000, so a distance of 250 gives 0.25. When
    // nothing is hidden the result is 0, which avoids a division by zero.
    return reach != 0 ? distance / reach : 0;
}

void ScrollToCeneter(ScrollView& view, const Node& target) {
    view.CentreOn(target);
}

void GlideToCentre(ScrollView& view, const Node& target, float seconds) {
    Node& content = *view.Content;
    const Vec3 start = content.LocalPosition();
    // CentreOn moves the content straight away, which yields the end position. The start is then
    // put back for the tween to cover the way; only y glides, and x stays where it was.
    view.CentreOn(target);
    const float end = content.LocalPosition().y;
    content.SetLocalPosition(start);
    Tweens::MoveLocalY(content, end, seconds);
}

}  // namespace Quondel::PX::UI::UIExtensions
