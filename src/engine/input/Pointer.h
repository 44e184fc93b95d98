#pragma once

#include "engine/input/PointerEvent.h"

namespace Quondel {

/// Turns the movements of one finger, or of the mouse, into calls of the UI's handlers.
class Pointer {
public:
    /// The node that would take a press on that graphic. Null when there is none.
    static Ref<Node> PressTaker(Ref<Graphic> graphic);
    static void Scroll(Vec2 position, Vec2 notches);

    bool IsDown() const { return down_; }

    void Press(Vec2 position);
    void Move(Vec2 position, float dragThreshold);
    void Release();
    /// Ends the press without a click.
    void Cancel();
    /// Stops hovering.
    void Leave() { Hover(nullptr); }

private:
    void BeginDrag();
    void Hover(Ref<Graphic> graphic);
    bool IsStillOn(Node& pressed) const;
    void Lift(bool mayClick);

    PointerEvent event_;
    Ref<Node> pressed_;
    Ref<Node> dragged_;
    Ref<Node> hovered_;
    bool down_ = false;
    bool pastThreshold_ = false;
};

}  // namespace Quondel
