/*
 * Ties the stored keys of the normal mode's stage, chapter and rank rows to the members they fill.
 * Each Describe serves one row type and holds no logic. The strings belong to the data, so a
 * member can be renamed freely, but a changed string no longer matches rows already stored.
 */
#include "config/modes/NormalModeConfigs.h"

namespace Quondel::inline Datastructure {

void FightNormalChapterConfig::Describe(Fields<FightNormalChapterConfig>& fields) {
    fields.Add("Chapter", &FightNormalChapterConfig::Chapter);
    fields.Add("Stage", &FightNormalChapterConfig::Stage);
    fields.Add("DropGold", &FightNormalChapterConfig::DropGold);
    fields.Add("ClearGold", &FightNormalChapterConfig::ClearGold);
    fields.Add("SkipHammer", &FightNormalChapterConfig::SkipHammer);
    fields.Add("PassCount", &FightNormalChapterConfig::PassCount);
}

void FightNormalChapterInfoConfig::Describe(Fields<FightNormalChapterInfoConfig>& fields) {
    fields.Add("ChapterNum", &FightNormalChapterInfoConfig::ChapterNum);
    fields.Add("PassGroupNum", &FightNormalChapterInfoConfig::PassGroupNum);
}

void FightNormalStageRankConfig::Describe(Fields<FightNormalStageRankConfig>& fields) {
    // A half-open range: with ranks at 0 to 30 and 30 to 60, a time of exactly 30 belongs to the
    // second.
    fields.Add("Time", &FightNormalStageRankConfig::Time);
    fields.Add("Rank", &FightNormalStageRankConfig::Rank);
    fields.Add("PassCount", &FightNormalStageRankConfig::PassCount);
    fields.Add("PropertyGroup", &FightNormalStageRankConfig::PropertyGroup);
    fields.Add("PropertyCount", &FightNormalStageRankConfig::PropertyCount);
}

}  // namespace Quondel::inline Datastructure
