/*
 * Draws a day-by-day quest event and carries out its claims, with a shared base and two dialogs
 * that differ in their day selectors and reward views. Opening sets the event index, picks a day
 * through OnChangeTab and then runs the base opening. OnUpdateView reads config and record afresh,
 * draws gauge, days and rows, and books its own next run. Claims go to the client logic, and a
 * successful answer redraws first and shows the reward after. Tabs count from 0 but days and quest
 * groups from 1, so tab i stands for group i + 1.
 */
#include "lobby/dialogs/events/DayQuestEventDialog.h"

#include <algorithm>

#include "app/AppContext.h"
#include "config/ConfigContext.h"
#include "config/events/EventConfigs.h"
#include "config/text/GameText.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/UserGaugeEventInfo.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"
#include "widgets/CommonSingleRewardBoxUi.h"

namespace Quondel {
namespace {

int CountOf(std::span<const Ref<EventDayTabUi>> days) {
    return static_cast<int>(days.size());
}

}  // namespace

void DayQuestEventDialog::Describe(Fields<DayQuestEventDialog>& fields) {
    fields.Inherit<GameDialog>();
    fields.Add("QuestBoxUi", &DayQuestEventDialog::questBoxUi_);
    fields.Add("QuestScrollView", &DayQuestEventDialog::questScrollView_);
    fields.Add("MainGaugeReward", &DayQuestEventDialog::mainGaugeReward_);
    fields.Add("GaugeImage", &DayQuestEventDialog::gaugeImage_);
    fields.Add("CurrentGaugeText", &DayQuestEventDialog::currentGaugeText_);
    fields.Add("LeftTimeText", &DayQuestEventDialog::leftTimeText_);
    fields.Add("QuestRewardView", &DayQuestEventDialog::questRewardView_);
    fields.Add("QuestRewardPoint", &DayQuestEventDialog::questRewardPoint_);
    fields.Add("QuestRewardCell", &DayQuestEventDialog::questRewardCell_);
    fields.Add("GaugeRewardView", &DayQuestEventDialog::gaugeRewardView_);
    // The one part a template may lack: OnUpdateView tests it before use, while the other parts
    // are used without a test.
    fields.Add("QuestEndImageView", &DayQuestEventDialog::questEndImageView_).Optional();
    fields.Method("OnCloseQuestRewardView", &DayQuestEventDialog::OnCloseQuestRewardView);
    // OnCloseGaugeRewardView is virtual, so this one binding also reaches the override in
    // GaugeEventPopupDialog.
    fields.Method("OnCloseGaugeRewardView", &DayQuestEventDialog::OnCloseGaugeRewardView);
}

// Looked up anew at each call and possibly null, so callers test the result before they use it.
std::shared_ptr<const EventConfig> DayQuestEventDialog::currentEventConfig() const {
    return Workbook().EventQuestConfigManagement().FindEventConfig(eventIndex_);
}

std::shared_ptr<const UserGaugeEventInfo> DayQuestEventDialog::info() const {
    return Logic().GetUserGaugeEventInfo(eventIndex_);
}

// The end is strict and counted in hours from the record's own start: with ProgressTime 168 and a
// start on the 1st at 00:00, the quests are over just after the 8th at 00:00. Without an event or
// a record, or with a ProgressTime of 0 or less, the event does not count as ended.
bool DayQuestEventDialog::isEventEnd() const {
    const auto event = currentEventConfig();
    const auto record = info();
    if (!event || !record || event->ProgressTime <= 0) return false;
    return record->EventStartTime + TimeSpan::FromHours(event->ProgressTime) < TimeManager::Now();
}

bool DayQuestEventDialog::IsDayOpen(int day) const {
    const auto event = currentEventConfig();
    const auto record = info();
    // A missing event or record locks the day as well.
    return event && record && event->IsQuestOpenCheck(record->EventStartTime, day) && !isEventEnd();
}

void DayQuestEventDialog::WhenCreated() {
    GameDialog::WhenCreated();
    questBoxUis_.TryInit(questBoxUi_);
}

void DayQuestEventDialog::OnWillOpen() {
    HideRewardViews();
    questScrollView_->ScrollToTop();
    GameDialog::OnWillOpen();
}

void DayQuestEventDialog::OnWillClose() {
    GameDialog::OnWillClose();
    // Drops the refresh that the last redraw booked, so the chain of timed redraws ends when the
    // dialog closes.
    CancelCall(&DayQuestEventDialog::OnUpdateView);
}

void DayQuestEventDialog::HideRewardViews() const {
    questRewardView_->SetActive(false);
    gaugeRewardView_->SetActive(false);
}

void DayQuestEventDialog::OnChangeTab(int tabId) {
    // A second tap on the chosen day leaves its rows and scroll position alone.
    if (tabId == currentTabIndex_) return;
    // Set before the redraw below, since DrawDays marks the chosen selector by it and OnUpdateView
    // picks the quest group from it.
    currentTabIndex_ = tabId;
    questBoxUis_.DoCleanup();
    const auto event = currentEventConfig();
    // A day without a quest group still becomes the chosen one, with an empty list and a message.
    if (!event || !event->GaugeEventQuestConfigs.Find(tabId + 1)) {
        Toast("error/default"_key);
    } else {
        // Filled here as well as in OnUpdateView, because that one returns early while the dialog
        // is not active in the hierarchy.
        FillQuestRows(tabId + 1);
    }
    questScrollView_->ScrollToTop();
    OnDayChanged();
    OnUpdateView();
}

void DayQuestEventDialog::FillQuestRows(int group) {
    const auto event = currentEventConfig();
    const auto* quests = event ? event->GaugeEventQuestConfigs.Find(group) : nullptr;
    if (!quests) return;
    const auto record = info();
    for (int i = 0; i < static_cast<int>(quests->size()); ++i) {
        const std::shared_ptr<const EventQuestConfig> quest = (*quests)[i];
        // Rows are addressed by position, so a refresh goes over the rows already there. The
        // action holds its own share of the quest, which keeps the config alive until a claim is
        // answered.
        questBoxUis_.GetAt(i)->Set(*quest, record.get(), [this, quest] { OnClaimQuest(quest); });
    }
}

void DayQuestEventDialog::ScheduleRefresh() {
    // One pending refresh, however often the dialog is redrawn.
    CancelCall(&DayQuestEventDialog::OnUpdateView);
    CallAfter(RefreshSeconds, &DayQuestEventDialog::OnUpdateView);
}

void DayQuestEventDialog::OnUpdateView() {
    // Cancelled ahead of the early returns, so a hidden dialog or one without an event leaves no
    // refresh waiting. The chain starts again with the next call that gets through to
    // ScheduleRefresh.
    CancelCall(&DayQuestEventDialog::OnUpdateView);
    if (!AppContext::IsAvailable() || !Logic().IsActiveLogic() || !IsActiveInHierarchy()) return;
    const auto event = currentEventConfig();
    if (!event) return;
    const auto record = info();
    if (record) DrawGauge(*event, *record);
    DrawDays(*event, record.get());

    const DateTime now = TimeManager::Now();
    // Past the claim deadline the dialog ends itself. Returning here skips ScheduleRefresh, so no
    // timer repeats the message.
    if (record && record->RewardAvailableTime() < now) {
        Toast("event/common/end"_key);
        CloseDialog();
        return;
    }
    // Both ways, for a repeating event that starts again while the lobby stays open.
    const bool ended = isEventEnd();
    if (questEndImageView_) {
        questEndImageView_->SetActive(ended);
        questScrollView_->GetNode().SetActive(!ended);
    }
    if (record) {
        // Counts down to the end of the quests first and, once they are over, to the end of
        // claiming.
        const DateTime until = ended ? record->RewardAvailableTime() : record->EventEndTime();
        leftTimeText_->Value = TranslateFormat("event/common/lefttime"_key, ToRemainTimeString(until - now));
    }
    if (ended) {
        // An ended event keeps no quest rows. Otherwise a tab index of -1 means that no day has
        // been picked yet, and there is no group to fill.
        questBoxUis_.DoCleanup();
    } else if (currentTabIndex_ >= 0) {
        FillQuestRows(currentTabIndex_ + 1);
    }
    ScheduleRefresh();
}

void DayQuestEventDialog::DrawGauge(const EventConfig& event, const UserGaugeEventInfo& record) {
    const auto& steps = event.GaugeEventRewardConfigs;
    currentGaugeText_->Value = Format("{0:N0}", record.CurrentPoint);
    // The last step's points are the full scale: with a last step at 500 and 125 points collected,
    // the gauge fills to 0.25. Without steps, or with a scale of 0, the gauge is shown full, which
    // also avoids a division by zero.
    const int fullScale = steps.size() > 0 ? steps.At(steps.size() - 1).second->RequirePoint : 0;
    gaugeImage_->SetFillAmount(fullScale > 0 ? static_cast<float>(record.CurrentPoint) / fullScale : 1.f);
    for (int i = 0; i < static_cast<int>(mainGaugeReward_.size()); ++i) {
        // Slot i stands for the step with key i + 1; a slot whose step is absent is left as it is.
        const auto* found = steps.Find(i + 1);
        if (!found) continue;
        const std::shared_ptr<const EventRewardConfig> step = *found;
        const Offer offer = Logic().GaugeEventRewardOffer(eventIndex_, step->Index);
        // A taken step is refused although its points were reached, so it is told apart from the
        // other refusals and passed on as both reached and taken.
        const bool isTaken = offer.Refusal == NetClientLogic::Taken;
        mainGaugeReward_[i]->Set(step->RequirePoint, step->Rewards.empty() ? nullptr : &step->Rewards.front(),
                                 offer.IsAllowed() || isTaken, isTaken, [this, step] { OnClaimGaugeReward(step); });
    }
}

void DayQuestEventDialog::DrawDays(const EventConfig& event, const UserGaugeEventInfo* record) {
    const bool ended = isEventEnd();
    const auto days = Days();
    for (int i = 0; i < CountOf(days); ++i) {
        const int day = i + 1;
        EventDayTabUi& selector = *days[i];
        const bool open = IsDayOpen(day);
        selector.Set(DayLabel(day), i == currentTabIndex_, !open);
        bool hasNew = false;
        // The badge is judged by the same StandingOf that the rows use, so it agrees with their
        // claim buttons. A locked day or a missing record gives no badge.
        if (const auto* quests = event.GaugeEventQuestConfigs.Find(day); quests && record && !ended && open) {
            hasNew = std::ranges::any_of(*quests, [&](const auto& quest) {
                return EventQuestBoxUi::StandingOf(*quest, record) == EventQuestBoxUi::Standing::Claimable;
            });
        }
        selector.SetNew(hasNew);
    }
}

void DayQuestEventDialog::OnClaimQuest(std::shared_ptr<const EventQuestConfig> quest) {
    Logic().OnExecuteGaugeEventQuests(quest->EventIndex, quest->Group, quest->Id, [this, quest](bool done) {
        if (!done) return;
        // The redraw comes first because it may close the dialog when the time has run out;
        // OpenQuestRewardView then checks that the dialog is still active.
        OnUpdateView();
        OpenQuestRewardView(*quest);
    });
}

void DayQuestEventDialog::OnClaimGaugeReward(std::shared_ptr<const EventRewardConfig> step) {
    const auto event = currentEventConfig();
    if (!event) return;
    const auto& steps = event->GaugeEventRewardConfigs;
    // The last entry of the table is the end of the gauge, as in DrawGauge. This is settled before
    // the claim is sent, and the answer carries the flag along.
    const bool isLast = steps.size() > 0 && steps.At(steps.size() - 1).second->Index == step->Index;
    Logic().OnExecuteGaugeEventRewards(event->Id, step->Index,
                                       [this, isLast](bool done, const std::vector<InGameRewardInfo>& granted) {
                                           if (!done) return;
                                           OnUpdateView();
                                           // An override may read granted.front(), so an empty
                                           // list must not get past this test.
                                           if (IsActiveInHierarchy() && !granted.empty()) {
                                               OpenGaugeRewardView(granted, isLast);
                                           }
                                       });
}

void DayQuestEventDialog::OpenQuestRewardView(const EventQuestConfig& quest) {
    if (!IsActiveInHierarchy()) return;
    questRewardPoint_->Value = Format("{0:N0}", quest.AcquirePoint);
    // Only the first reward has a cell here. A quest that pays points alone sets the cell to
    // nothing, so that it does not keep the reward of an earlier claim.
    if (quest.Rewards.empty()) {
        questRewardCell_->ShowNothing();
    } else {
        questRewardCell_->TrySetRewardInfo(quest.Rewards.front());
    }
    questRewardView_->SetActive(true);
}

void DayQuestEventDialog::OnCloseQuestRewardView() {
    questRewardView_->SetActive(false);
}

// The tabs of the template.

void GaugeEventPopupDialog::Describe(Fields<GaugeEventPopupDialog>& fields) {
    fields.Inherit<DayQuestEventDialog>();
    fields.Add("QuestTabList", &GaugeEventPopupDialog::questTabList_);
    fields.Add("GaugeRewardBox", &GaugeEventPopupDialog::gaugeRewardBox_);
    fields.Add("GaugeRewardGetPopup", &GaugeEventPopupDialog::gaugeRewardGetPopup_);
    fields.Add("GaugeRewardCell", &GaugeEventPopupDialog::gaugeRewardCell_);
    fields.Add("CompleteGaugeRewardView", &GaugeEventPopupDialog::completeGaugeRewardView_);
    fields.Add("LastGaugeRewardCell", &GaugeEventPopupDialog::lastGaugeRewardCell_);
    fields.Method("OnOpenGaugeRewardBox", &GaugeEventPopupDialog::OnOpenGaugeRewardBox);
}

void GaugeEventPopupDialog::WhenCreated() {
    DayQuestEventDialog::WhenCreated();
    for (int i = 0; i < static_cast<int>(questTabList_.size()); ++i) {
        // Bound once, as the template fixes the tabs. The index is copied into each action, so
        // every tab keeps its own.
        questTabList_[i]->OnChoose([this, i] { OnChangeTab(i); });
    }
}

void GaugeEventPopupDialog::OnWillOpen() {
    // The base's HideRewardViews does not know this view, so it is hidden here.
    completeGaugeRewardView_->SetActive(false);
    // The last open day is chosen; with none, the day chosen before stays.
    for (int i = 0; i < static_cast<int>(questTabList_.size()); ++i) {
        // Each open day is chosen in turn: with days 1 to 3 open, the calls are for tabs 0, 1 and
        // 2, and day 3 remains.
        if (IsDayOpen(i + 1)) OnChangeTab(i);
    }
    DayQuestEventDialog::OnWillOpen();
}

std::string GaugeEventPopupDialog::DayLabel(int day) const {
    return TranslateFormat("event/common/day"_key, day);
}

// Relies on the caller for a list that is not empty. An ordinary step starts with the box shown
// and the popup hidden, which undoes the state an earlier opened box left; the last step skips the
// box and uses its own view.
void GaugeEventPopupDialog::OpenGaugeRewardView(const std::vector<InGameRewardInfo>& granted, bool isLast) {
    if (isLast) {
        lastGaugeRewardCell_->TrySetRewardInfo(granted.front());
        completeGaugeRewardView_->SetActive(true);
    } else {
        gaugeRewardCell_->TrySetRewardInfo(granted.front());
        gaugeRewardBox_->SetActive(true);
        gaugeRewardGetPopup_->SetActive(false);
        GaugeRewardView()->SetActive(true);
    }
}

void GaugeEventPopupDialog::OnOpenGaugeRewardBox() {
    gaugeRewardBox_->SetActive(false);
    gaugeRewardGetPopup_->SetActive(true);
}

// Closes either form of reward, so it puts away the box's popup and the last step's view along
// with the shared one.
void GaugeEventPopupDialog::OnCloseGaugeRewardView() {
    DayQuestEventDialog::OnCloseGaugeRewardView();
    gaugeRewardGetPopup_->SetActive(false);
    completeGaugeRewardView_->SetActive(false);
}

// The dated strip.

void EventQuestManyDayPopupDialog::Describe(Fields<EventQuestManyDayPopupDialog>& fields) {
    fields.Inherit<DayQuestEventDialog>();
    fields.Add("QuestDayUi", &EventQuestManyDayPopupDialog::questDayUi_);
    fields.Add("QuestDayScrollView", &EventQuestManyDayPopupDialog::questDayScrollView_);
    fields.Add("GaugeRewardItemObj", &EventQuestManyDayPopupDialog::gaugeRewardItemObj_);
}

void EventQuestManyDayPopupDialog::WhenCreated() {
    DayQuestEventDialog::WhenCreated();
    questDayUis_.TryInit(questDayUi_);
}

void EventQuestManyDayPopupDialog::TryInit(int eventIndex) {
    // The index has to come first, since currentEventConfig looks the event up by it.
    DayQuestEventDialog::TryInit(eventIndex);
    // Built once: a dialog serves one event.
    if (questDayUis_.LiveCount() > 0) return;
    const auto event = currentEventConfig();
    // Without an event nothing is built, and a later call can still build the strip because no
    // selector is live.
    if (!event) return;
    for (std::size_t i = 0; i < event->GaugeEventQuestGroupConfigs.size(); ++i) {
        const Ref<EventDayTabUi> day = questDayUis_.Pop();
        const int tab = static_cast<int>(i);
        day->OnChoose([this, tab] { OnChangeTab(tab); });
        days_.push_back(day);
    }
}

void EventQuestManyDayPopupDialog::OnWillOpen() {
    // Falls back to the first day when none is open, for instance once the quests are over.
    int chosen = 0;
    for (int i = 0; i < static_cast<int>(days_.size()); ++i) {
        if (IsDayOpen(i + 1)) chosen = i;
    }
    OnChangeTab(chosen);
    // Kept apart from OnChangeTab, which returns at once when the same day is chosen again and
    // would then leave the strip where it was.
    SnapToChosenDay();
    DayQuestEventDialog::OnWillOpen();
}

std::string EventQuestManyDayPopupDialog::DayLabel(int day) const {
    const auto record = info();
    if (!record) return {};
    // Day 1 is the start date itself: with a start on 30 March, day 3 is 1 April and reads
    // "04/01".
    const DateTime date = record->EventStartTime + TimeSpan::FromDays(day - 1);
    return Format("{0:D2}/{1:D2}", date.Month(), date.Day());
}

void EventQuestManyDayPopupDialog::SnapToChosenDay() {
    const int chosen = CurrentTab();
    // The strip has no selectors if its event was not found, so tab 0 can be out of range here.
    if (chosen < 0 || chosen >= static_cast<int>(days_.size())) return;
    Node& content = *questDayScrollView_->Content;
    const float from = content.LocalPosition().x;
    // CentreOn is used to work out the target: it moves the content, the new x is read, and the
    // content goes back to its old x so that the tween can cover the distance. Without the step
    // back the strip would jump.
    questDayScrollView_->CentreOn(days_[chosen]->GetNode());
    const float target = content.LocalPosition().x;
    content.SetLocalPosition({from, content.LocalPosition().y});
    Tweens::MoveLocalX(content, target, SnapSeconds);
}

void EventQuestManyDayPopupDialog::OpenGaugeRewardView(const std::vector<InGameRewardInfo>& granted, bool) {
    for (std::size_t i = 0; i < gaugeRewardItemObj_.size(); ++i) {
        CommonSingleRewardBoxUi& slot = *gaugeRewardItemObj_[i];
        // Slots beyond the granted rewards are hidden: with 2 rewards and 4 slots, the last 2 are
        // switched off and do not show what an earlier step paid.
        slot.SetActive(i < granted.size());
        if (i < granted.size()) slot.TrySetRewardInfo(granted[i]);
    }
    GaugeRewardView()->SetActive(true);
}

}  // namespace Quondel
