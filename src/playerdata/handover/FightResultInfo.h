#pragma once

#include <memory>
#include <vector>

#include "base/OrderedMap.h"
#include "config/rewards/InGameRewardInfo.h"

namespace Quondel {

struct FightStageLevelStatus;

/// How a fight ended. One shared object goes from the fight to its settlement and on to the result dialog.
struct FightResultInfo {
    /// The challenge part; 0 in the other modes.
    int PartNumber = 0;
    int ChapterNumber = 0;
    int StageNumber = 0;
    int AccumulateKillMonster = 0;
    int CurrentStageKillMonster = 0;
    int AcquireGold = 0;
    int AcquireHammer = 0;
    /// Defence mode only.
    int AcquireSkein = 0;
    /// In seconds. Normal mode only.
    float ClearTime = 0;
    bool IsClearStage = false;
    /// Challenge mode only.
    bool IsFirstClearChapter = false;
    /// These two are for the normal mode only.
    bool IsBestRecord = false;
    bool IsHighRankSkiped = false;
    /// Set once an ad has paid the gold again, which it does only once.
    bool IsAdsGoldRewarded = false;
    std::vector<InGameRewardInfo> AcquireItems;
    std::vector<InGameRewardInfo> FirstClearItems;
    /// Kills by monster number. Defence mode only.
    OrderedMap<int, int> KillMonsterList;

    bool IsValid() const { return ChapterNumber > 0; }

    /// What the status's mode reports, still without rewards; null for what is no mode.
    static std::shared_ptr<FightResultInfo> Build(const FightStageLevelStatus& status);
};

}  // namespace Quondel
