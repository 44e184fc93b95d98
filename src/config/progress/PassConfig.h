#pragma once

#include <string>

#include "base/DateTime.h"
#include "config/rewards/InGameRewardInfo.h"

namespace Quondel::inline Datastructure {

enum class PassConditionType { None, NormalModeStage, StoryModeStage, HeroLevel, DefenceModeStage };

void Describe(EnumTable<PassConditionType>& table);

/// The season of a reward pass.
struct PassConfig {
    int Group = 0;
    DateTime StartTime;
    DateTime EndTime;

    static void Describe(Fields<PassConfig>& fields);
};

/// One step of a pass, with a reward on each of its two tracks.
struct PassRewardConfig {
    int Group = 0;
    int Index = 0;
    int Chapter = 0;
    /// The stage or the level to reach.
    int ConditionCount = 0;
    PassConditionType ConditionType = PassConditionType::None;
    InGameRewardInfo FreeReward;
    InGameRewardInfo PaidReward;

    /// "3-5" for a story stage, otherwise the bare number.
    std::string ConditionString() const;

    static void Describe(Fields<PassRewardConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
