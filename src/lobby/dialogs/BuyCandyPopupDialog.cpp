/*
 * Runs the dialog that gives candy for an advertisement. The button follows the logic's offer, and
 * is redrawn on possession changes and after a granted reward.
 */
#include "lobby/dialogs/BuyCandyPopupDialog.h"

#include "framework/widgets/ButtonControl.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {

void BuyCandyPopupDialog::Describe(Fields<BuyCandyPopupDialog>& fields) {
    fields.Inherit<GameDialog>();
    fields.Add("AdsButton", &BuyCandyPopupDialog::adsButton_);
    fields.Method("OnAdsButton", &BuyCandyPopupDialog::OnAdsButton);
}

Ref<BuyCandyPopupDialog> BuyCandyPopupDialog::OpenPopup() {
    return Open<BuyCandyPopupDialog>("BuyCandyPopup");
}

void BuyCandyPopupDialog::OnWillOpen() {
    // Hooked up before the base opens the dialog, so changes from then on reach OnUpdateView.
    RefreshWhileOpen(Logic().OnUpdateUserPossessions());
    GameDialog::OnWillOpen();
}

void BuyCandyPopupDialog::OnUpdateView() {
    adsButton_->SetInteractable(Logic().FreeCandyAdsOffer().IsAllowed());
}

void BuyCandyPopupDialog::OnAdsButton() {
    const auto finish = [this](bool granted) {
        // Without a grant the dialog stays as it is, with no message.
        if (!granted) return;
        Tell("common/msg/rewardreceived"_key);
        // The grant may have used up the offer, so the button is checked again.
        OnUpdateView();
    };
    Logic().OnExecuteGetCandyFreeAds({this, finish});
}

}  // namespace Quondel
