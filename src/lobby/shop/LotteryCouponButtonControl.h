#pragma once

#include "app/AsksRules.h"
#include "framework/widgets/ButtonControl.h"

namespace Quondel {

class Text;

/// A button for a draw ticket: shown with the count while the player holds one, and drawing with up to ten at a tap.
class LotteryCouponButtonControl : public ButtonControl, public AsksRules {
public:
    static void Describe(Fields<LotteryCouponButtonControl>& fields);

    void OnUpdateView();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnFireUse();

    int couponId_ = 0;
    Ref<Text> couponCountText_;
};

}  // namespace Quondel
