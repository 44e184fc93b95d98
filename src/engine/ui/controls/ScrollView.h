#pragma once

#include "base/Event.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace Quondel {

enum class ScrollDirection { Vertical, Horizontal, Both };
void Describe(EnumTable<ScrollDirection>& table);

/// Slides content behind a viewport, by drag and wheel, with inertia and springy ends. A drag across its direction
/// goes to the view around it. Content that is smaller than the viewport rests at the top left.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    /// Its parent is the viewport, which is given a clip and made to take the pointer.
    Ref<Node> Content;
    ScrollDirection Direction = ScrollDirection::Vertical;
    /// Fired once in a frame in which the content has moved, with the position.
    Event<Vec2> Scrolled;

    Node& Viewport() const { return *Content->Parent(); }

    /// From 0 to 1 on each axis: x is 0 at the left, y is 1 at the top.
    Vec2 Position() const;
    /// These lay the content out first, and stop it.
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }
    void ScrollToTop() { SetVerticalPosition(1); }
    /// Brings a node of the content as near to the middle as the ends allow.
    void CentreOn(const Node& node);

    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    void WhenCreated() override;
    void EachLateFrame() override;
    void WhenDisabled() override;
    void WhenTouched(const PointerEvent&) override { StopMovement(); }
    bool TakesDrag(const PointerEvent& event) const override;
    void WhenDragBegins(const PointerEvent& event) override;
    void WhenDragged(const PointerEvent& event) override;
    void WhenDragEnds(const PointerEvent& event) override;
    bool TakesScroll(Vec2 notches) const override;
    void WhenScrolled(Vec2 notches) override;

protected:
    /// Moves the content along one axis in a frame in which no finger holds it.
    virtual void Coast(int axis, float seconds);

    /// How far the content has been slid from its start at the top left, and how far it can be.
    Vec2 Offset() const;
    Vec2 Range() const;
    Vec2 OffsetThatCentres(const Node& node) const;
    void SetOffset(int axis, float offset);
    /// Of the offset, in units a second.
    Vec2 Velocity() const { return velocity_; }

private:
    bool Scrolls(int axis) const;
    /// The axis that a turn of the wheel moves.
    int WheelAxis(Vec2 notches) const;
    Rect BoundsOf(const Node& node) const;
    void SetPosition(int axis, float position);
    void JumpTo(int axis, float offset);

    Vec2 velocity_;
    Vec2 previousOffset_;
    Vec2 dragOffset_;  // where the finger would have it, without the ends' resistance
    bool dragging_ = false;
};

}  // namespace Quondel
