/*
 * Draws the capture gauge with its tier rows and claims a tier's reward when its button is
 * pressed. OnUpdateView works out the fill for ShowGauge, then runs ShowTier over the rows to
 * choose between the complete and the progress view. A claim leaves through
 * OnExecuteGetRewardsButton and returns in OnRewardsAnswered, which opens a reveal view; closing
 * that view redraws the rows. Record and tier config are fetched again at each refresh, so the
 * dialog holds no copy that could go stale. The countdown runs apart from this, on its own delayed
 * call.
 */
#include "lobby/dialogs/GhostCaptureRewardPopupDialog.h"

#include "app/AppContext.h"
#include "config/ConfigContext.h"
#include "config/text/GameText.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/dialogs/GhostCaptureRewardCells.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel {
namespace {

constexpr float CountdownSeconds = 1;
// The gauge clip plays from this fill on. It equals the second particle threshold, so at 50
// captures of 100 both start together.
constexpr float AnimatedFill = 0.5f;

}  // namespace

void GhostCaptureRewardPopupDialog::Describe(Fields<GhostCaptureRewardPopupDialog>& fields) {
    fields.Inherit<GameDialog>();
    fields.Add("RewardObjects", &GhostCaptureRewardPopupDialog::rewardObjects_);
    fields.Add("LeftTimeText", &GhostCaptureRewardPopupDialog::leftTimeText_);
    fields.Add("GaugeText", &GhostCaptureRewardPopupDialog::gaugeText_);
    fields.Add("GaugeImage", &GhostCaptureRewardPopupDialog::gaugeImage_);
    fields.Add("GaugeParticleObjects", &GhostCaptureRewardPopupDialog::gaugeParticleObjects_);
    fields.Add("PossessionRewardView", &GhostCaptureRewardPopupDialog::possessionRewardView_);
    fields.Add("GhostRewardView", &GhostCaptureRewardPopupDialog::ghostRewardView_);
    fields.Add("EquipItemRewardView", &GhostCaptureRewardPopupDialog::equipItemRewardView_);
    fields.Add("CompleteGaugeView", &GhostCaptureRewardPopupDialog::completeGaugeView_);
    fields.Add("ProgressGaugeView", &GhostCaptureRewardPopupDialog::progressGaugeView_);
    fields.Add("GaugeAnimation", &GhostCaptureRewardPopupDialog::gaugeAnimation_);
    fields.Method("OnCloseRewardView", &GhostCaptureRewardPopupDialog::OnCloseRewardView);
}

Ref<GhostCaptureRewardPopupDialog> GhostCaptureRewardPopupDialog::OpenPopup(Action onClose) {
    return Open<GhostCaptureRewardPopupDialog>("GhostCaptureRewardPopupDialog", nullptr, std::move(onClose));
}

bool GhostCaptureRewardPopupDialog::IsRewardAvailable() {
    const auto record = Logic().GetUserGhostCaptureRewardInfo();
    const auto tiers = Workbook().GhostCaptureRewardInfoConfig();
    if (!record || !tiers) return false;
    // The two lists are parallel, so the shorter one bounds the tiers: 5 reward groups with 4
    // needed counts leave tiers 0 to 3. ShowTier keeps the same bound.
    const int count = static_cast<int>(std::min(tiers->RewardGroup.size(), tiers->NeedGaugeCount.size()));
    for (int tier = 0; tier < count; ++tier) {
        if (Logic().GhostCaptureRewardOffer(tier)) return true;
    }
    return false;
}

void GhostCaptureRewardPopupDialog::OnWillOpen() {
    // Openings share one dialog, so a reveal view left showing at the last close has to be hidden
    // first.
    HideRewardViews();
    OnUpdateLeftTimeText();
    TimeManager::Instance().OnChangeUpdateDateDay.Add({this, &GhostCaptureRewardPopupDialog::OnDayChanged});
    GameDialog::OnWillOpen();
}

void GhostCaptureRewardPopupDialog::OnWillClose() {
    GameDialog::OnWillClose();
    // Ends the chain in which each refresh of the countdown schedules the next.
    CancelCall(&GhostCaptureRewardPopupDialog::OnUpdateLeftTimeText);
    if (AppContext::IsAvailable() && Logic().IsActiveLogic()) {
        TimeManager::Instance().OnChangeUpdateDateDay.Remove({this, &GhostCaptureRewardPopupDialog::OnDayChanged});
    }
}

void GhostCaptureRewardPopupDialog::OnUpdateLeftTimeText() {
    // One pending call at a time, however often the text is refreshed.
    CancelCall(&GhostCaptureRewardPopupDialog::OnUpdateLeftTimeText);
    // Returning before CallAfter stops the countdown while the dialog is not active.
    if (!IsActiveInHierarchy()) return;
    leftTimeText_->Value =
        TranslateFormat("common/msg/limittime"_key, ToRemainTimeString(TimeManager::FindReamin24h()));
    CallAfter(CountdownSeconds, &GhostCaptureRewardPopupDialog::OnUpdateLeftTimeText);
}

