#pragma once

#include <vector>

#include "base/Range.h"
#include "config/rewards/InGameRewardInfo.h"

namespace Quondel::inline Datastructure {

/// How rewards pile up while the player is away.
struct LobbyIdleRewardInfoConfig {
    /// In seconds.
    int DropInterval = 600;
    int MaxRewardsCount = 144;
    /// The most drops of each group, from group 1.
    std::vector<int> DropLimit;
    /// The drops that must be waiting before the ad bonus may be offered.
    int GoldChanceMinCount = 0;
    InGameRewardInfo AdsReward;

    static void Describe(Fields<LobbyIdleRewardInfoConfig>& fields);
};

/// One drop that can pile up, with its weight among the drops of the hero's level.
struct LobbyIdleRewardConfig {
    int Index = 600;
    int Group = 144;
    float DropPercent = 0;
    IntRange LevelRange;
    InGameRewardInfo Reward;

    static void Describe(Fields<LobbyIdleRewardConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
