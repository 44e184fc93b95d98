/*
 * Lays out shuffled boards of box numbers and rolls the contents of an opened box from the config
 * tables. A reward comes in two steps: a set is picked at random from the box's group, then gold
 * is added, found by the set's number and sized by the user's level. The gold index is filled in
 * OnAfterParsing, which therefore has to run before GetBoxReward.
 */
#include "config/draws/MysteryBoxConfigManagement.h"

#include "framework/util/RandomUtil.h"

namespace Quondel::inline Datastructure {

std::shared_ptr<const MysteryBoxConfig> MysteryBoxConfigManagement::FindBoxConfig(MysteryBoxType type) const {
    return FindRow(MysteryBoxConfigs, &MysteryBoxConfig::Type, type);
}

std::shared_ptr<const MysteryBoxConfig> MysteryBoxConfigManagement::FindBoxConfig(int uniqueNum) const {
    return FindRow(MysteryBoxConfigs, &MysteryBoxConfig::UniqueNum, uniqueNum);
}

int MysteryBoxConfigManagement::GetBoxPrice(int uniqueNum, int phase) const {
    const auto box = FindBoxConfig(uniqueNum);
    // A phase without a price also gives -1, so a caller can't tell it from an unknown box.
    return box ? box->GetPirce(phase) : -1;
}

std::vector<int> MysteryBoxConfigManagement::GetMyteryBoxRandomList() const {
    if (!SystemConfig) return {};

    std::vector<int> board;
    const auto place = [&](MysteryBoxType type, std::int64_t count) {
        // The count can be zero or negative, which insert must not see as a size; such a kind is
        // left out, as is one without a row.
        if (const auto box = FindBoxConfig(type); box && count > 0) board.insert(board.end(), count, box->UniqueNum);
    };
    // Held in 64 bits so that the subtraction below can't overflow, whatever int values the ranges
    // give.
    const std::int64_t special = SystemConfig->SpecialRange.RandomPick();
    const std::int64_t premium = SystemConfig->PremiumRange.RandomPick();
    place(MysteryBoxType::Special, special);
    place(MysteryBoxType::Premium, premium);
    // With BoxCount 9, 1 special and 2 premium, 6 are normal. With BoxCount 2 the rest is -1, so
    // no normal box is placed and the board has 3 boxes.
    place(MysteryBoxType::Normal, SystemConfig->BoxCount - special - premium);
    return RandomUtil::ToShuffle(std::move(board));
}

std::vector<InGameRewardInfo> MysteryBoxConfigManagement::GetBoxReward(MysteryBoxType type, int userLevel) const {
    const auto box = FindBoxConfig(type);
    if (!box) return {};

    std::vector<InGameRewardInfo> rewards;
    const auto picked =
        PX::UTIL::PickRandom(FilterRows(MysteryBoxGroupConfigs, &MysteryBoxGroupConfig::Group, box->Group));
    // A set is known by its number alone, so an earlier set of another group can stand in for the one picked.
    if (picked)
        rewards = FindRow(MysteryBoxGroupConfigs, &MysteryBoxGroupConfig::UniqueNum, picked->UniqueNum)->GetReward();
    // Without a picked set the number is 0, so a gold row numbered 0 would still pay out.
    AddGold(rewards, picked ? picked->UniqueNum : 0, userLevel);
    return RandomUtil::ToShuffle(std::move(rewards));
}

void MysteryBoxConfigManagement::AddGold(std::vector<InGameRewardInfo>& rewards, int setNumber, int userLevel) const {
    const auto gold = goldBySet_.GetValue(setNumber);
    const auto band =
        FindRow(MysteryBoxGoldRewardLevelConfigs, [&](const auto& row) { return row.LevelRange.Contains(userLevel); });
    if (!gold || !band || band->Index < 1 || band->Index > std::ssize(gold->LevelReward)) return;

    for (int i = 0; i < gold->PickCount; ++i) {
        // Index counts from 1, so band 2 reads LevelReward[1]. Each purse is rolled separately and
        // can differ in size.
        rewards.push_back({InGameRewardType::Gold, 0, gold->LevelReward[band->Index - 1].RandomPick()});
    }
}

void MysteryBoxConfigManagement::OnAfterParsing(GameConfigs&) {
    goldBySet_.Create(MysteryBoxGoldRewardConfigs);
}

void MysteryBoxConfigManagement::Describe(Fields<MysteryBoxConfigManagement>& fields) {
    fields.Add("MysteryBoxSystemConfig", &MysteryBoxConfigManagement::SystemConfig);
    fields.Add("MysteryBoxConfig", &MysteryBoxConfigManagement::MysteryBoxConfigs);
    fields.Add("MysteryBoxGroupConfig", &MysteryBoxConfigManagement::MysteryBoxGroupConfigs);
    fields.Add("MysteryBoxGoldRewardLevelConfig", &MysteryBoxConfigManagement::MysteryBoxGoldRewardLevelConfigs);
    fields.Add("MysteryBoxGoldRewardConfig", &MysteryBoxConfigManagement::MysteryBoxGoldRewardConfigs);
}

}  // namespace Quondel::inline Datastructure
