#pragma once

#include <memory>

#include "config/events/EventConfigs.h"
#include "config/workbook/IGameConfigParser.h"

namespace Quondel::inline Datastructure {

/// The tables of the events. It hands each event its steps, quests and quest groups.
class GaugeEventConfigManagement final : public IGameConfigParser {
public:
    Rows<EventConfig> EventConfigs;
    Rows<const EventRewardConfig> GaugeEventRewardConfigs;
    Rows<const EventQuestGroupConfig> GaugeEventQuestGroupConfigs;
    Rows<EventQuestConfig> EventQuestConfigs;

    std::shared_ptr<const EventConfig> FindEventConfig(int eventIndex) const;

    void OnAfterParsing(GameConfigs& configs) override;
    static void Describe(Fields<GaugeEventConfigManagement>& fields);

private:
    void AttachRows(EventConfig& event) const;
};

}  // namespace Quondel::inline Datastructure
