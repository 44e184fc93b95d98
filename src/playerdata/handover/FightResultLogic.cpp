#include "playerdata/handover/FightResultLogic.h"

#include <utility>

#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

void AddLine(FightResultInfo& result, InGameRewardType type, int amount) {
    if (amount > 0) result.AcquireItems.push_back({.Reward = type, .Count = amount});
}

void AddGoldAndHammers(FightResultInfo& result) {
    AddLine(result, InGameRewardType::Gold, result.AcquireGold);
    AddLine(result, InGameRewardType::Hammer, result.AcquireHammer);
}

}  // namespace

FightResultLogic& FightResultLogic::TryInit(const FightStageLevelStatus& status) {
    result_ = FightResultInfo::Build(status);
    return *this;
}

FightResultLogic& FightResultLogic::BuildNormalMode(const NetClientLogic& player) {
    if (!result_) return *this;
    const auto best = player.FightNormalInfo();
    result_->IsBestRecord = best && std::pair(result_->ChapterNumber, result_->StageNumber) >
                                        std::pair(best->ChapterNumber, best->StageNumber);
    AddGoldAndHammers(*result_);
    return *this;
}

FightResultLogic& FightResultLogic::BuildChallengeMode(const NetClientLogic& player,
                                                       std::vector<InGameRewardInfo> acquireItems) {
    if (!result_) return *this;
    const auto part = player.GetUserChallengeModePartInfo(result_->PartNumber);
    result_->IsFirstClearChapter = result_->IsClearStage && (part ? part->RewardIndex : 0) < result_->ChapterNumber;

    const auto chapter = Workbook().StageConfigsDirector().GetChallengeModeConfig(result_->ChapterNumber);
    if (chapter && result_->IsClearStage) {
        if (result_->IsFirstClearChapter) result_->FirstClearItems = chapter->InGameRewards;
        acquireItems.insert(acquireItems.end(), chapter->RepeatRewards.begin(), chapter->RepeatRewards.end());
    }
    result_->AcquireItems = std::move(acquireItems);
    AddGoldAndHammers(*result_);
    return *this;
}

FightResultLogic& FightResultLogic::BuildBossMode() {
    if (result_) AddGoldAndHammers(*result_);
    return *this;
}

FightResultLogic& FightResultLogic::BuildDefenceMode() {
    if (!result_) return *this;
    if (!result_->IsClearStage) --result_->StageNumber;
    AddLine(*result_, InGameRewardType::Skein, result_->AcquireSkein);
    return *this;
}

}  // namespace Quondel
