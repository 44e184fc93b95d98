#pragma once

#include <vector>

#include "base/Range.h"
#include "config/rewards/InGameRewardInfo.h"

namespace Quondel::inline Datastructure {

enum class MysteryBoxType { Normal, Premium, Special };

void Describe(EnumTable<MysteryBoxType>& table);

/// How a board of mystery boxes is made up.
struct MysteryBoxSystemConfig {
    /// The common item that opens boxes.
    int Item = 0;
    int BoxCount = 0;
    /// How many boards follow each other before the prices start again.
    int Phase = 0;
    IntRange PremiumRange;
    IntRange SpecialRange;

    static void Describe(Fields<MysteryBoxSystemConfig>& fields);
};

/// One kind of box.
struct MysteryBoxConfig {
    int UniqueNum = 0;
    MysteryBoxType Type = MysteryBoxType::Normal;
    /// The group of reward sets that it draws from.
    int Group = 0;
    std::vector<int> Price;

    /// Phases count from 1; -1 for one without a price.
    int GetPirce(int phase) const;

    static void Describe(Fields<MysteryBoxConfig>& fields);
};

/// One set of rewards that a box can hold, as three parallel lists.
struct MysteryBoxGroupConfig {
    int Group = 0;
    int UniqueNum = 0;
    std::vector<InGameRewardType> RewardType;
    std::vector<int> RewardIdentity;
    std::vector<IntRange> RewardCountRange;

    /// Draws each count anew.
    std::vector<InGameRewardInfo> GetReward() const;

    static void Describe(Fields<MysteryBoxGroupConfig>& fields);
};

/// A band of hero levels, which picks one range of every gold row.
struct MysteryBoxGoldRewardLevelConfig {
    /// Counts from 1.
    int Index = 0;
    IntRange LevelRange;

    static void Describe(Fields<MysteryBoxGoldRewardLevelConfig>& fields);
};

/// The gold that comes with the reward set of the same number.
struct MysteryBoxGoldRewardConfig {
    int Group = 0;
    int UniqueNum = 0;
    /// How many purses.
    int PickCount = 0;
    /// The size of a purse in each band.
    std::vector<IntRange> LevelReward;

    int Key() const { return UniqueNum; }

    static void Describe(Fields<MysteryBoxGoldRewardConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
