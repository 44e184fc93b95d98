#pragma once

#include "base/Delegate.h"

namespace Quondel {

/// Moves a number towards a target with a speed that builds up, and reports each step.
class NumberAnimation {
public:
    /// The flag is set for a jump: the first value, or a reset.
    Delegate<void(double value, bool firstUpdate)> OnValueChanged;
    /// After a jump, and after a step that moved nothing. Arriving is reported as a change only.
    Delegate<void(bool firstUpdate)> OnValueChangedEnd;

    static double MoveTowards(double from, double to, double step);

    bool IsOnAnimation() const { return current_ != target_; }

    /// The first value ever is taken at once.
    void SetValue(double value);
    void Reset(double value);
    /// Arrives without a report.
    void StopAnimation();
    void Update(float seconds);

private:
    double current_ = 0;
    double target_ = 0;
    double speed_ = 0;
    double targetSpeed_ = 0;
    bool hasValue_ = false;
};

}  // namespace Quondel
