#include "framework/widgets/AnimatableNumberUi.h"

namespace Quondel {

AnimatableNumberUi::AnimatableNumberUi(Component& owner) : highlight_(owner) {
    number_.OnValueChanged = {this, &AnimatableNumberUi::OnValueChanged};
    highlight_.UpdateAnimation = {this, [this](float power) { OnUpdateAnimation(power); }};
}

void AnimatableNumberUi::Reset(double value) {
    number_.Reset(value);
    highlight_.Reset();
}

void AnimatableNumberUi::OnValueChanged(double value, bool firstUpdate) {
    bool wasHeard = false;
    if (std::exchange(doubleValue_, value) != value) {
        wasHeard = static_cast<bool>(OnDoubleValueChanged);
        OnDoubleValueChanged(value);

        const int whole = Saturate<int>(value + 0.01);  // so that 2.9999999 shows as 3
        if (std::exchange(intValue_, whole) != whole || firstUpdate) {
            wasHeard |= static_cast<bool>(OnIntValueChanged);
            OnIntValueChanged(whole);
        }
    }
    if ((wasHeard && !firstUpdate) || IsForceFireAnimation) Fire();
}

}  // namespace Quondel
