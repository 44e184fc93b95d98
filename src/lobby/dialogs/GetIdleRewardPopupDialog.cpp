/*
 * Shows the idle rewards and lets the player collect them or take the offer for an advertisement.
 * OnWillOpen lets the dialog open only when there is an idle reward status, which OnUpdateView
 * then requires. Both buttons hand a callback to the player logic and redraw from its current
 * rewards on success.
 */
#include "lobby/dialogs/GetIdleRewardPopupDialog.h"

#include "playerdata/NetClientLogic.h"
#include "widgets/CommonSingleRewardBoxUi.h"

namespace Quondel {
void GetIdleRewardPopupDialog::Describe(Fields<GetIdleRewardPopupDialog>& fields) {
    fields.Inherit<GameDialog>();
    fields.Add("RewardObjects", &GetIdleRewardPopupDialog::rewardObjects_);
    fields.Add("AdsRewardsView", &GetIdleRewardPopupDialog::adsRewardsView_);
    fields.Method("OnTryGetRewardsButton", &GetIdleRewardPopupDialog::OnTryGetRewardsButton);
    fields.Method("OnAdsRewardButton", &GetIdleRewardPopupDialog::OnAdsRewardButton);
}

Ref<GetIdleRewardPopupDialog> GetIdleRewardPopupDialog::OpenPopup(Action onClose) {
    return Open<GetIdleRewardPopupDialog>("GetIdleRewardPopupDialog", nullptr, std::move(onClose));
}

void GetIdleRewardPopupDialog::OnWillOpen() {
    const auto status = Logic().GetIdleRewardStatus();
    // Nothing to show, so the dialog closes and the base class's opening step is skipped.
    if (!status) return CloseDialog();
    // Decided once for each opening. Afterwards only a granted reward hides the offer.
    adsRewardsView_->SetActive(Logic().MakeIdleRewardAdsOffer().IsAllowed());
    GameDialog::OnWillOpen();
}

void GetIdleRewardPopupDialog::OnUpdateView() {
    const std::vector<InGameRewardInfo> rewards = Require(Logic().GetIdleRewardStatus()).CurrentRewards();
    for (std::size_t i = 0; i < rewardObjects_.size(); ++i) {
        // Boxes past the last reward are blanked. With 3 rewards and 5 boxes, the last two show
        // nothing.
        if (i < rewards.size()) {
            rewardObjects_[i]->TrySetRewardInfo(rewards[i]);
        } else {
            rewardObjects_[i]->ShowNothing();
        }
    }
}

void GetIdleRewardPopupDialog::OnTryGetRewardsButton() {
    const auto finish = [this](bool collected) {
        if (collected) {
            OnUpdateView();
        } else {
            Toast("error/default"_key);
        }
        // Closes after a failure too. The back button is refused, so the player would otherwise be
        // held here.
        CloseDialog();
    };
    Logic().TryGetUserIdleReward({this, finish});
}

void GetIdleRewardPopupDialog::OnAdsRewardButton() {
    const auto finish = [this](bool granted) {
        // Without a grant nothing changes, and the offer stays for another try.
        if (!granted) return;
        Tell("common/msg/rewardreceived"_key);
        adsRewardsView_->SetActive(false);
        OnUpdateView();
    };
    Logic().OnExecuteIdleRewardAds({this, finish});
}

}  // namespace Quondel
