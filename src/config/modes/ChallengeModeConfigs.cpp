/*
 * Fills the challenge mode's part and chapter rows by named column, builds the key under which a
 * part's name is looked up, and draws one reward from a chapter's first-clear list.
 */
#include "config/modes/ChallengeModeConfigs.h"

#include "base/Format.h"
#include "base/Log.h"
#include "framework/containers/ContainerExtension.h"

namespace Quondel::inline Datastructure {

void ChallengeModePartConfig::Describe(Fields<ChallengeModePartConfig>& fields) {
    fields.Add("PartNum", &ChallengeModePartConfig::PartNum);
    fields.Add("ChapterCondition", &ChallengeModePartConfig::ChapterCondition);
    fields.Add("StageCondition", &ChallengeModePartConfig::StageCondition);
    fields.Add("DailyPlayCount", &ChallengeModePartConfig::DailyPlayCount);
}

std::string ChallengeModePartConfig::NameKey(int part) {
    // The number is padded to two digits, so part 3 gives "shooting/part/name/03".
    return Format("shooting/part/name/{0:D2}", part);
}

InGameRewardInfo ChallengeModeChapterConfig::PickRandomReward() const {
    // The empty list is ruled out before the draw, which needs at least one entry; the caller then
    // still gets a usable reward of 10 Gold.
    if (!InGameRewards.empty()) return PX::UTIL::PickRandom(InGameRewards);
    Log::Error("ChallengeModeChapterConfig : InGameReward List is null..");
    return {.Reward = InGameRewardType::Gold, .Count = 10};
}

void ChallengeModeChapterConfig::Describe(Fields<ChallengeModeChapterConfig>& fields) {
    fields.Add("PartNum", &ChallengeModeChapterConfig::PartNum);
    fields.Add("Index", &ChallengeModeChapterConfig::Index);
    fields.Add("RecommandDamage", &ChallengeModeChapterConfig::RecommandDamage);
    // From here several column names differ from their members, such as "Count" for
    // UsePossessionCount and "FirstRewards" for InGameRewards, so renaming a member must not
    // change the string.
    fields.Add("ChapterNum", &ChallengeModeChapterConfig::ChapterNumber);
    fields.Add("PossessionType", &ChallengeModeChapterConfig::Possession);
    fields.Add("Count", &ChallengeModeChapterConfig::UsePossessionCount);
    fields.Add("RepeatRewards", &ChallengeModeChapterConfig::RepeatRewards);
    fields.Add("FirstRewards", &ChallengeModeChapterConfig::InGameRewards);
}

}  // namespace Quondel::inline Datastructure
