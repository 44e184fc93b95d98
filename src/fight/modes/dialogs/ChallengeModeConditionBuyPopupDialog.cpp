/*
 * Offers one more challenge play of a part and closes once it is bought. No price is stored: the
 * offer is asked for anew before opening, at each view update and at the press of the button, so a
 * changed offer takes effect at once.
 */
#include "fight/modes/dialogs/ChallengeModeConditionBuyPopupDialog.h"

#include "base/Format.h"
#include "config/ConfigContext.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {

void ChallengeModeConditionBuyPopupDialog::Describe(Fields<ChallengeModeConditionBuyPopupDialog>& fields) {
    using Self = ChallengeModeConditionBuyPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("BuyButton", &Self::buyButton_);
    fields.Add("RequireJewelText", &Self::requireJewelText_);
    fields.Add("BuyKeyCountText", &Self::buyKeyCountText_);
    fields.Add("PartNameText", &Self::partNameText_);
    fields.Method("OnFireBuy", &Self::OnFireBuy);
}

Ref<ChallengeModeConditionBuyPopupDialog> ChallengeModeConditionBuyPopupDialog::OpenPopup(int part) {
    const auto init = [part](ChallengeModeConditionBuyPopupDialog& dialog) { dialog.TryInit(part); };
    return Open<ChallengeModeConditionBuyPopupDialog>("ChallengeModeConditionBuyPopup", init);
}

void ChallengeModeConditionBuyPopupDialog::OfferCharge(int part) {
    // Without a price there is nothing to buy today.
    if (const Offer offer = Logic().ChallengeModeChargeOffer(part); !offer.Price) return Toast(*offer.Refusal);
    OpenPopup(part);
}

void ChallengeModeConditionBuyPopupDialog::TryInit(int part) {
    currentPartNumber_ = part;
    OnUpdateView();
}

void ChallengeModeConditionBuyPopupDialog::OnUpdateView() {
    // -1 is the value before TryInit has set a part, so there is nothing to sell.
    if (currentPartNumber_ == -1) {
        Toast("error/default"_key);
        return CloseDialog();
    }
    const Offer offer = Logic().ChallengeModeChargeOffer(currentPartNumber_);
    if (!offer.Price) return;  // keeps what it showed
    requireJewelText_->Value = Format("X {0}", offer.Price->Count);
    buyKeyCountText_->Value = TranslateFormat("shooting/msg/selectplaycharge"_key, 1);
    partNameText_->Value = Translate(TextKey::BuiltFromRow(ChallengeModePartConfig::NameKey(currentPartNumber_)));
    // Price and permission are separate: a refused offer with a price still shows what the play
    // costs, with the button locked.
    buyButton_->SetInteractable(offer.IsAllowed());
}

void ChallengeModeConditionBuyPopupDialog::OnFireBuy() {
    if (!IsVisible() || !Logic().ChallengeModeChargeOffer(currentPartNumber_).Price) return;
    // The rule says when the jewels are too few.
    Logic().OnExecuteChargeChallengeModePlayCount(currentPartNumber_,
                                                  {this, &ChallengeModeConditionBuyPopupDialog::OnBought});
}

void ChallengeModeConditionBuyPopupDialog::OnBought(bool ok) {
    // After a failure the dialog stays open with its figures, and the player can try again.
    if (!ok) return;
    OnUpdateView();
    CloseDialog();
}

}  // namespace Quondel
