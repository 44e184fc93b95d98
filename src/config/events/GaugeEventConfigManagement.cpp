/*
 * Links the event tables after they are parsed: chapter quests get their chapter, and each event
 * gets the steps, quests and quest groups whose EventIndex equals its Id. Rows are shared by
 * pointer, so a quest reached through an event shows the same linked chapter as in the table.
 */
#include "config/events/GaugeEventConfigManagement.h"

#include <stdexcept>

#include "config/workbook/GameConfigs.h"

namespace Quondel::inline Datastructure {

std::shared_ptr<const EventConfig> GaugeEventConfigManagement::FindEventConfig(int eventIndex) const {
    return FindRow(EventConfigs, &EventConfig::Id, eventIndex);
}

// The chapters come from StageConfigsDirector, which must be able to answer lookups by the time
// this runs.
void GaugeEventConfigManagement::OnAfterParsing(GameConfigs& configs) {
    for (const auto& quest :
         FilterRows(EventQuestConfigs, &EventQuestConfig::Condition, EventQuestCondition::ClearChallengeChapter)) {
        quest->ChallengeChapter = configs.StageConfigsDirector.GetChallengeModeConfig(quest->ConditionAmount);
    }
    for (const auto& event : EventConfigs) AttachRows(*event);
}

void GaugeEventConfigManagement::AttachRows(EventConfig& event) const {
    for (const auto& step : FilterRows(GaugeEventRewardConfigs, &EventRewardConfig::EventIndex, event.Id)) {
        // Index must be unique within one event, though two events may both have a step 1. A
        // repeat stops loading with an exception.
        if (!event.GaugeEventRewardConfigs.Add(step->Index, step)) {
            throw std::invalid_argument(
                Format("EventRewardConfig: key {0} is repeated in event {1}", step->Index, event.Id));
        }
    }
    for (const auto& quest : FilterRows(EventQuestConfigs, &EventQuestConfig::EventIndex, event.Id)) {
        // The first quest of a group creates its list, and later ones are appended in table order.
        event.GaugeEventQuestConfigs[quest->Group].push_back(quest);
    }
    for (const auto& group : FilterRows(GaugeEventQuestGroupConfigs, &EventQuestGroupConfig::EventIndex, event.Id)) {
        event.GaugeEventQuestGroupConfigs.Add(group->Group, group);
    }
}

void GaugeEventConfigManagement::Describe(Fields<GaugeEventConfigManagement>& fields) {
    fields.Add("EventConfig", &GaugeEventConfigManagement::EventConfigs);
    fields.Add("EventRewardConfig", &GaugeEventConfigManagement::GaugeEventRewardConfigs);
    fields.Add("EventQuestGroupConfig", &GaugeEventConfigManagement::GaugeEventQuestGroupConfigs);
    fields.Add("EventQuestConfig", &GaugeEventConfigManagement::EventQuestConfigs);
}

}  // namespace Quondel::inline Datastructure
