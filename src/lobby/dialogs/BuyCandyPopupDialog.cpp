#include "lobby/dialogs/BuyCandyPopupDialog.h"

#include "config/Const_Values.h"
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
    RefreshWhileOpen(Logic().OnUpdateUserPossessions());
    GameDialog::OnWillOpen();
}

void BuyCandyPopupDialog::OnUpdateView() {
    const int candy = Logic().GetUserPossessionOf(PossessionType::Candy);
    adsButton_->SetInteractable(candy < Const_Values::MAX_FREE_CANDY_WITH_ADS);
}

void BuyCandyPopupDialog::OnAdsButton() {
    const auto finish = [this](bool granted) {
        if (!granted) return;
        Tell("common/msg/rewardreceived"_key);
        OnUpdateView();
    };
    Logic().OnExecuteGetCandyFreeAds({this, finish});
}

}  // namespace Quondel
