/*
 * Keeps a node's pose and rectangle, which are worked out only when read. Setters store a value
 * and mark the node and all below it stale; Refresh then works from the parent's results. Nothing
 * fresh may lie below a stale node, which lets the marking stop early.
 */
#include "engine/scene/Node.h"

namespace Quondel {

template <class T>
void Node::Change(T& member, const T& value) {
    if (member == value) return;
    member = value;
    Invalidate();
}

void Node::Invalidate() {
    // A node that was already stale has only stale nodes below it, so the walk ends here.
    if (!std::exchange(stale_, true)) InvalidateBelow();
}

void Node::InvalidateChildren() {
    for (Node& child : Children()) child.Invalidate();
}

void Node::Refresh() const {
    // Must come first: reading the span refreshes a stale parent, and the lines below use the
    // parent's transform and z without checking them.
    const Rect span = AnchorSpan();
    const Vec2 size = span.Size() + sizeDelta_;
    // A width of 100 with a pivot of 0.25 runs from -25 to 75.
    rect_ = {-size * pivot_, size * (1.0f - pivot_)};
    anchorPoint_ = span.At(pivot_);

    const Affine local{xAxis_ * scale_.x, Vec2(-xAxis_.y, xAxis_.x) * scale_.y, anchorPoint_ + offset_};
    toWorld_ = parent_ ? parent_->toWorld_ * local : local;
    worldZ_ = parent_ ? parent_->worldZ_ + z_ : z_;
    stale_ = false;
    // Without this, the parent's next change would not reach this node.
    if (parent_) parent_->freshBelow_ = true;
}

Rect Node::AnchorSpan() const {
    if (!parent_) return {};
    const Rect& outer = parent_->LocalRect();
    return {outer.At(anchors_.Min), outer.At(anchors_.Max)};
}

void Node::SetLocalPosition(Vec3 position) {
    SetLocalPosition(Vec2(position));
    Change(z_, position.z);
}

void Node::SetStaleLocalPosition(Vec2 position) {
    const Vec2 anchorPoint = AnchorPoint();
    SetOffset(position - anchorPoint, anchorPoint);
}

void Node::SetLocalRotation(float degrees) {
    // The axis is kept in step with the angle here, because Refresh reads only the axis.
    if (degrees != rotation_) xAxis_ = Rotated({1, 0}, degrees);
    Change(rotation_, degrees);
}

void Node::SetLocalScale(Vec3 scale) {
    Change(scale_, scale);
}

void Node::ResetPose() {
    SetLocalPosition(Vec3(0));
    SetLocalRotation(0);
    SetLocalScale(1);
}

void Node::SetPosition(Vec3 position) {
    SetPosition(Vec2(position));
    // Depths add up from the top down: under a parent at z 5, a world z of 8 is stored as 3.
    Change(z_, parent_ ? position.z - parent_->Position().z : position.z);
}

float Node::Rotation() const {
    return parent_ ? parent_->Rotation() + rotation_ : rotation_;
}

void Node::SetRotation(float degrees) {
    SetLocalRotation(parent_ ? degrees - parent_->Rotation() : degrees);
}

Vec3 Node::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

void Node::SetAnchors(const Rect& anchors) {
    Change(anchors_, anchors);
}

void Node::SetPivot(Vec2 pivot) {
    Change(pivot_, pivot);
}

void Node::SetAnchoredPosition(Vec2 position) {
    // A stale node does not use the anchor point, and need not make its parent work its own out.
    if (position != offset_) SetOffset(position, stale_ ? Vec2() : anchorPoint_);
}

void Node::SetSizeDelta(Vec2 delta) {
    // An axis that is merely passed through must not turn a layout's result into the node's own size.
    for (const int axis : {0, 1}) {
        // If a layout has widened an own width of 80 to 100, setting (100, 50) keeps 80 as the own
        // width and takes 50 as the own height.
        if (delta[axis] != sizeDelta_[axis]) ownSize_[axis] = delta[axis];
    }
    Change(sizeDelta_, delta);
}

void Node::SetLaidOutSize(int axis, float size) {
    // Where the anchors span 200, a size of 150 is stored as a delta of -50.
    Change(sizeDelta_[axis], size - AnchorSpan().Size()[axis]);
}

void Node::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorSpan().Size());
}

void Node::Stretch() {
    SetAnchors({Vec2(0), Vec2(1)});
    SetAnchoredPosition({});
    SetSizeDelta({});
}

}  // namespace Quondel
