/*
 * Follows the finger's speed during a drag and lets it die away afterwards; Update works out each
 * step, which MoveVector then takes.
 */
#include "framework/ui/ScrollInertia.h"

namespace Quondel::PX::UI {
namespace {

constexpr float FollowRate = 20;
constexpr float RestingSpeed = 1;

}  // namespace

void ScrollInertia::BeginDrag() {
    moving_ = dragging_ = true;
    velocity_ = {};
}

void ScrollInertia::Cancel() {
    velocity_ = delta_ = {};
    moving_ = false;
}

bool ScrollInertia::Update(float seconds) {
    if (!dragging_) {
        // At 0.135, a speed of 1000 falls to 135 in one second, however many frames that takes.
        velocity_ *= Clamp01(std::pow(Decelerating, seconds));
        if (glm::length(velocity_) < RestingSpeed) Cancel();
        delta_ = velocity_ * seconds;
    } else if (seconds > 0) {
        // The blend reaches 1 at 0.05 seconds, so a frame that long takes on the drag's speed at
        // once.
        velocity_ = Lerp(velocity_, delta_ / seconds, Clamp01(FollowRate * seconds));
    }
    return delta_ != Vec2();
}

}  // namespace Quondel::PX::UI
