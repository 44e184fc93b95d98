/*
 * Callers can only open this popup; sending the code, taking the answer and clearing the field are
 * left to private handlers.
 */
#pragma once

#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class InputField;

/// Takes a coupon's code and redeems it.
class IngameCouponInputPopupDialog : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/IngameCouponInputPopupDialog";

    static void Describe(Fields<IngameCouponInputPopupDialog>& fields);

    static void OpenPopup();

private:
    void OnWillClose() override;
    void OnFireUseCoupon();
    // The coupon type is read only when redeemed is true.
    void OnAnswer(bool redeemed, int couponType);

    Ref<InputField> inputCoupon_;
};

}  // namespace Quondel
