/*
 * Lists the defence season's missions, one row per group, and lets the player claim them.
 * OnUpdateView matches groups to rows by position, draws each group's next mission and schedules
 * its own next run. Claim works out the mission again from the record, sends the request and, on
 * success, redraws before showing the reward. The season number noted in OnWillOpen is compared at
 * each draw, and a change closes the dialog.
 */
#include "lobby/dialogs/defence/FightDefenceModeMissionPopupDialog.h"

#include "app/AppContext.h"
#include "base/Format.h"
#include "config/resources/GameResources.h"
#include "config/text/GameText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel {
namespace {

constexpr float MessageSeconds = 1.2f;

const RowGrid<DefenceModeMissionConfig>& MissionGroups() {
    return Workbook().DefenceModeConfigs().MissionGroups();
}

}  // namespace

// A row

void FightDefenceMissionBoxUi::Describe(Fields<FightDefenceMissionBoxUi>& fields) {
    using Self = FightDefenceMissionBoxUi;
    fields.Add("Gauge", &Self::gauge_);
    fields.Add("GaugeText", &Self::gaugeText_);
    fields.Add("ItemImage", &Self::itemImage_);
    fields.Add("ItemCount", &Self::itemCount_);
    fields.Add("GetButton", &Self::getButton_);
    fields.Add("CompleteMark", &Self::completeMark_);
    fields.Add("Info", &Self::info_);
}

void FightDefenceMissionBoxUi::SetClaimAction(Action claim) {
    getButton_->Action = std::move(claim);
}

void FightDefenceMissionBoxUi::Set(const DefenceModeMissionConfig& mission, int progress, bool isReceived) {
    // A received mission fills the whole row too, since it may be the first to fill it.
    const InGameRewardInfo reward = mission.Reward();
    itemCount_->Value = Format("{0:N0}", reward.Count);
    itemImage_->Sprite = GameResources::Instance()->GetRewardIcon(reward);
    info_->Value = mission.DescText();
    completeMark_->SetActive(isReceived);

    // True only for a mission that can be claimed now; a received one shows the complete mark
    // instead of the button.
    const bool isDone = !isReceived && progress >= mission.ConditionCount;
    getButton_->SetActive(isDone);
    // A condition of zero or less counts as full, which also avoids dividing by zero.
    const float fill = isReceived || mission.ConditionCount <= 0
                           ? 1.0f
                           : static_cast<float>(progress) / static_cast<float>(mission.ConditionCount);
    gauge_->SetFillAmount(fill);
    // Reads the fill back from the gauge, so bar and text agree. A progress of 3 out of 8 gives
    // 0.375 and the text "37.50%".
    gaugeText_->Value = isReceived ? "100%" : Format("{0:F2}%", gauge_->FillAmount() * 100);
}

// The dialog

void FightDefenceModeMissionPopupDialog::Describe(Fields<FightDefenceModeMissionPopupDialog>& fields) {
    using Self = FightDefenceModeMissionPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("SeasonEndDateText", &Self::seasonEndDateText_);
    fields.Add("MissionBoxPrefab", &Self::rowPrefab_);
    fields.Add("RewardView", &Self::rewardView_);
    fields.Add("RewardItemImage", &Self::rewardImage_);
    fields.Add("RewardItemCount", &Self::rewardCount_);
    fields.Method("OnCloseRewardView", &Self::OnCloseRewardView);
}

Ref<FightDefenceModeMissionPopupDialog> FightDefenceModeMissionPopupDialog::OpenPopup() {
    return Open<FightDefenceModeMissionPopupDialog>("FightDefenceMissionPopup");
}

void FightDefenceModeMissionPopupDialog::WhenCreated() {
    rows_.TryInit(rowPrefab_);
    rewardView_->SetActive(false);
}

