/*
 * Runs the lobby buttons that lead to timed events, one for a single event and one for a list
 * shown together. On creation a button draws itself, then listens for changes of the user's
 * possessions; a redraw also schedules the next one, so both the clock and the player's progress
 * can change it. Visibility comes from the event's record, while the new mark comes from
 * IsEventRewardAvailable, which both buttons share. Creation can return before subscribing, so
 * isListening_ tells the destruction whether there is a listener to remove.
 */
#include "lobby/events/GaugeEventButtonControl.h"

#include <algorithm>

#include "app/AppContext.h"
#include "app/AsksRules.h"
#include "config/ConfigContext.h"
#include "config/events/EventConfigs.h"
#include "config/items/ItemExchangeListConfig.h"
#include "config/resources/GameResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/dialogs/events/DayQuestEventDialog.h"
#include "lobby/dialogs/events/EventCells.h"
#include "lobby/dialogs/events/EventQuestDialogs.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/UserGaugeEventInfo.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel {
namespace {

std::shared_ptr<const EventConfig> EventOf(int eventIndex) {
    return Workbook().EventQuestConfigManagement().FindEventConfig(eventIndex);
}

}  // namespace

// Tries gauge steps, quests and exchange offers in turn and returns at the first hit. Only the
// quests depend on the event's end time; steps and offers are still asked about after it. A
// missing config, logic or record counts as nothing to collect.
bool IsEventRewardAvailable(int eventIndex, bool keepsResettingQuests) {
    const auto event = EventOf(eventIndex);
    const Ref<NetClientLogic> logic = AsksRules::ActiveLogic();
    if (!event || !logic) return false;
    const auto record = logic->GetUserGaugeEventInfo(eventIndex);
    if (!record) return false;
    for (const auto& [index, step] : event->GaugeEventRewardConfigs) {
        // No refusal means the step can be claimed, hence the negation.
        if (!logic->GaugeEventRewardRefusal(eventIndex, step->Index)) return true;
    }
    // With the flag set, an event whose ResetType is not None has its quests checked past its end,
    // while one of type None still stops there. The end instant itself counts as inside.
    const bool resets = keepsResettingQuests && event->ResetType != EventQuestResetType::None;
    if (resets || record->EventEndTime() >= TimeManager::Now()) {
        for (const auto& [group, quests] : event->GaugeEventQuestConfigs) {
            // A group not open for this record's start time is skipped whole, so its quests cannot
            // light the mark.
            if (!event->IsQuestOpenCheck(record->EventStartTime, group)) continue;
            for (const auto& quest : quests) {
                if (EventQuestBoxUi::StandingOf(*quest, record.get()) == EventQuestBoxUi::Standing::Claimable) {
                    return true;
                }
            }
        }
    }
    if (event->ExchangeGroup > 0) {
        for (const auto& offer : Workbook().FindItemExchangeListConfigs(event->ExchangeGroup)) {
            if (logic->IsExchangeItemAvailable(*offer)) return true;
        }
    }
    return false;
}

void Describe(EnumTable<GaugeEventButtonControl::PopupType>& table) {
    using enum GaugeEventButtonControl::PopupType;
    // A value added to the enum also needs a case in OnFire, whose switch has no default and would
    // open nothing for it.
    table.AddNamed<Normal, MultiTab, ManyDay, SpecialAttendance>();
}

void GaugeEventButtonControl::Describe(Fields<GaugeEventButtonControl>& fields) {
    fields.Inherit<ButtonControl>();
    fields.Add("EventGroup", &GaugeEventButtonControl::eventGroup_);
    fields.Add("PopupDialogType", &GaugeEventButtonControl::popupDialogType_);
    fields.Add("EventButtonIconImage", &GaugeEventButtonControl::eventButtonIconImage_);
    // May be absent, so WhenCreated tests it; the icon and the new mark are used without a test.
    fields.Add("EventNameText", &GaugeEventButtonControl::eventNameText_).Optional();
    fields.Add("NewIconImage", &GaugeEventButtonControl::newIconImage_);
}

void GaugeEventButtonControl::WhenCreated() {
    ButtonControl::WhenCreated();
    const auto event = EventOf(eventGroup_);
    const Ref<NetClientLogic> logic = ActiveLogic();
    // Returning here leaves the button without action, listener or timer.
    if (!event || !logic) return;
    // The Id is padded to three digits: event 7 is looked up as event/name/007.
    if (eventNameText_)
        eventNameText_->Value = Translate(TextKey::BuiltFromRow(Format("event/name/{0:D3}", event->Id)));
    eventButtonIconImage_->Sprite = AppContext::Resources()->GetEventQuestIconImage(event->Id);
    // Draws now instead of waiting for the first change of possessions.
    OnUpdateView();
    Action = [this] { OnFire(); };
    logic->OnUpdateUserPossessions().Add({this, &GaugeEventButtonControl::OnUpdateView});
    isListening_ = true;
}

void GaugeEventButtonControl::WhenDestroyed() {
    // The logic may be gone by now, so it is fetched again. Remove gets the same object and method
    // that Add was given.
    if (const Ref<NetClientLogic> logic = ActiveLogic(); logic && isListening_) {
        logic->OnUpdateUserPossessions().Remove({this, &GaugeEventButtonControl::OnUpdateView});
    }
}

