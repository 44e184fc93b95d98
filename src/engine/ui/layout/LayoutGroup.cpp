/*
 * Common ground of the layouts that place children: it gathers the items, adds the padding and
 * leaves the distribution to MeasureChildren and ArrangeChildren. Those two are called only when
 * there is at least one item, and subclasses count on that when they work with the item count less
 * one.
 */
#include "engine/ui/layout/LayoutGroup.h"

namespace Quondel {

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("Padding", &LayoutGroup::Padding);
    fields.Add("PaddingLeft", &LayoutGroup::PaddingLeft);
    fields.Add("PaddingTop", &LayoutGroup::PaddingTop);
    fields.Add("PaddingRight", &LayoutGroup::PaddingRight);
    fields.Add("PaddingBottom", &LayoutGroup::PaddingBottom);
    fields.Add("Align", &LayoutGroup::Align);
}

void LayoutGroup::Fit(int axis) {
    Node& node = GetNode();
    Run(node);
    // A hugging node gets its size within the run itself. Otherwise the size is set here, and a
    // second run arranges the children in the new room.
    if (LayoutItem(node).Hugs(axis)) return;

    Vec2 size = node.Size();
    size[axis] = preferred_[axis];
    node.SetSize(size);
    Run(node);
}

void LayoutGroup::Place(const LayoutItem& item, int axis, float start, float size) const {
    Node& child = item.GetNode();
    const Rect& outer = GetNode().LocalRect();
    const float distance = LeadingPadding(axis) + start;
    // Distances run down from the top while y grows upwards. With a top edge at 100, a distance of
    // 10 and a size of 30, the low edge is at 60.
    const float low = axis == 0 ? outer.Min.x + distance : outer.Max.y - distance - size;
    const float anchor = outer.At(child.Anchors().At(child.Pivot()))[axis];

    Vec2 position = child.AnchoredPosition();
    position[axis] = low + size * child.Pivot()[axis] - anchor;
    child.SetAnchoredPosition(position);
    child.SetLaidOutSize(axis, size);
}

void LayoutGroup::Measure(int axis) {
    // The items are gathered once, on the x axis, and serve the rest of the run.
    if (axis == 0) {
        items_.clear();
        for (Node& child : GetNode().Children()) {
            if (child.IsActive() && items_.emplace_back(child).IsIgnored()) items_.pop_back();
        }
    }
    preferred_[axis] = TotalPadding(axis) + (items_.empty() ? 0 : MeasureChildren(axis));
}

void LayoutGroup::Arrange(int axis) {
    // The node's own size must be settled first, since InnerSize reads it.
    FitNode(axis);
    if (!items_.empty()) ArrangeChildren(axis, InnerSize(axis));
}

float LayoutGroup::InnerSize(int axis) const {
    return std::max(GetNode().Size()[axis] - TotalPadding(axis), 0.0f);
}

float LayoutGroup::LeadingPadding(int axis) const {
    // An edge set to 0 counts as set and overrides Padding; an empty one falls back to it.
    return (axis == 0 ? PaddingLeft : PaddingTop).value_or(Padding[axis]);
}

float LayoutGroup::TotalPadding(int axis) const {
    return LeadingPadding(axis) + (axis == 0 ? PaddingRight : PaddingBottom).value_or(Padding[axis]);
}

}  // namespace Quondel
