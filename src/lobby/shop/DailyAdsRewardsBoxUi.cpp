/*
 * Shows one daily gift, picked by uniqueNum_, and claims it. OnUpdateView reads the gift's config
 * and the player's record, draws the box and books its own next run, so the countdown moves and a
 * new window is noticed without any event. IsFreeReward decides which reward and which remaining
 * count are shown. A claim goes to the logic, and a successful answer runs OnUpdateView again.
 */
#include "lobby/shop/DailyAdsRewardsBoxUi.h"

#include "app/AppContext.h"
#include "base/Log.h"
#include "config/ConfigContext.h"
#include "config/progress/DailyRewardsConfigManagement.h"
#include "config/resources/GameResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/widgets/ButtonControl.h"
#include "lobby/shop/ShopTexts.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel {

void DailyAdsRewardsBoxUi::Describe(Fields<DailyAdsRewardsBoxUi>& fields) {
    fields.Add("UniqueNum", &DailyAdsRewardsBoxUi::uniqueNum_);
    fields.Add("LeftCountText", &DailyAdsRewardsBoxUi::leftCountText_);
    fields.Add("RewardButton", &DailyAdsRewardsBoxUi::rewardButton_);
    fields.Add("AdsButton", &DailyAdsRewardsBoxUi::adsButton_);
    fields.Add("DisButton", &DailyAdsRewardsBoxUi::disButton_);
    fields.Add("RewardImage", &DailyAdsRewardsBoxUi::rewardImage_);
    fields.Add("RewardCountText", &DailyAdsRewardsBoxUi::rewardCountText_);
    fields.Add("NewIcon", &DailyAdsRewardsBoxUi::newIcon_);
}

void DailyAdsRewardsBoxUi::WhenCreated() {
    // Free claims and later ones both go through this button; adsButton_ is only switched on and
    // off.
    rewardButton_->Action = {this, &DailyAdsRewardsBoxUi::OnFireClaim};
}

std::shared_ptr<const DailyAdsRewardsInfo> DailyAdsRewardsBoxUi::UserInfo() const {
    return Logic().GetUserDailyAdsRewardsInfo(uniqueNum_);
}

bool DailyAdsRewardsBoxUi::IsFreeReward() const {
    const auto taken = UserInfo();
    // The window ends at RefreshTime itself, so a claim at exactly that moment is already free.
    return !taken || taken->RefreshTime <= TimeManager::Now();
}

void DailyAdsRewardsBoxUi::Hide(const char* why) {
    Log::Error(why);
    // Callers return right after this, before the next refresh is booked, and nothing in this
    // class switches the box on again.
    SetActive(false);
}

void DailyAdsRewardsBoxUi::OnUpdateView() {
    // One pending refresh, however often this is called.
    CancelCall(&DailyAdsRewardsBoxUi::OnUpdateView);
    const Ref<NetClientLogic> logic = LogicIfAny();
    if (!logic || !logic->IsActiveLogic()) return;

    const auto gift = Workbook().FindDailyAdsRewardConfig(uniqueNum_);
    if (!gift) return Hide("Daily Ads Rewards Config Null");
    const auto rewards = Workbook().FindDailyAdsLevelRewardConfig(uniqueNum_);
    if (!rewards) return Hide("Daily Ads Level Rewards Config Null");

    const bool isFree = IsFreeReward();
    const InGameRewardInfo reward = isFree ? rewards->FreeReward() : rewards->AdsReward();
    rewardImage_->Sprite = AppContext::Resources()->GetRewardIcon(reward);
    rewardCountText_->Value = Format("{0:N0}", reward.Count);

    const auto taken = UserInfo();
    // Once the window is over, the stored Count belongs to the past, so the full limit is shown.
    // With a limit of 5 and a Count of 2, the box shows 3 until RefreshTime and 5 from then on. A
    // gift that is not free has a record, so taken is not null in the second branch.
    const int left = isFree ? gift->DailyLimit : gift->DailyLimit - taken->Count;
    const bool isUsedUp = !logic->DailyRewardOffer(uniqueNum_);
    disButton_->SetActive(isUsedUp);
    rewardButton_->SetActive(!isUsedUp);
    adsButton_->SetActive(!isFree && !isUsedUp);
    newIcon_->SetActive(!isUsedUp);
    leftCountText_->Value = isUsedUp ? FreeCountdownText(taken->RefreshTime - TimeManager::Now())
                                     : TranslateFormat("shop/fmt/freecount"_key, left, gift->DailyLimit);
    // Each run books just the next one. A box that is no longer live lets the chain end, and
    // WhenEnabled starts it again.
    if (IsLive()) CallAfter(1, &DailyAdsRewardsBoxUi::OnUpdateView);
}

void DailyAdsRewardsBoxUi::OnFireClaim() {
    const Ref<NetClientLogic> logic = LogicIfAny();
    if (!logic || !logic->IsActiveLogic()) return;
    logic->OnExecuteGetDailyRewards(uniqueNum_,
                                    {this, [this](bool ok) {
                                         if (!ok) return;
                                         MessageBox::ShowOKMessage(Translate("common/msg/rewardreceived"_key));
                                         // Redraws at once instead of leaving the old count up
                                         // until the next timed refresh.
                                         OnUpdateView();
                                     }});
}

}  // namespace Quondel
