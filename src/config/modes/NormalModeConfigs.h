#pragma once

#include "base/Fields.h"
#include "base/Range.h"

namespace Quondel::inline Datastructure {

/// What one stage of the normal mode pays.
struct FightNormalChapterConfig {
    int Chapter = 0;
    int Stage = 0;
    /// Shared out among the stage's monsters.
    int DropGold = 0;
    int ClearGold = 0;
    /// Paid when the stage is skipped.
    int SkipHammer = 0;
    int PassCount = 0;

    static void Describe(Fields<FightNormalChapterConfig>& fields);
};

/// The reward pass of a chapter of the normal mode.
struct FightNormalChapterInfoConfig {
    int ChapterNum = 0;
    int PassGroupNum = 0;

    static void Describe(Fields<FightNormalChapterInfoConfig>& fields);
};

/// What clearing a boss stage within some time earns.
struct FightNormalStageRankConfig {
    /// In seconds. Max belongs to the next rank.
    FloatRange Time;
    /// 1 is the best.
    int Rank = 0;
    /// How many stages the player moves on.
    int PassCount = 0;
    /// Which bonuses are offered, and how many.
    int PropertyGroup = 0;
    int PropertyCount = 0;

    static void Describe(Fields<FightNormalStageRankConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
