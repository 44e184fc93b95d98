#pragma once

#include "base/OrderedMap.h"
#include "config/GameEnums.h"
#include "config/rewards/InGameRewardInfo.h"

namespace Quondel {

/// The running tally of a fight, from its first stage to its end. A number of -1 is not yet known.
struct FightStageLevelStatus {
    FightPlayMode Mode = FightPlayMode::FightNormal;
    int PartNumber = -1;
    int ChapterNumber = -1;
    int StageNumber = -1;
    int SubStageNumber = -1;
    int AccumulateKillMonster = 0;
    int CurrentStageKillMonster = 0;
    int AcquireGold = 0;
    int AcquireHammer = 0;
    int AcquireSkein = 0;
    /// Seconds spent fighting.
    /// What the player owned when the fight began.
    int PreviousGold = 0;
    float ClearTime = 0;
    bool IsClearStage = false;
    bool IsHighRankSkiped = false;
    /// The bosses killed in the defence mode, by monster number.
    OrderedMap<int, int> KillMonsterList;

    /// Keeps the mode.
    void Clear() { *this = {.Mode = Mode}; }

    /// Only gains of gold, hammers and skein are counted.
    void OnAddPossession(PossessionType type, int value);
    void OnExtraReward(const InGameRewardInfo& reward) { OnAddPossession(reward.AsPossession(), reward.Count); }

    void UpdateAccumulateMonsterKillCount(int count);
    void UpdateCurrentStageMonsterKillCount(int count);
    void UpdateBossMonsterKillCount(int number);
};

}  // namespace Quondel
