#include "lobby/dialogs/GetIdleRewardPopupDialog.h"

#include "base/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "widgets/RewardIcon.h"

namespace Quondel {
namespace {

bool RollAdsOffer(const NetClientLogic& logic) {
    return logic.IsAvailableIdleRewardAds() &&
           Random::Current().Float(0, 100) < Workbook().AppConfig().IdleRewardGoldChancePercent;
}

/// Null leaves the slot empty.
void DrawSlot(const Node& slot, const InGameRewardInfo* reward) {
    Image& image = slot.At<Image>("ItemImg");
    image.SetActive(reward != nullptr);
    if (reward) image.Sprite = RewardIcon(*reward);
    slot.At<Text>("ItemNum").Value = Format("{0:N0}", reward ? reward->Count : 0);
}

}  // namespace

void GetIdleRewardPopupDialog::Describe(Fields<GetIdleRewardPopupDialog>& fields) {
    fields.Inherit<DialogUI>();
    fields.Add("RewardObjects", &GetIdleRewardPopupDialog::rewardObjects_);
    fields.Add("AdsRewardsView", &GetIdleRewardPopupDialog::adsRewardsView_);
    fields.Method("OnTryGetRewardsButton", &GetIdleRewardPopupDialog::OnTryGetRewardsButton);
    fields.Method("OnAdsRewardButton", &GetIdleRewardPopupDialog::OnAdsRewardButton);
}

Ref<GetIdleRewardPopupDialog> GetIdleRewardPopupDialog::OpenPopup(Action onClose) {
    return OpenAs<GetIdleRewardPopupDialog>("GetIdleRewardPopupDialog", "OfflineRewardPopup", nullptr,
                                            std::move(onClose));
}

void GetIdleRewardPopupDialog::OnWillOpen() {
    const auto status = Logic().GetIdleRewardStatus();
    if (!status) return CloseDialog();
    adsRewardsView_->SetActive(RollAdsOffer(Logic()));
    LobbyDialog::OnWillOpen();
}

void GetIdleRewardPopupDialog::OnUpdateView() {
    const std::vector<InGameRewardInfo> rewards = Require(Logic().GetIdleRewardStatus()).CurrentRewards();
    for (std::size_t i = 0; i < rewardObjects_.size(); ++i) {
        DrawSlot(*rewardObjects_[i], i < rewards.size() ? &rewards[i] : nullptr);
    }
}

void GetIdleRewardPopupDialog::OnTryGetRewardsButton() {
    const auto finish = [this](bool collected) {
        if (collected) {
            OnUpdateView();
        } else {
            Toast("error/default");
        }
        CloseDialog();
    };
    Logic().TryGetUserIdleReward({this, finish});
}

void GetIdleRewardPopupDialog::OnAdsRewardButton() {
    const auto finish = [this](bool granted) {
        if (!granted) return;
        Tell("common/msg/rewardreceived");
        adsRewardsView_->SetActive(false);
        OnUpdateView();
    };
    Logic().OnExecuteIdleRewardAds({this, finish});
}

}  // namespace Quondel
