#include "framework/widgets/NumberAnimation.h"

#include <algorithm>
#include <cmath>

namespace Quondel {
namespace {

constexpr double CloseEnough = 0.0001;
constexpr double LeastAcceleration = 1000;

}  // namespace

double NumberAnimation::MoveTowards(double from, double to, double step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

void NumberAnimation::SetValue(double value) {
    if (!hasValue_) return Reset(value);
    target_ = value;
    targetSpeed_ = std::abs(value - current_) * 2;
}

void NumberAnimation::Reset(double value) {
    hasValue_ = true;
    target_ = value;
    StopAnimation();
    OnValueChanged(value, true);
    OnValueChangedEnd(true);
}

void NumberAnimation::StopAnimation() {
    speed_ = targetSpeed_ = 0;
    current_ = target_;
}

void NumberAnimation::Update(float seconds) {
    if (!IsOnAnimation()) return;
    const double before = current_;
    if (std::abs(target_ - current_) < CloseEnough) {
        StopAnimation();
    } else {
        speed_ = MoveTowards(speed_, targetSpeed_, std::max(targetSpeed_, LeastAcceleration) * seconds);
        current_ = MoveTowards(current_, target_, speed_ * seconds);
    }
    if (current_ == before) return OnValueChangedEnd(false);
    OnValueChanged(current_, false);
}

}  // namespace Quondel