void GaugeEventButtonControl::OnUpdateView() {
    // One pending refresh, however often possessions change.
    CancelCall(&GaugeEventButtonControl::OnUpdateView);
    const auto event = EventOf(eventGroup_);
    const Ref<NetClientLogic> logic = ActiveLogic();
    if (!event || !logic || eventGroup_ < 0) return;
    const auto record = logic->GetUserGaugeEventInfo(eventGroup_);
    // This return and the next hide the button without scheduling another call, so from then on a
    // change of possessions refreshes it, not the timer.
    if (!record) return SetActive(false);
    // The attendance is over when as many quests are complete as the first group holds: with 7
    // quests, 7 completed hide the button and 6 do not. The size test comes first because At(0)
    // needs a group.
    if (popupDialogType_ == PopupType::SpecialAttendance && event->GaugeEventQuestConfigs.size() > 0 &&
        event->GaugeEventQuestConfigs.At(0).second.size() == record->CompleteQuest.size()) {
        return SetActive(false);
    }
    const DateTime now = TimeManager::Now();
    // One reading of the clock serves both bounds, and both are inclusive.
    SetActive(record->EventStartTime <= now && record->RewardAvailableTime() >= now);
    newIconImage_->SetActive(isRewardAvailable());
    CallAfter(RefreshSeconds, &GaugeEventButtonControl::OnUpdateView);
}

bool GaugeEventButtonControl::isRewardAvailable() const {
    // Passing false limits quests to the event's end time even if the event resets; the button of
    // several events passes true.
    return IsEventRewardAvailable(eventGroup_, false);
}

void GaugeEventButtonControl::OnFire() {
    // The config is looked up anew at each tap. The type only picks the dialog class; the
    // arguments are the same for all four.
    const auto event = EventOf(eventGroup_);
    if (!event) return;
    switch (popupDialogType_) {
        case PopupType::Normal: GaugeEventPopupDialog::OpenPopup(event->Id, event->PopupName); break;
        case PopupType::ManyDay: EventQuestManyDayPopupDialog::OpenPopup(event->Id, event->PopupName); break;
        case PopupType::SpecialAttendance:
            EventQuestAttendancePopupDialog::OpenPopup(event->Id, event->PopupName);
            break;
        case PopupType::MultiTab: EventQuestMultiTabPopupDialog::OpenPopup(event->Id, event->PopupName); break;
    }
}

// The board of several events.

void GaugeEventMultiGroupButtonControl::Describe(Fields<GaugeEventMultiGroupButtonControl>& fields) {
    fields.Inherit<ButtonControl>();
    fields.Add("EventGroup", &GaugeEventMultiGroupButtonControl::eventGroup_);
    fields.Add("NewIconImage", &GaugeEventMultiGroupButtonControl::newIconImage_);
}

void GaugeEventMultiGroupButtonControl::WhenCreated() {
    ButtonControl::WhenCreated();
    const Ref<NetClientLogic> logic = ActiveLogic();
    // An empty list leaves the button without action or listener.
    if (eventGroup_.empty() || !logic) return;
    OnUpdateView();
    Action = [this] { OnFire(); };
    logic->OnUpdateUserPossessions().Add({this, &GaugeEventMultiGroupButtonControl::OnUpdateView});
    isListening_ = true;
}

void GaugeEventMultiGroupButtonControl::WhenDestroyed() {
    if (const Ref<NetClientLogic> logic = ActiveLogic(); logic && isListening_) {
        logic->OnUpdateUserPossessions().Remove({this, &GaugeEventMultiGroupButtonControl::OnUpdateView});
    }
}

void GaugeEventMultiGroupButtonControl::OnUpdateView() {
    CancelCall(&GaugeEventMultiGroupButtonControl::OnUpdateView);
    const Ref<NetClientLogic> logic = ActiveLogic();
    if (!logic || eventGroup_.empty()) return;
    const DateTime now = TimeManager::Now();
    // The last event of the list that the workbook has decides.
    for (const int eventIndex : eventGroup_) {
        // For a list of 3, 5 and 9 where the workbook lacks 9, the state set for 5 stands. If it
        // has none of them, visibility is left as it was.
        if (!EventOf(eventIndex)) continue;
        const auto record = logic->GetUserGaugeEventInfo(eventIndex);
        SetActive(record && record->EventStartTime <= now && now <= record->RewardAvailableTime());
    }
    // The mark looks at the whole list, while visibility follows one event.
    newIconImage_->SetActive(IsRewardAvailable());
    CallAfter(GaugeEventButtonControl::RefreshSeconds, &GaugeEventMultiGroupButtonControl::OnUpdateView);
}

bool GaugeEventMultiGroupButtonControl::IsRewardAvailable() const {
    return std::ranges::any_of(eventGroup_, [](int eventIndex) { return IsEventRewardAvailable(eventIndex, true); });
}

void GaugeEventMultiGroupButtonControl::OnFire() {
    if (eventGroup_.empty()) return;
    // If the first event is not in the workbook no dialog opens, whatever the later ones are.
    if (const auto first = EventOf(eventGroup_.front())) {
        EventQuestMultiGroupPopupDialog::OpenPopup(eventGroup_, first->PopupName);
    }
}

}  // namespace Quondel
