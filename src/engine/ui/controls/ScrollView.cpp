/*
 * Measures everything as an offset from the top left, between 0 and Range at rest, and reads it
 * back from the content's place instead of storing it. During a drag WhenDragged places the
 * content and EachLateFrame only gauges the speed; after it EachLateFrame lets Coast spend that
 * speed and pull any overshoot back. The wheel, SetPosition and CentreOn go through JumpTo, which
 * clamps, stops the movement and moves dragOffset_ along, so that a drag in progress carries on
 * from the new place.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/EngineTime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/layout/Layout.h"

namespace Quondel {
namespace {

/// The fraction of its speed that coasting content keeps after a second.
constexpr float Friction = 0.135f;
constexpr float RestSpeed = 5;
/// Both are rates, per second, of an exponential approach.
constexpr float FingerSmoothing = 20;
constexpr float SpringRate = 14;
/// How much of the finger's movement shows just beyond an end.
constexpr float Give = 0.55f;
constexpr float WheelStep = 140;

/// An offset grows as the content moves left and up.
constexpr Vec2 OffsetSign{-1, 1};

float Approach(float rate, float seconds) {
    // The share of a gap to close in this time. Two steps of 0.01 seconds close as much as one of
    // 0.02, so the movement does not depend on the frame rate.
    return 1 - std::exp(-rate * seconds);
}

/// How far an overshoot shows: ever less of it, and never as much as the view.
float Resisted(float overshoot, float viewSize) {
    // In a view of 400, an overshoot of 100 shows as about 48 and one of 1000 as about 232. A view
    // without size would divide by zero.
    return viewSize > 0 ? overshoot * Give / (std::abs(overshoot) * Give / viewSize + 1) : 0;
}

int MainAxis(Vec2 vector) {
    return std::abs(vector.x) > std::abs(vector.y) ? 0 : 1;
}

}  // namespace

void Describe(EnumTable<ScrollDirection>& table) {
    using enum ScrollDirection;
    table.AddNamed<Vertical, Horizontal, Both>();
}

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("Content", &ScrollView::Content);
    fields.Add("Direction", &ScrollView::Direction);
}

Vec2 ScrollView::Position() const {
    const Vec2 offset = Offset();
    const Vec2 range = Range();
    // An axis with nothing to scroll counts as offset 0, so content that fits reports x 0 and y 1,
    // the top left.
    const auto fraction = [&](int axis) { return range[axis] > 0 ? offset[axis] / range[axis] : 0; };
    return {fraction(0), 1 - fraction(1)};
}

void ScrollView::SetPosition(int axis, float position) {
    Layout::Run(*Content);
    JumpTo(axis, Range()[axis] * (axis == 0 ? position : 1 - position));
}

void ScrollView::CentreOn(const Node& node) {
    Layout::Run(*Content);
    const Vec2 target = OffsetThatCentres(node);
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) JumpTo(axis, target[axis]);
    }
}

void ScrollView::WhenCreated() {
    Viewport().GetOrAdd<RectClip>();
    if (!Viewport().Get<Graphic>()) Viewport().Add<InvisibleUIGraphic>();
}

void ScrollView::EachLateFrame() {
    const float seconds = EngineTime::UnscaledDelta();
    // The speed below is divided by this time.
    if (seconds <= 0) return;

    if (dragging_) {
        // Blended over several frames, so that a single uneven one before the release does not
        // decide the speed; a finger that rests lets it fade.
        velocity_ = Lerp(velocity_, (Offset() - previousOffset_) / seconds, Approach(FingerSmoothing, seconds));
    } else {
        for (const int axis : {0, 1}) {
            if (Scrolls(axis)) Coast(axis, seconds);
        }
    }
    // Compared once a frame, so several moves within it fire a single event.
    if (std::exchange(previousOffset_, Offset()) != Offset()) Scrolled.Fire(Position());
}

void ScrollView::WhenDisabled() {
    dragging_ = false;
    StopMovement();
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
    if (dragging_) return false;
    if (Scrolls(MainAxis(event.Position - event.PressPosition))) return true;
    const Ref<Node> parent = GetNode().Parent();
    // With no scroll view further up, the drag is taken even across the direction; WhenDragged
    // then leaves the other axis alone.
    return !parent || !parent->GetInParents<ScrollView>();
}

void ScrollView::WhenDragBegins(const PointerEvent&) {
    dragging_ = true;
    // previousOffset_ is reset too, or the first speed would include movement from before the
    // drag.
    dragOffset_ = previousOffset_ = Offset();
    StopMovement();
}

void ScrollView::WhenDragged(const PointerEvent& event) {
    // Being disabled ends the drag here, though the pointer may still be moving.
    if (!dragging_) return;
    // Summed without the resistance, so a finger that comes back from beyond an end retraces its
    // way.
    dragOffset_ += event.DeltaIn(Viewport()) * OffsetSign;
    const Vec2 inside = glm::clamp(dragOffset_, Vec2(0), Range());
    for (const int axis : {0, 1}) {
        const float overshoot = Resisted(dragOffset_[axis] - inside[axis], Viewport().Size()[axis]);
        if (Scrolls(axis)) SetOffset(axis, inside[axis] + overshoot);
    }
}

void ScrollView::WhenDragEnds(const PointerEvent&) {
    dragging_ = false;
}

bool ScrollView::TakesScroll(Vec2 notches) const {
    // A view whose content fits does not ask for the wheel.
    return Range()[WheelAxis(notches)] > 0;
}

void ScrollView::WhenScrolled(Vec2 notches) {
    const int axis = WheelAxis(notches);
    // A y of -1 or an x of 1 adds 140 to the offset.
    JumpTo(axis, Offset()[axis] + (notches.x - notches.y) * WheelStep);
}

void ScrollView::Coast(int axis, float seconds) {
    float& velocity = velocity_[axis];
    const float offset = Offset()[axis] + velocity * seconds;
    const float inside = std::clamp(offset, 0.0f, Range()[axis]);
    const float overshoot = (offset - inside) * (1 - Approach(SpringRate, seconds));

    // In a sixtieth of a second the speed keeps about 97% inside the ends but only 63% beyond
    // them, where the spring also cuts an overshoot of 30 to about 24. Braking at twice the
    // spring's rate keeps the speed from fighting the return.
    velocity *= offset == inside ? std::pow(Friction, seconds) : 1 - Approach(2 * SpringRate, seconds);
    if (std::abs(velocity) < RestSpeed) velocity = 0;
    SetOffset(axis, std::abs(overshoot) < 0.5f ? inside : inside + overshoot);
}

Vec2 ScrollView::Offset() const {
    const Vec2 topLeft{0, 1};
    return (BoundsOf(*Content).At(topLeft) - Viewport().LocalRect().At(topLeft)) * OffsetSign;
}

Vec2 ScrollView::Range() const {
    return glm::max(BoundsOf(*Content).Size() - Viewport().Size(), Vec2(0));
}

Vec2 ScrollView::OffsetThatCentres(const Node& node) const {
    const Vec2 distance = Viewport().LocalRect().Centre() - BoundsOf(node).Centre();
    return glm::clamp(Offset() + distance * OffsetSign, Vec2(0), Range());
}

void ScrollView::SetOffset(int axis, float offset) {
    // Chasing rounding errors would keep the content trembling, and the event firing.
    const float change = offset - Offset()[axis];
    if (std::abs(change) < 0.01f) return;
    Vec2 position = Content->AnchoredPosition();
    // Moved by the difference, so the content's anchors and pivot need not be known here.
    position[axis] += change * OffsetSign[axis];
    Content->SetAnchoredPosition(position);
}

bool ScrollView::Scrolls(int axis) const {
    return Direction != (axis == 0 ? ScrollDirection::Vertical : ScrollDirection::Horizontal);
}

int ScrollView::WheelAxis(Vec2 notches) const {
    const int axis = MainAxis(notches);
    // The other axis stands in when the main one does not scroll, so a vertical wheel also moves a
    // horizontal view.
    return Scrolls(axis) ? axis : 1 - axis;
}

/// In the viewport's space. Not by way of the world, in which a dialog that pops open has no size at first.
Rect ScrollView::BoundsOf(const Node& node) const {
    Rect bounds = node.LocalRect();
    // Ends before the viewport's own scale and position are applied, which keeps the result in its
    // space.
    for (const Node* step = &node; step && step != &Viewport(); step = step->Parent().Get()) {
        const Vec2 scale = step->LocalScale();
        const Vec2 position = step->LocalPosition();
        bounds = {bounds.Min * scale + position, bounds.Max * scale + position};
    }
    return bounds;
}

void ScrollView::JumpTo(int axis, float offset) {
    dragOffset_[axis] = std::clamp(offset, 0.0f, Range()[axis]);
    SetOffset(axis, dragOffset_[axis]);
    StopMovement();
}

}  // namespace Quondel
