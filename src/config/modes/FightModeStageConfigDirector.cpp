/*
 * Finds challenge chapters, normal stages and skip ranks, and adds up what skipped stages pay.
 * OnAfterParsing sorts the challenge chapters by part and the normal stages by chapter into grids,
 * and lookups by those pairs depend on it having run. Parts, chapter infos and skip ranks are
 * searched in their row lists instead.
 */
#include "config/modes/FightModeStageConfigDirector.h"

#include "base/Log.h"

namespace Quondel::inline Datastructure {

std::shared_ptr<const ChallengeModeChapterConfig> FightModeStageConfigDirector::GetChallengeModeConfig(
    int chapterNum) const {
    std::shared_ptr<const ChallengeModeChapterConfig> found;
    // Goes through every part, because the caller gives no part number. The row found so far is
    // passed as the fallback, so a part without the chapter does not wipe out an earlier hit: with
    // the chapter in part 2 of 3, `found` is null, then the row, then still the row.
    for (const auto& [part, chapters] : challengeChapters_) found = chapters.Get(chapterNum, found);
    return found;
}

std::shared_ptr<const ChallengeModeChapterConfig> FightModeStageConfigDirector::GetChallengeModeConfig(
    int partNum, int chapterNum) const {
    // A chapter that belongs to another part is a miss here.
    return challengeChapters_.Find(partNum, chapterNum);
}

std::shared_ptr<const ChallengeModePartConfig> FightModeStageConfigDirector::GetPartConfig(int partNum) const {
    return FindRow(ChallengeModePartConfigs, &ChallengeModePartConfig::PartNum, partNum);
}

std::shared_ptr<const ChallengeModeChapterConfig> FightModeStageConfigDirector::GetPartLastStageConfig(
    int partNum) const {
    // Goes by the highest ChapterNumber, which is the grid's key, and not by Index.
    return challengeChapters_.FindHighest(partNum);
}

const RowMap<ChallengeModeChapterConfig>* FightModeStageConfigDirector::GetPartChapterList(int partNum) const {
    return challengeChapters_.FindGroup(partNum);
}

std::shared_ptr<const FightNormalStageRankConfig> FightModeStageConfigDirector::TryFindSkipConfig(float time) const {
    // Min belongs to the band and Max does not, so of two bands 0 to 30 and 30 to 60 a time of
    // exactly 30 falls in the second alone.
    return FindRow(StageSkipConfigs, [&](const auto& rank) { return time >= rank.Time.Min && time < rank.Time.Max; });
}

std::shared_ptr<const FightNormalChapterConfig> FightModeStageConfigDirector::GetNormalChapterConfig(int chapter,
                                                                                                     int stage) const {
    return normalStages_.Find(chapter, stage);
}

std::shared_ptr<const FightNormalChapterInfoConfig> FightModeStageConfigDirector::GetNormalChapterInfoConfig(
    int chapter) const {
    return FindRow(NormalChapterInfoConfigs, &FightNormalChapterInfoConfig::ChapterNum, chapter);
}

Int2 FightModeStageConfigDirector::GetNormalChapterRewardBySkip(int chapter, int startStage, int endStage) const {
    const auto* stages = normalStages_.FindGroup(chapter);
    // An unknown chapter pays nothing.
    if (!stages) return {};

    int gold = 0;
    int hammers = 0;
    for (const auto& [stage, row] : *stages) {
        // Both ends are included: 3 to 5 adds up stages 3, 4 and 5. A stage without a row adds
        // nothing, and a start beyond the end gives zeros.
        if (stage < startStage || stage > endStage) continue;
        // The sums stop at the limit of int instead of wrapping round.
        gold = SaturatingAdd(gold, row->ClearGold);
        hammers = SaturatingAdd(hammers, row->SkipHammer);
    }
    return {gold, hammers};
}

void FightModeStageConfigDirector::OnAfterParsing(GameConfigs&) {
    for (const auto& row : ChallengeModeChapterConfigs) {
        // The key is the pair of part and chapter, so a chapter number repeated in another part is
        // not reported. After an error the loop goes on with the remaining rows.
        if (!challengeChapters_.TryAdd(row->PartNum, row->ChapterNumber, row)) {
            Log::Error("ShootingStageRewardConfig Error! already exists StageNumber!!!");
        }
    }
    // A repeated pair of chapter and stage is not logged here.
    for (const auto& row : NormalChapterConfigs) normalStages_.TryAdd(row->Chapter, row->Stage, row);
}

void FightModeStageConfigDirector::Describe(Fields<FightModeStageConfigDirector>& fields) {
    // The table names in these strings are spelled differently from the members, so renaming a
    // member must leave them as they are.
    fields.Add("ChallangePartConfig", &FightModeStageConfigDirector::ChallengeModePartConfigs);
    fields.Add("ChallangeChapterConfig", &FightModeStageConfigDirector::ChallengeModeChapterConfigs);
    fields.Add("FightNormalChapterInfoConfig", &FightModeStageConfigDirector::NormalChapterInfoConfigs);
    fields.Add("NormalChapterConfig", &FightModeStageConfigDirector::NormalChapterConfigs);
    fields.Add("StageRankConfig", &FightModeStageConfigDirector::StageSkipConfigs);
}

}  // namespace Quondel::inline Datastructure
