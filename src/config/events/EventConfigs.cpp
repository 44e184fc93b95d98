/*
 * Decides when an event's quest groups are open, and writes the text of a quest's condition.
 * Opening is measured from the player's own start time, which the caller passes in, against the
 * current time of ConfigContext. The event's checks read maps that are linked after parsing, and
 * the text of a chapter quest needs its linked chapter, so neither is of use on freshly read rows.
 */
#include "config/events/EventConfigs.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Text.h"
#include "config/ConfigContext.h"
#include "config/modes/ChallengeModeConfigs.h"

namespace Quondel::inline Datastructure {

// A new reset type must be listed here as well as in the enum for the table to know it.
void Describe(EnumTable<EventQuestResetType>& table) {
    using enum EventQuestResetType;
    table.AddNamed<None, Daily, Weekly>();
}

void EventRewardConfig::Describe(Fields<EventRewardConfig>& fields) {
    fields.Add("Id", &EventRewardConfig::Id);
    fields.Add("EventIndex", &EventRewardConfig::EventIndex);
    fields.Add("Index", &EventRewardConfig::Index);
    fields.Add("RequirePoint", &EventRewardConfig::RequirePoint);
    fields.Add("Reward", &EventRewardConfig::Rewards);
}

// The key depends on the condition alone, so quests that differ only in amount share one text, and
// the amount is filled in later.
std::string EventQuestConfig::ConditionKey(EventQuestCondition condition) {
    return Format("shootingquest/msg/title/{0:D2}", ToNumber(condition));
}

// Most conditions put ConditionAmount straight into the text. For a challenge chapter the amount
// is only the chapter's number, so the text shows the linked chapter's part and index instead:
// with PartNum 2 and Index 5, "{part}-{chapter}" becomes "2-5".
std::string EventQuestConfig::ConditionText() const {
    const std::string name = ConditionKey(Condition);
    const TextKey key = TextKey::BuiltFromRow(name);
    if (Condition != EventQuestCondition::ClearChallengeChapter) return TranslateFormat(key, ConditionAmount);

    // The link stays null when no chapter has that number; the quest then shows an empty text
    // rather than reading through a null pointer.
    if (!ChallengeChapter) {
        Log::Error("EventQuestConfig {0} names challenge chapter {1}, which has no row", Id, ConditionAmount);
        return {};
    }
    const std::string text = ReplaceAll(Translate(key), "{part}", ToString(ChallengeChapter->PartNum));
    return ReplaceAll(text, "{chapter}", ToString(ChallengeChapter->Index));
}

void EventQuestConfig::Describe(Fields<EventQuestConfig>& fields) {
    fields.Add("Id", &EventQuestConfig::Id);
    fields.Add("EventIndex", &EventQuestConfig::EventIndex);
    fields.Add("Group", &EventQuestConfig::Group);
    fields.Add("Condition", &EventQuestConfig::Condition);
    fields.Add("ConditionAmount", &EventQuestConfig::ConditionAmount);
    fields.Add("AcquirePoint", &EventQuestConfig::AcquirePoint);
    fields.Add("Reward", &EventQuestConfig::Rewards);
}

// The start is cut back to midnight before the days are added. With OpenDay 2, a player who
// started on Monday at 21:00 gets the group on Wednesday at 00:00, and that moment itself counts
// as open. With OpenDay 0 it is open from the start.
bool EventQuestGroupConfig::IsOpen(DateTime userStartTime) const {
    return ConfigContext::Current().Now() >= userStartTime.Date().AddDays(OpenDay);
}

void EventQuestGroupConfig::Describe(Fields<EventQuestGroupConfig>& fields) {
    fields.Add("Id", &EventQuestGroupConfig::Id);
    fields.Add("EventIndex", &EventQuestGroupConfig::EventIndex);
    fields.Add("Group", &EventQuestGroupConfig::Group);
    fields.Add("OpenDay", &EventQuestGroupConfig::OpenDay);
    fields.Add("Conditions", &EventQuestGroupConfig::EventQuestConditions);
}

// A group that the event does not have counts as closed.
bool EventConfig::IsQuestOpenCheck(DateTime userStartTime, int group) const {
    const auto quests = GaugeEventQuestGroupConfigs.Get(group);
    return quests && quests->IsOpen(userStartTime);
}

// The same group must both list the condition and be open. A closed group that lists it does not
// end the search, since a later one may satisfy both.
bool EventConfig::IsQuestActiveCondition(DateTime userStartTime, EventQuestCondition condition) const {
    return std::ranges::any_of(GaugeEventQuestGroupConfigs, [&](const auto& entry) {
        const EventQuestGroupConfig& group = *entry.second;
        return std::ranges::count(group.EventQuestConditions, condition) > 0 && group.IsOpen(userStartTime);
    });
}

// "DailyReset" fills ResetType, which can also be None or Weekly. The three gauge maps are absent
// because they come from other tables.
void EventConfig::Describe(Fields<EventConfig>& fields) {
    fields.Add("Id", &EventConfig::Id);
    fields.Add("StartTime", &EventConfig::StartTime);
    fields.Add("ProgressTime", &EventConfig::ProgressTime);
    fields.Add("RewardAvaliableTime", &EventConfig::RewardAvaliableTime);
    fields.Add("Repeat", &EventConfig::Repeat);
    fields.Add("EndTime", &EventConfig::EndTime);
    fields.Add("AbsStartTime", &EventConfig::AbsStartTime);
    fields.Add("PopupName", &EventConfig::PopupName);
    fields.Add("ExchangeGroup", &EventConfig::ExchangeGroup);
    fields.Add("DailyReset", &EventConfig::ResetType);
}

}  // namespace Quondel::inline Datastructure
