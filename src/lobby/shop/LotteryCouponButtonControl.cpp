/*
 * Keeps the button for one coupon, couponId_, in step with what the player owns. Three change
 * events of the logic lead to OnUpdateView, which sets the count and shows or hides the button; a
 * tap uses the coupon through the logic and refreshes.
 */
#include "lobby/shop/LotteryCouponButtonControl.h"

#include "engine/ui/Text.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {
void LotteryCouponButtonControl::Describe(Fields<LotteryCouponButtonControl>& fields) {
    fields.Inherit<ButtonControl>();
    fields.Add("CouponId", &LotteryCouponButtonControl::couponId_);
    fields.Add("CouponCountText", &LotteryCouponButtonControl::couponCountText_);
}

void LotteryCouponButtonControl::WhenCreated() {
    ButtonControl::WhenCreated();
    Action = {this, &LotteryCouponButtonControl::OnFireUse};
    if (const Ref<NetClientLogic> logic = ActiveLogic()) {
        for (Event<>* change :
             {&logic->OnUpdateUserEquipItem(), &logic->OnUpdateUserPossessions(), &logic->OnUpdateUserCommonItem()}) {
            change->Add({this, &LotteryCouponButtonControl::OnUpdateView});
        }
    }
    OnUpdateView();
}

void LotteryCouponButtonControl::WhenDestroyed() {
    // The subscriptions last until destruction, not until the button is hidden: a button that
    // OnUpdateView has hidden must still hear of new coupons to show itself again. The events here
    // must match those in WhenCreated.
    if (const Ref<NetClientLogic> logic = ActiveLogic()) {
        for (Event<>* change :
             {&logic->OnUpdateUserEquipItem(), &logic->OnUpdateUserPossessions(), &logic->OnUpdateUserCommonItem()}) {
            change->Remove({this, &LotteryCouponButtonControl::OnUpdateView});
        }
    }
}

void LotteryCouponButtonControl::OnUpdateView() {
    const Ref<NetClientLogic> logic = ActiveLogic();
    if (!logic) return;
    const auto held = logic->GetUserCommonItemInfo(couponId_);
    if (held) couponCountText_->Value = Format("{0:N0}", held->Count);
    // Visibility follows the logic's offer, not the count above. Without a record the text keeps
    // its last value.
    SetActive(logic->CommonItemUseOffer(couponId_).IsAllowed());
}

void LotteryCouponButtonControl::OnFireUse() {
    const Ref<NetClientLogic> logic = ActiveLogic();
    if (!logic) return;
    logic->OnUseUserCommonItem(couponId_, 1);
    OnUpdateView();
}

}  // namespace Quondel
