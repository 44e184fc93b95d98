#pragma once

#include <string>

#include "config/rewards/InGameRewardInfo.h"

namespace Quondel::inline Datastructure {

/// What an achievement counts. The values are stored and build translation keys.
enum class AchievementType {
    None,
    StageClear,
    NormalStagePlay,
    KillMonster,
    CompleteCollection,
    CollectGhost,
    CollectGold,
    UseJewel,
    /// Despite its name, weapons of grade RarePlus and above.
    HasLegendaryWeapon,
    /// Despite its name, weapons of grade Rare and above.
    HasEpicWeapon,
    AchieveDamage,
    AchieveCharLevel,
    AchieveCharGrade,
    ChallengeStagePlay,
    CollectHammer,
    AcquireWeapon,
    PlayStoryMode,
    PlayBossMode,
    CollectSkein,
    NumValues,
};

void Describe(EnumTable<AchievementType>& table);

/// One step of an achievement.
struct AchievementConfig {
    int Id = 0;
    Datastructure::AchievementType AchievementType = Datastructure::AchievementType::None;
    int Index = 0;
    /// The target: a number, or for AchieveCharGrade a grade's member name, such as "SS_PLUS".
    std::string Condition;
    InGameRewardInfo Reward;

    /// The target as a number; -1 when it does not read.
    int ConditionParm() const;
    std::string Desc() const;
    /// The key of its translation, which the content check looks up for every row.
    static std::string DescKey(Datastructure::AchievementType type);

    static void Describe(Fields<AchievementConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
