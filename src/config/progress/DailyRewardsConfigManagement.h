#pragma once

#include <memory>

#include "base/Range.h"
#include "config/rewards/InGameRewardInfo.h"
#include "config/workbook/RowGrid.h"

namespace Quondel::inline Datastructure {

/// A gift that is free once a day and then paid for with ads.
struct DailyAdsRewardsConfig {
    int UniqueNum = 0;
    int DailyLimit = 0;
    /// The wait between two claims, in hours.
    float LimitTime = 0;
    int RewardGroup = 0;

    static void Describe(Fields<DailyAdsRewardsConfig>& fields);
};

/// What a daily gift gives to one band of hero levels.
struct DailyAdsLevelByRewardsConfig {
    int Group = 0;
    IntRange LevelRange;
    InGameRewardType FreeType = InGameRewardType::None;
    int FreeIdentity = 0;
    int FreeCount = 0;
    InGameRewardType AdsType = InGameRewardType::None;
    int AdsIdentity = 0;
    int AdsCount = 0;

    InGameRewardInfo FreeReward() const { return {FreeType, FreeIdentity, FreeCount}; }
    InGameRewardInfo AdsReward() const { return {AdsType, AdsIdentity, AdsCount}; }

    static void Describe(Fields<DailyAdsLevelByRewardsConfig>& fields);
};

/// The tables of the daily gifts. A miss is null.
class DailyRewardsConfigManagement {
public:
    Rows<const DailyAdsRewardsConfig> DailyAdsRewardsConfigs;
    Rows<const DailyAdsLevelByRewardsConfig> DailyAdsLevelByRewardsConfigs;

    std::shared_ptr<const DailyAdsRewardsConfig> FindDailyAdsRewardConfig(int uniqueNum) const;
    /// Takes the gift's UniqueNum, not its RewardGroup. Where bands overlap, the one last answered holds for as long
    /// as it fits the level; otherwise the last in the table wins.
    std::shared_ptr<const DailyAdsLevelByRewardsConfig> GetDailyRewardsConfigByLevel(int uniqueNum, int level) const;

    static void Describe(Fields<DailyRewardsConfigManagement>& fields);

private:
    mutable RowMap<DailyAdsLevelByRewardsConfig> lastBandByGroup_;
};

}  // namespace Quondel::inline Datastructure
