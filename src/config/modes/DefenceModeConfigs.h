#pragma once

#include <string>

#include "base/DateTime.h"
#include "config/rewards/InGameRewardInfo.h"

namespace Quondel::inline Datastructure {

/// The settings of the defence mode, and the calendar of its seasons.
struct DefenceModeBaseConfig {
    /// The stage of the first normal chapter at which the mode opens.
    int EnterStage = 150;
    int DefenceHpBase = 5;
    int DailyPlayCount = 3;
    /// In days.
    int SeasonDurationDate = 28;
    DateTime SeasonStartTime{2023, 6, 1};
    /// Which bonuses are offered, and how many.
    int PropertyGroup = 3;
    int PropertyCount = 3;
    int PassGroupNumber = 6;

    /// Counts from 1. The span just before SeasonStartTime is season 1 too.
    int GetCurrentSeasonNum() const;
    DateTime GetCurrentSeasonEndTime() const { return GetCurrentSeasonEndTime(GetCurrentSeasonNum()); }
    DateTime GetCurrentSeasonEndTime(int season) const;

    static void Describe(Fields<DefenceModeBaseConfig>& fields);

private:
    double SeasonDays() const;
};

/// The skein that one wave pays.
struct DefenceModeDropConfig {
    int Chapter = 1;
    int Stage = 1;
    int ClearSkein = 0;
    /// Paid instead when the wave is skipped.
    int SkipClearSkein = 0;

    static void Describe(Fields<DefenceModeDropConfig>& fields);
};

/// One step of a season's mission track.
struct DefenceModeMissionConfig {
    int Id = 0;
    int Group = -1;
    int Index = -1;
    /// The wave that its text names.
    int Stage = -1;
    EventQuestCondition ConditionType = EventQuestCondition::None;
    /// For KillSpecificMonster, the monster's number.
    std::string ConditionParm;
    int ConditionCount = -1;
    InGameRewardType RewardType = InGameRewardType::None;
    int RewardIdentity = -1;
    int RewardCount = -1;

    InGameRewardInfo Reward() const { return {RewardType, RewardIdentity, RewardCount}; }
    bool IsVaildReward() const {
        return RewardType != InGameRewardType::None && RewardIdentity >= 0 && RewardCount > 0;
    }
    /// "-" for anything but the two kill conditions.
    std::string DescText() const;
    /// The key of the name of the monster that KillSpecificMonster names, which the content check looks up for every
    /// row. Empty for any other condition, and for a number that does not read.
    std::string MonsterNameKey() const;

    static void Describe(Fields<DefenceModeMissionConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
