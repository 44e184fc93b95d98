#pragma once

#include "base/Math.h"

namespace Quondel::PX::UI {

/// Carries a drag on after the finger has left, for a view that scrolls by its own rules.
class ScrollInertia {
public:
    /// The share of the speed that is left after a second.
    float Decelerating = 0.135f;

    bool IsMoving() const { return moving_; }
    bool IsDragging() const { return dragging_; }

    void BeginDrag();
    void Drag(Vec2 delta) { delta_ = delta; }
    void EndDrag() { dragging_ = false; }
    void Cancel();
    /// Whether this step moves anything.
    bool Update(float seconds);
    /// Applies the step's movement, once.
    Vec2 MoveVector(Vec2 position) { return position + std::exchange(delta_, {}); }

private:
    Vec2 delta_;
    Vec2 velocity_;
    bool moving_ = false;
    bool dragging_ = false;
};

}  // namespace Quondel::PX::UI
