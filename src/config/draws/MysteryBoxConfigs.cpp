/*
 * Prices mystery boxes by phase, rolls the rewards of a set, and ties the box tables' members to
 * their stored keys. A reward set is three lists in which the same position describes one reward.
 */
#include "config/draws/MysteryBoxConfigs.h"

#include <algorithm>

#include "base/Log.h"

namespace Quondel::inline Datastructure {

void Describe(EnumTable<MysteryBoxType>& table) {
    using enum MysteryBoxType;
    table.AddNamed<Normal, Premium, Special>();
}

void MysteryBoxSystemConfig::Describe(Fields<MysteryBoxSystemConfig>& fields) {
    fields.Add("UseItem", &MysteryBoxSystemConfig::Item);
    fields.Add("BoxCount", &MysteryBoxSystemConfig::BoxCount);
    fields.Add("Phase", &MysteryBoxSystemConfig::Phase);
    // Both ranges are taken out of BoxCount when a board is laid out, and normal boxes fill what
    // remains.
    fields.Add("PremiumRange", &MysteryBoxSystemConfig::PremiumRange);
    fields.Add("SpecialRange", &MysteryBoxSystemConfig::SpecialRange);
}

int MysteryBoxConfig::GetPirce(int phase) const {
    // With three prices, phase 1 reads Price[0] and phase 3 reads Price[2], while phases 0 and 4
    // give -1.
    return phase >= 1 && phase <= std::ssize(Price) ? Price[phase - 1] : -1;
}

void MysteryBoxConfig::Describe(Fields<MysteryBoxConfig>& fields) {
    fields.Add("UniqueNum", &MysteryBoxConfig::UniqueNum);
    fields.Add("Type", &MysteryBoxConfig::Type);
    fields.Add("Group", &MysteryBoxConfig::Group);
    fields.Add("Price", &MysteryBoxConfig::Price);
}

std::vector<InGameRewardInfo> MysteryBoxGroupConfig::GetReward() const {
    // Given a braced list, minmax returns values and not references, so both sizes outlive the
    // temporary list.
    const auto [shortest, longest] = std::minmax({RewardType.size(), RewardIdentity.size(), RewardCountRange.size()});
    if (shortest != longest) Log::Error("MysteryBoxGroupConfig {0}: its three lists differ in length", UniqueNum);

    std::vector<InGameRewardInfo> rewards;
    // Stops at the shortest list to stay in bounds: lengths 3, 3 and 2 log the error and still
    // yield two rewards.
    for (std::size_t i = 0; i < shortest; ++i) {
        rewards.push_back({RewardType[i], RewardIdentity[i], RewardCountRange[i].RandomPick()});
    }
    return rewards;
}

void MysteryBoxGroupConfig::Describe(Fields<MysteryBoxGroupConfig>& fields) {
    fields.Add("Group", &MysteryBoxGroupConfig::Group);
    fields.Add("UniqueNum", &MysteryBoxGroupConfig::UniqueNum);
    fields.Add("Reward", &MysteryBoxGroupConfig::RewardType);
    fields.Add("Identity", &MysteryBoxGroupConfig::RewardIdentity);
    fields.Add("CountRange", &MysteryBoxGroupConfig::RewardCountRange);
}

void MysteryBoxGoldRewardLevelConfig::Describe(Fields<MysteryBoxGoldRewardLevelConfig>& fields) {
    fields.Add("Index", &MysteryBoxGoldRewardLevelConfig::Index);
    fields.Add("LevelRange", &MysteryBoxGoldRewardLevelConfig::LevelRange);
}

void MysteryBoxGoldRewardConfig::Describe(Fields<MysteryBoxGoldRewardConfig>& fields) {
    fields.Add("Group", &MysteryBoxGoldRewardConfig::Group);
    fields.Add("UniqueNum", &MysteryBoxGoldRewardConfig::UniqueNum);
    fields.Add("PickCount", &MysteryBoxGoldRewardConfig::PickCount);
    // The order matters: the first range belongs to the band whose Index is 1, the second to Index
    // 2.
    fields.Add("LevelReward", &MysteryBoxGoldRewardConfig::LevelReward);
}

}  // namespace Quondel::inline Datastructure
