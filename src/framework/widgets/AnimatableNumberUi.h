#pragma once

#include "framework/widgets/NumberAnimation.h"
#include "framework/widgets/UiHighlightFx.h"

namespace Quondel {

/// A number for a label that counts towards its new value and pulses while it does. Its owner calls Update in every
/// frame, and passes its own enabling and disabling on.
class AnimatableNumberUi : public Tracked {
public:
    explicit AnimatableNumberUi(Component& owner);
    AnimatableNumberUi(const AnimatableNumberUi&) = delete;

    /// The power of the pulse, from -1 to 1.
    Delegate<void(float)> OnUpdateAnimation;
    /// Each is called only when its value has changed, so a first value of 0 reports nothing.
    Delegate<void(double)> OnDoubleValueChanged;
    Delegate<void(int)> OnIntValueChanged;
    /// Pulses on every report, even without a change.
    bool IsForceFireAnimation = false;

    bool IsOnAnimation() const { return number_.IsOnAnimation() || highlight_.IsOnAnimation(); }

    /// The first value ever is taken at once.
    void SetValue(double value) { number_.SetValue(value); }
    void Reset(double value);
    void Update(float seconds) { number_.Update(seconds); }
    void Fire() { highlight_.Fire(); }
    void OnEnable() { highlight_.Reset(); }
    void OnDisable() { highlight_.OnDisable(); }

private:
    void OnValueChanged(double value, bool firstUpdate);

    NumberAnimation number_;
    UiHighlightFx highlight_;
    double doubleValue_ = 0;
    int intValue_ = 0;
};

}  // namespace Quondel
