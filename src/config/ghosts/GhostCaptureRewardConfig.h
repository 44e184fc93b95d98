#pragma once

#include <vector>

#include "base/Range.h"
#include "config/rewards/InGameRewardInfo.h"

namespace Quondel::inline Datastructure {

/// The daily gauge that defeated ghosts fill, and the tiers along it.
struct GhostCaptureRewardInfo {
    int MaxGaugeCount = 0;
    /// Each tier's count and its reward group, in parallel.
    std::vector<int> NeedGaugeCount;
    std::vector<int> RewardGroup;
    /// Changing it clears every player's gauge.
    int RewardVersion = 0;

    static void Describe(Fields<GhostCaptureRewardInfo>& fields);
};

/// The rewards of a tier for one band of hero levels.
struct GhostCaptureRewardConfig {
    int Group = 0;
    IntRange LevelRange;
    std::vector<InGameRewardInfo> Rewards;

    static void Describe(Fields<GhostCaptureRewardConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