void FightDefenceModeMissionPopupDialog::OnWillOpen() {
    const auto record = Logic().DefenceModeInfo();
    // Must be set before the first draw, since OnUpdateView closes the dialog when the record's
    // season differs from it. Season 1 stands in when there is no record.
    currentSeasonNum_ = record ? record->SeasonNum : 1;
    GameDialog::OnWillOpen();
}

void FightDefenceModeMissionPopupDialog::OnWillClose() {
    GameDialog::OnWillClose();
    CancelCall(&FightDefenceModeMissionPopupDialog::OnUpdateView);
}

void FightDefenceModeMissionPopupDialog::OnUpdateView() {
    // One refresh is ever pending, however often the dialog is drawn.
    CancelCall(&FightDefenceModeMissionPopupDialog::OnUpdateView);
    if (!AppContext::IsAvailable() || !IsVisible()) return;
    const auto record = Logic().DefenceModeInfo();
    if (!record) return;

    const DateTime now = TimeManager::Now();
    // The season is over when the record has moved to another one or when the end date is reached,
    // the exact moment included. The return below also leaves no refresh scheduled.
    if (record->SeasonNum != currentSeasonNum_ || record->VersionEndDate <= now) {
        CloseDialog();
        MessageBox::ShowMessage(Translate("common/msg/seasonend"_key), MessageSeconds);
        return;
    }

    // Rows are found by position alone, so the groups must come in the same order at each draw.
    // Otherwise a row would show one group and claim for another.
    int position = 0;
    for (const auto& [group, missions] : MissionGroups()) {
        // A row keeps its group, and so its claim, for the dialog's life.
        if (position == rows_.LiveCount()) rows_.Pop()->SetClaimAction({this, [this, group] { Claim(group); }});
        const Ref<FightDefenceMissionBoxUi> row = rows_.GetAt(position++);
        const int received = record->GetMissionRewardInfo(group);
        const auto next = missions.Get(received + 1);
        // When the next mission does not exist, the last received one stays on show as complete.
        // With 2 missions and 2 received, mission 3 is not found and mission 2 is drawn.
        const auto shown = next ? next : missions.Get(received);
        // The position has already moved on, so skipping a group does not shift the rows of those
        // after it.
        if (!shown) continue;
        const int progress = record->GetMissionProgress(group);
        row->Set(*shown, progress, !next);
        // Claimable missions come first.
        if (next && progress >= shown->ConditionCount) row->GetNode().SetSiblingIndex(0);
    }
    seasonEndDateText_->Value =
        TranslateFormat("common/fmt/untilendseason"_key, ToRemainTimeString(record->VersionEndDate - now));
    CallAfter(RefreshSeconds, &FightDefenceModeMissionPopupDialog::OnUpdateView);
}

// Looks the mission up at the moment of the press, because the row's action knows only its group
// and the record may have changed since the draw. Without a record, a known group or a next
// mission, the press does nothing.
void FightDefenceModeMissionPopupDialog::Claim(int group) {
    const auto record = Logic().DefenceModeInfo();
    const auto* missions = MissionGroups().FindGroup(group);
    const auto mission = record && missions ? missions->Get(record->GetMissionRewardInfo(group) + 1) : nullptr;
    if (!mission) return;
    // The mission is captured because, once the claim succeeds, the record points to the one after
    // it, while the reward view must show what was just claimed.
    Logic().OnExecuteAcquireDefenceMissionReward(mission->Group, mission->Index, [this, mission](bool ok) {
        if (!ok) return CloseDialog();
        OnUpdateView();
        OnOpenRewardView(*mission);
    });
}

void FightDefenceModeMissionPopupDialog::OnOpenRewardView(const DefenceModeMissionConfig& mission) {
    const InGameRewardInfo reward = mission.Reward();
    rewardView_->SetActive(true);
    rewardImage_->Sprite = GameResources::Instance()->GetRewardIcon(reward);
    rewardCount_->Value = Format("{0:N0}", reward.Count);
}

void FightDefenceModeMissionPopupDialog::OnCloseRewardView() {
    rewardView_->SetActive(false);
}

}  // namespace Quondel
