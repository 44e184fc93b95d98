/*
 * Reads the typed coupon code, hands it to the game logic in lower case and closes the popup.
 * OnAnswer turns a redeemed coupon's type into the name of the notice to open.
 */
#include "lobby/dialogs/IngameCouponInputPopupDialog.h"

#include "base/Text.h"
#include "engine/ui/controls/InputField.h"
#include "lobby/dialogs/CommonNoticePopupDialog.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {

void IngameCouponInputPopupDialog::Describe(Fields<IngameCouponInputPopupDialog>& fields) {
    fields.Inherit<GameDialog>();
    fields.Add("InputCoupon", &IngameCouponInputPopupDialog::inputCoupon_);
    fields.Method("OnFireUseCoupon", &IngameCouponInputPopupDialog::OnFireUseCoupon);
}

void IngameCouponInputPopupDialog::OpenPopup() {
    Open<IngameCouponInputPopupDialog>("IngameCouponInputPopupDialog");
}

void IngameCouponInputPopupDialog::OnFireUseCoupon() {
    // The code has to be read before CloseDialog, since OnWillClose empties the field.
    Logic().OnExecuteUseIngameCoupon(ToLower(inputCoupon_->Value()), {this, &IngameCouponInputPopupDialog::OnAnswer});
    CloseDialog();
}

void IngameCouponInputPopupDialog::OnAnswer(bool redeemed, int couponType) {
    if (!IsVisible()) return;
    if (!redeemed) return Toast("common/msg/coupon/invalid"_key);
    // The type is padded to two digits: 3 opens IngameCouponRewardPopup_03 and 12 opens
    // IngameCouponRewardPopup_12.
    CommonNoticePopupDialog::OpenPopup(Format("IngameCouponRewardPopup_{0:D2}", couponType));
}

void IngameCouponInputPopupDialog::OnWillClose() {
    GameDialog::OnWillClose();
    // The dialog is reused, so the old code would still be there at the next opening.
    inputCoupon_->SetValue("");
}

}  // namespace Quondel