void GhostCaptureRewardPopupDialog::OnUpdateView() {
    if (!AppContext::IsAvailable() || !Logic().IsActiveLogic()) return;
    const auto record = Logic().GetUserGhostCaptureRewardInfo();
    const auto tiers = Workbook().GhostCaptureRewardInfoConfig();
    if (!record || !tiers) return;

    // Cast to float before dividing, or 30 of 100 would come out as 0 rather than 0.3. Captures
    // beyond the maximum stay at a full gauge (130 of 100 gives 1), and a maximum of 0 gives an
    // empty gauge instead of a division by zero.
    const float fill =
        tiers->MaxGaugeCount > 0
            ? std::clamp(static_cast<float>(record->CaptureCount) / static_cast<float>(tiers->MaxGaugeCount), 0.f, 1.f)
            : 0.f;
    ShowGauge(fill);

    // One row with something still to claim or reach is enough to keep the progress view. The loop
    // goes on after finding one, because ShowTier also draws the row.
    bool isComplete = true;
    for (int index = 0; index < std::ssize(rewardObjects_); ++index) {
        if (ShowTier(index, *rewardObjects_[index], *tiers)) isComplete = false;
    }
    completeGaugeView_->SetActive(isComplete);
    progressGaugeView_->SetActive(!isComplete);
}

void GhostCaptureRewardPopupDialog::ShowGauge(float fill) {
    gaugeImage_->SetFillAmount(fill);
    gaugeText_->Value = Format("{0}%", fill * 100);
    const bool isAnimated = fill >= AnimatedFill;
    // Hidden as well, since a stopped clip leaves its last pose.
    gaugeAnimation_->SetActive(isAnimated);
    gaugeAnimation_->SetEnabled(isAnimated);
    if (isAnimated) {
        gaugeAnimation_->PlayDefault();
    } else {
        gaugeAnimation_->Stop();
    }
    // A particle object without a threshold of its own stays off. A fill of 0.5 lights the first
    // two (0.2 and 0.5) but not the third (0.8).
    for (std::size_t index = 0; index < gaugeParticleObjects_.size(); ++index) {
        const bool isReached = index < particleActiveGaugePercent_.size() && fill >= particleActiveGaugePercent_[index];
        gaugeParticleObjects_[index]->SetActive(isReached);
    }
}

bool GhostCaptureRewardPopupDialog::ShowTier(int index, GhostCaptureTierRow& row, const GhostCaptureRewardInfo& tiers) {
    using enum GhostCaptureTierRow::Standing;
    // A row beyond the configured tiers is left as it was and does not hold back the complete
    // view.
    if (index >= std::ssize(tiers.RewardGroup) || index >= std::ssize(tiers.NeedGaugeCount)) return false;
    const int group = tiers.RewardGroup[index];
    // What a tier pays depends on the hero level as well as on its group, so the same row can show
    // another reward after levelling up.
    const auto config = Workbook().FindGhostCaptureRewardConfig(group, Logic().GetUserHigiestHeroLevel());
    if (!config || config->Rewards.empty()) return false;

    const int need = tiers.NeedGaugeCount[index];
    const Offer offer = Logic().GhostCaptureRewardOffer(index);
    // Only the refusal Taken means claimed. Any other refusal shows the tier as still ahead.
    const auto standing = offer.IsAllowed() ? Reached : offer.Refusal == NetClientLogic::Taken ? Claimed : Ahead;
    // The row shows tiers from 1 while the logic counts from 0: index 2 reads as tier 3, yet its
    // button claims 2. The index is captured by value because the press comes long after this call
    // has returned.
    row.Set(index + 1, need, config->Rewards.front(), standing,
            {this, [this, index] { OnExecuteGetRewardsButton(index); }});
    // True for Reached and for Ahead, as both leave something to do.
    return standing != Claimed;
}

void GhostCaptureRewardPopupDialog::OnExecuteGetRewardsButton(int index) {
    Logic().TryGetUserGhostCaptureReward(index, {this, &GhostCaptureRewardPopupDialog::OnRewardsAnswered});
}

void GhostCaptureRewardPopupDialog::OnRewardsAnswered(bool ok, const std::vector<InGameRewardInfo>& rewards) {
    // A success without rewards counts as a failure too, which also keeps front() below from
    // reading an empty list. The rows are redrawn here because no reveal view will be closed to do
    // it.
    if (!ok || rewards.empty()) {
        Toast("error/default"_key);
        return OnUpdateView();
    }
    // The first reward's kind picks the view for the whole answer. Three rewards led by a ghost
    // all go to the ghost view, whatever the other two are.
    switch (rewards.front().Reward) {
        case InGameRewardType::Ghost: return ghostRewardView_->Show(rewards);
        case InGameRewardType::EquipItem: return equipItemRewardView_->Show(rewards);
        // Only the first of other kinds is shown.
        default: return possessionRewardView_->Show(std::span(rewards).first(1));
    }
}

void GhostCaptureRewardPopupDialog::HideRewardViews() const {
    for (const Ref<RewardRevealView>& view : {possessionRewardView_, ghostRewardView_, equipItemRewardView_})
        view->SetActive(false);
}

// The claimed row is redrawn only now, after the player has seen the reward.
void GhostCaptureRewardPopupDialog::OnCloseRewardView() {
    HideRewardViews();
    OnUpdateView();
}

}  // namespace Quondel
