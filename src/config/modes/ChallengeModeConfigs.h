#pragma once

#include <string>
#include <vector>

#include "config/rewards/InGameRewardInfo.h"

namespace Quondel::inline Datastructure {

/// A group of challenge chapters that open together and share their daily plays.
struct ChallengeModePartConfig {
    int PartNum = -1;
    /// The place in the normal mode at which it opens.
    int ChapterCondition = -1;
    int StageCondition = -1;
    int DailyPlayCount = -1;

    /// The key of a part's name.
    static std::string NameKey(int part);
    static void Describe(Fields<ChallengeModePartConfig>& fields);
};

/// One chapter of the challenge mode.
struct ChallengeModeChapterConfig {
    int PartNum = -1;
    /// Its place within the part, as the player sees it.
    int Index = -1;
    int RecommandDamage = -1;
    /// Unique over all parts; the number of its stage files.
    int ChapterNumber = -1;
    /// The price of a play.
    PossessionType Possession = PossessionType::None;
    int UsePossessionCount = -1;
    std::vector<InGameRewardInfo> RepeatRewards;
    /// The rewards of the first clear.
    std::vector<InGameRewardInfo> InGameRewards;

    /// One reward of the first clear; a little gold, with an error logged, when there are none.
    InGameRewardInfo PickRandomReward() const;

    static void Describe(Fields<ChallengeModeChapterConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
