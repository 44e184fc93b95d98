#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "config/GameEnums.h"
#include "config/rewards/InGameRewardInfo.h"
#include "config/workbook/RowGrid.h"

namespace Quondel::inline Datastructure {

struct ChallengeModeChapterConfig;

enum class EventQuestResetType { None, Daily, Weekly };

void Describe(EnumTable<EventQuestResetType>& table);

/// One step of an event's gauge.
struct EventRewardConfig {
    int Id = 0;
    int EventIndex = 0;
    int Index = 0;
    int RequirePoint = 0;
    std::vector<InGameRewardInfo> Rewards;

    static void Describe(Fields<EventRewardConfig>& fields);
};

/// One quest of an event.
struct EventQuestConfig {
    int Id = 0;
    int EventIndex = 0;
    int Group = 0;
    EventQuestCondition Condition = EventQuestCondition::None;
    /// For ClearChallengeChapter, the chapter's number.
    int ConditionAmount = 0;
    /// What it adds to the gauge.
    int AcquirePoint = 0;
    std::vector<InGameRewardInfo> Rewards;
    /// The chapter of a ClearChallengeChapter quest, linked once the workbook is read.
    std::shared_ptr<const ChallengeModeChapterConfig> ChallengeChapter;

    std::string ConditionText() const;
    /// The key of its translation, which the content check looks up for every row.
    static std::string ConditionKey(EventQuestCondition condition);

    static void Describe(Fields<EventQuestConfig>& fields);
};

/// The quests of an event that open on the same day.
struct EventQuestGroupConfig {
    int Id = 0;
    int EventIndex = 0;
    int Group = 0;
    int OpenDay = 0;
    /// What is counted once the group is open.
    std::vector<EventQuestCondition> EventQuestConditions;

    /// It opens at midnight, however late in the day the player started.
    bool IsOpen(DateTime userStartTime) const;

    static void Describe(Fields<EventQuestGroupConfig>& fields);
};

/// An event: groups of quests, and a gauge that their points fill.
struct EventConfig {
    int Id = 0;
    DateTime StartTime;
    /// The hours, from the player's start, for playing and for claiming. Negative is without end.
    int ProgressTime = 0;
    int RewardAvaliableTime = 0;
    /// A reset waits until ProgressTime has run out, and then starts the event again.
    bool Repeat = false;
    DateTime EndTime;
    /// Every player starts at StartTime, instead of on first meeting the event.
    bool AbsStartTime = false;
    std::string PopupName;
    int ExchangeGroup = 0;
    EventQuestResetType ResetType = EventQuestResetType::None;
    /// Linked once the workbook is read: the steps by Index, the other two by Group.
    RowMap<EventRewardConfig> GaugeEventRewardConfigs;
    OrderedMap<int, Rows<const EventQuestConfig>> GaugeEventQuestConfigs;
    RowMap<EventQuestGroupConfig> GaugeEventQuestGroupConfigs;

    bool IsQuestOpenCheck(DateTime userStartTime, int group) const;
    /// Whether some open group counts the condition.
    bool IsQuestActiveCondition(DateTime userStartTime, EventQuestCondition condition) const;

    static void Describe(Fields<EventConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
