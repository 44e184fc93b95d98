#pragma once

#include <string>

#include "config/rewards/InGameRewardInfo.h"

namespace Quondel::inline Datastructure {

/// A rival on a chapter's ladder, who is passed by clearing a stage.
struct SingleStageRankingRewardConfig {
    int Group = 0;
    /// The order of passing.
    int Index = 0;
    int Rank = 0;
    int GhostNumber = 0;
    int BgImageNum = 0;
    int Chapter = 0;
    int Stage = 0;
    InGameRewardType RewardType = InGameRewardType::None;
    int RewardIdentity = 0;
    int RewardCount = 0;

    InGameRewardInfo Reward() const { return {RewardType, RewardIdentity, RewardCount}; }
    std::string Name() const;
    /// The key of its translation, which the content check looks up for every row.
    static std::string NameKey(int ghost);

    static void Describe(Fields<SingleStageRankingRewardConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
