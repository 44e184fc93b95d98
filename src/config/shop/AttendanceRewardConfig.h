#pragma once

#include "base/Range.h"
#include "config/rewards/InGameRewardInfo.h"
#include "config/workbook/Rows.h"

namespace Quondel::inline Datastructure {

/// The reward of an attendance day for one band of hero levels.
struct AttendanceRewardGroupConfig {
    int RewardGroup = 0;
    IntRange LevelRange;
    InGameRewardInfo Reward;

    static void Describe(Fields<AttendanceRewardGroupConfig>& fields);
};

/// One day of an attendance calendar.
struct AttendanceRewardConfig {
    int UniqueNum = 0;
    /// The day within its calendar.
    int GroupIndex = 0;
    int Group = 0;
    int RewardGroup = 0;
    /// The rows of RewardGroup, linked once the workbook is read.
    Rows<const AttendanceRewardGroupConfig> RewardConfig;

    int Key() const { return UniqueNum; }
    /// The reward of the last band that holds the level, or else of the first band.
    InGameRewardInfo Reward(int heroLevel) const;

    static void Describe(Fields<AttendanceRewardConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
