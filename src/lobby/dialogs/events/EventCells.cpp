/*
 * Fills the small cells that event dialogs are built from: a quest row, a gauge step and a day
 * tab. The dialogs call Set again at each redraw to bring a cell up to date. Quest and gauge cells
 * hold their claim action only while the claim is open. Their button is wired once at creation and
 * reads the stored action when tapped, so a redraw replaces the action without touching the
 * button.
 */
#include "lobby/dialogs/events/EventCells.h"

#include <algorithm>

#include "config/events/EventConfigs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/UserGaugeEventInfo.h"
#include "widgets/CommonSingleRewardBoxUi.h"

namespace Quondel {

void EventQuestBoxUi::Describe(Fields<EventQuestBoxUi>& fields) {
    // The optional parts may be null, and Set and ShowStanding test each of them before use; the
    // others are used directly.
    fields.Add("Info", &EventQuestBoxUi::info_).Optional();
    fields.Add("Gauge", &EventQuestBoxUi::gauge_).Optional();
    fields.Add("GaugeText", &EventQuestBoxUi::gaugeText_).Optional();
    fields.Add("Points", &EventQuestBoxUi::points_).Optional();
    fields.Add("Amount", &EventQuestBoxUi::amount_).Optional();
    fields.Add("Rewards", &EventQuestBoxUi::rewards_);
    fields.Add("GetButton", &EventQuestBoxUi::getButton_);
    fields.Add("CompleteButton", &EventQuestBoxUi::completeButton_);
    fields.Add("DisBase", &EventQuestBoxUi::disBase_).Optional();
    fields.Add("GetBase", &EventQuestBoxUi::getBase_).Optional();
    fields.Add("New", &EventQuestBoxUi::new_).Optional();
    fields.Add("KeepsPlace", &EventQuestBoxUi::keepsPlace_);
}

void RunClaim(const Action& claim) {
    // A claim can lead back to Set, which assigns the cell's stored action and would destroy the
    // closure while it is running. The local copy keeps it alive, and an empty action is passed
    // over.
    if (const Action copy = claim) copy();
}

void EventQuestBoxUi::WhenCreated() {
    getButton_->Action = [this] { RunClaim(onClaim_); };
}

EventQuestBoxUi::Standing EventQuestBoxUi::StandingOf(const EventQuestConfig& quest, const UserGaugeEventInfo* record) {
    const Ref<NetClientLogic> logic = NetClientLogic::Active();
    if (!record || !logic) return Standing::InProgress;
    const auto refusal = logic->GaugeEventQuestRefusal(record->EventIndex, quest);
    // No refusal means that the quest can be claimed now. Taken alone reads as claimed; every
    // other refusal reads as in progress.
    if (!refusal) return Standing::Claimable;
    return refusal == NetClientLogic::Taken ? Standing::Claimed : Standing::InProgress;
}

EventQuestBoxUi::Standing EventQuestBoxUi::Set(const EventQuestConfig& quest, const UserGaugeEventInfo* record,
                                               Action onClaim) {
    const int progress = record ? record->GetQuestStatus(quest.Condition).Y : 0;
    // Progress 3 of 4 gives 0.75 and the text "75%", and 7 of 5 is held at 1. A target of 0 or
    // less counts as reached and is never divided by.
    const float fill =
        quest.ConditionAmount > 0 ? std::clamp(static_cast<float>(progress) / quest.ConditionAmount, 0.f, 1.f) : 1.f;
    if (info_) info_->Value = quest.ConditionText();
    if (gauge_) gauge_->SetFillAmount(fill);
    if (gaugeText_) gaugeText_->Value = Format("{0:F0}%", fill * 100);
    if (points_) points_->Value = Format("{0}", quest.AcquirePoint);
    if (amount_) amount_->Value = Format("{0}", quest.ConditionAmount);
    // Bounded by both lists, as a row may have more or fewer cells than the quest has rewards.
    for (std::size_t i = 0; i < rewards_.size() && i < quest.Rewards.size(); ++i) {
        rewards_[i]->TrySetRewardInfo(quest.Rewards[i]);
    }

    const Standing standing = StandingOf(quest, record);
    // Cleared unless claimable, so a row reused for another quest does not keep the claim of the
    // one before.
    onClaim_ = standing == Standing::Claimable ? std::move(onClaim) : nullptr;
    ShowStanding(standing);
    if (keepsPlace_) return standing;
    // Rows are set one after another, so the moves add up: of rows A, B and C with A and C
    // claimable, the order becomes C, A, B.
    if (standing == Standing::Claimable) {
        GetNode().SetSiblingIndex(0);
    } else {
        GetNode().MoveToFront();
    }
    return standing;
}

void EventQuestBoxUi::ShowStanding(Standing standing) {
    const bool claimable = standing == Standing::Claimable;
    getButton_->SetActive(claimable);
    completeButton_->SetActive(standing == Standing::Claimed);
    if (new_) new_->SetActive(claimable);
    if (disBase_) disBase_->SetActive(standing == Standing::InProgress);
    // A square once reached keeps its ground, under the stamp of its claim.
    if (getBase_ && claimable) getBase_->SetActive(true);
}

void GaugeRewardBoxUi::Describe(Fields<GaugeRewardBoxUi>& fields) {
    fields.Add("GetButton", &GaugeRewardBoxUi::getButton_);
    fields.Add("Complete", &GaugeRewardBoxUi::complete_);
    fields.Add("Point", &GaugeRewardBoxUi::point_);
    fields.Add("Reward", &GaugeRewardBoxUi::reward_);
}

void GaugeRewardBoxUi::WhenCreated() {
    getButton_->Action = [this] { RunClaim(onClaim_); };
}

void GaugeRewardBoxUi::Set(int requirePoint, const InGameRewardInfo* reward, bool reached, bool taken, Action onClaim) {
    // An open step arrives as reached and not taken and gets the button, a taken one gets the
    // mark, and one not yet reached gets neither.
    const bool claimable = reached && !taken;
    getButton_->SetActive(claimable);
    onClaim_ = claimable ? std::move(onClaim) : nullptr;
    complete_->SetActive(reached && taken);
    point_->Value = Format("{0:N0}", requirePoint);
    if (reward) reward_->TrySetRewardInfo(*reward);
}

void EventDayTabUi::Describe(Fields<EventDayTabUi>& fields) {
    fields.Add("OffBtn", &EventDayTabUi::offButton_);
    fields.Add("OnBtn", &EventDayTabUi::onButton_);
    fields.Add("LockBtn", &EventDayTabUi::lockButton_).Optional();
    fields.Add("New", &EventDayTabUi::new_).Optional();
    fields.Add("Labels", &EventDayTabUi::labels_);
}

void EventDayTabUi::OnChoose(Action action) const {
    // Only the off button takes the action. Set hides that button on the chosen tab, so a tab
    // already chosen sends no further choice.
    offButton_->Action = std::move(action);
}

void EventDayTabUi::Set(std::string_view label, bool chosen, bool locked) {
    offButton_->SetActive(!chosen);
    onButton_->SetActive(chosen);
    // Over the day's own button, taking its taps.
    if (lockButton_) lockButton_->SetActive(locked);
    for (const Ref<Text>& text : labels_) text->Value = std::string(label);
}

}  // namespace Quondel
