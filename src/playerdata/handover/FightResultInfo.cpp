#include "playerdata/handover/FightResultInfo.h"

#include "playerdata/handover/FightStageLevelStatus.h"

namespace Quondel {

std::shared_ptr<FightResultInfo> FightResultInfo::Build(const FightStageLevelStatus& status) {
    auto result = std::make_shared<FightResultInfo>(FightResultInfo{
        .ChapterNumber = status.ChapterNumber,
        .StageNumber = status.StageNumber,
        .AccumulateKillMonster = status.AccumulateKillMonster,
        .CurrentStageKillMonster = status.CurrentStageKillMonster,
        .AcquireGold = status.AcquireGold,
        .AcquireHammer = status.AcquireHammer,
        .IsClearStage = status.IsClearStage,
    });
    switch (status.Mode) {
        case FightPlayMode::FightNormal:
            result->IsHighRankSkiped = status.IsHighRankSkiped;
            result->ClearTime = status.ClearTime;
            return result;
        case FightPlayMode::FightChallenge: result->PartNumber = status.PartNumber; return result;
        case FightPlayMode::FightBoss:
        case FightPlayMode::FightStoryMode: return result;
        case FightPlayMode::FightDefence:
            result->AcquireSkein = status.AcquireSkein;
            result->KillMonsterList = status.KillMonsterList;
            return result;
        default: return nullptr;
    }
}

}  // namespace Quondel
