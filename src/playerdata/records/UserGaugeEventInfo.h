#pragma once

#include <vector>

#include "base/DateTime.h"
#include "base/Fields.h"
#include "base/Int2.h"
#include "config/events/EventConfigs.h"

namespace Quondel::inline NetDatastructure {

/// The player's progress in one event.
struct UserGaugeEventInfo {
    DateTime EventStartTime;
    /// When a login last counted.
    DateTime LoginTime;
    /// The gauge rewards taken.
    std::vector<int> GetRewards;
    int CurrentPoint = 0;
    int EventIndex = 0;
    /// X is an EventQuestCondition, Y its progress. Asking for a condition adds it at 0.
    mutable std::vector<Int2> QuestStatus;
    std::vector<int> CompleteQuest;

    int Key() const { return EventIndex; }
    /// MaxValue for an event without end, MinValue for one that the workbook lacks.
    DateTime EventEndTime() const;
    DateTime RewardAvailableTime() const;

    Int2 GetQuestStatus(EventQuestCondition condition) const;
    bool IsCompleteQuest(int questId) const;
    bool IsRewardTaken(int rewardGroup) const;

    /// Adds to a condition that counts, and raises one that measures. Ignored until a group that lists it is open.
    void SetQuestStatus(EventQuestCondition condition, int count);
    /// Both answer false the second time.
    bool OnCompleteQuest(int questId, int point);
    bool SetRewardStatus(int rewardGroup);

    /// Moves the start to the beginning of this day, or of this week's Monday.
    void ResetStartDate(EventQuestResetType resetType);
    /// Keeps the two times.
    void Clear();

    static void Describe(Fields<UserGaugeEventInfo>& fields);
};

}  // namespace Quondel::inline NetDatastructure
