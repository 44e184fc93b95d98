/*
 * Turns the running tally of a fight into the result object that is handed on. ModePartOf picks
 * the part that belongs to the mode, and Build puts the numbers common to all modes around it.
 */
#include "playerdata/handover/FightResultInfo.h"

#include <optional>

#include "playerdata/handover/FightStageLevelStatus.h"

namespace Quondel {
namespace {

// The type returned decides the variant's index, which Mode() reads back as the FightPlayMode, so
// each case must return the part of its own mode. NumValues and other values that are no mode give
// nothing.
std::optional<FightResultInfo::ModePart> ModePartOf(const FightStageLevelStatus& status) {
    using Result = FightResultInfo;
    switch (status.Mode) {
        case FightPlayMode::FightNormal:
            return Result::Normal{.ClearTime = status.ClearTime, .IsHighRankSkiped = status.IsHighRankSkiped};
        case FightPlayMode::FightChallenge: return Result::Challenge{.PartNumber = status.PartNumber};
        case FightPlayMode::FightBoss: return Result::Boss{};
        case FightPlayMode::FightStoryMode: return Result::Story{};
        case FightPlayMode::FightDefence:
            return Result::Defence{.AcquireSkein = status.AcquireSkein, .KillMonsterList = status.KillMonsterList};
        default: return std::nullopt;
    }
}

}  // namespace

// The reward lines and the best-record and first-clear flags keep their defaults here;
// FightResultLogic fills them in.
std::shared_ptr<FightResultInfo> FightResultInfo::Build(const FightStageLevelStatus& status) {
    std::optional<ModePart> part = ModePartOf(status);
    if (!part) return nullptr;
    return std::make_shared<FightResultInfo>(FightResultInfo{
        .ChapterNumber = status.ChapterNumber,
        .StageNumber = status.StageNumber,
        .AccumulateKillMonster = status.AccumulateKillMonster,
        .CurrentStageKillMonster = status.CurrentStageKillMonster,
        .AcquireGold = status.AcquireGold,
        .AcquireHammer = status.AcquireHammer,
        .IsClearStage = status.IsClearStage,
        .Part = std::move(*part),
    });
}

}  // namespace Quondel
