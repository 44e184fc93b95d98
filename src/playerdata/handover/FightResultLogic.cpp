/*
 * Completes a fight result with what the bare tally cannot tell: the reward lines, and how the
 * fight compares with the player's records. TryInit makes the shared result, and the Build steps
 * write into that same object and return the builder for chaining. When TryInit found no mode, the
 * steps do nothing.
 */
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
    auto* normal = result_ ? result_->PartOf<FightResultInfo::Normal>() : nullptr;
    if (!normal) return *this;
    const auto best = player.FightNormalInfo();
    // Pairs compare the chapter first and the stage only on a tie, so chapter 3 stage 1 beats
    // chapter 2 stage 9. The record has to be the one from before this fight, or the fight would
    // be measured against itself.
    normal->IsBestRecord = best && std::pair(result_->ChapterNumber, result_->StageNumber) >
                                       std::pair(best->ChapterNumber, best->StageNumber);
    AddGoldAndHammers(*result_);
    return *this;
}

FightResultLogic& FightResultLogic::BuildChallengeMode(const NetClientLogic& player,
                                                       std::vector<InGameRewardInfo> acquireItems) {
    auto* challenge = result_ ? result_->PartOf<FightResultInfo::Challenge>() : nullptr;
    if (!challenge) return *this;
    const auto part = player.GetUserChallengeModePartInfo(challenge->PartNumber);
    // A chapter is new while the part's RewardIndex lies below it, and a part without a record
    // counts as 0. At index 4, clearing chapter 5 is a first clear and clearing chapter 4 is not.
    challenge->IsFirstClearChapter = result_->IsClearStage && (part ? part->RewardIndex : 0) < result_->ChapterNumber;

    const auto chapter = Workbook().StageConfigsDirector().GetChallengeModeConfig(result_->ChapterNumber);
    if (chapter && result_->IsClearStage) {
        if (challenge->IsFirstClearChapter) challenge->FirstClearItems = chapter->InGameRewards;
        acquireItems.insert(acquireItems.end(), chapter->RepeatRewards.begin(), chapter->RepeatRewards.end());
    }
    // This replaces the whole list, so the gold and hammer lines must come after it.
    result_->AcquireItems = std::move(acquireItems);
    AddGoldAndHammers(*result_);
    return *this;
}

FightResultLogic& FightResultLogic::BuildBossMode() {
    if (result_) AddGoldAndHammers(*result_);
    return *this;
}

FightResultLogic& FightResultLogic::BuildDefenceMode() {
    const auto* defence = result_ ? result_->PartOf<FightResultInfo::Defence>() : nullptr;
    if (!defence) return *this;
    // A fight lost at stage 8 is reported as stage 7. Each call lowers the number again, so this
    // step belongs in a chain once.
    if (!result_->IsClearStage) --result_->StageNumber;
    AddLine(*result_, InGameRewardType::Skein, defence->AcquireSkein);
    return *this;
}

}  // namespace Quondel
