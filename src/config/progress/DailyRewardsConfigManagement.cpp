/*
 * Binds the columns of the two daily gift tables to their fields and finds the reward band that a
 * gift gives at a hero level. The lookup goes from the gift's UniqueNum to its RewardGroup, and
 * from there to the bands with that Group. The band found is remembered for its group and tried
 * first the next time, so an answer can depend on earlier calls.
 */
#include "config/progress/DailyRewardsConfigManagement.h"

namespace Quondel::inline Datastructure {

void DailyAdsRewardsConfig::Describe(Fields<DailyAdsRewardsConfig>& fields) {
    fields.Add("UniqueNum", &DailyAdsRewardsConfig::UniqueNum);
    fields.Add("DailyLimit", &DailyAdsRewardsConfig::DailyLimit);
    fields.Add("LimitTime", &DailyAdsRewardsConfig::LimitTime);
    fields.Add("RewardGroup", &DailyAdsRewardsConfig::RewardGroup);
}

void DailyAdsLevelByRewardsConfig::Describe(Fields<DailyAdsLevelByRewardsConfig>& fields) {
    fields.Add("Group", &DailyAdsLevelByRewardsConfig::Group);
    fields.Add("LevelRange", &DailyAdsLevelByRewardsConfig::LevelRange);
    // The F columns fill the free reward, the A columns the one for ads.
    fields.Add("FType", &DailyAdsLevelByRewardsConfig::FreeType);
    fields.Add("FIdentity", &DailyAdsLevelByRewardsConfig::FreeIdentity);
    fields.Add("FCount", &DailyAdsLevelByRewardsConfig::FreeCount);
    fields.Add("AType", &DailyAdsLevelByRewardsConfig::AdsType);
    fields.Add("AIdentity", &DailyAdsLevelByRewardsConfig::AdsIdentity);
    fields.Add("ACount", &DailyAdsLevelByRewardsConfig::AdsCount);
}

std::shared_ptr<const DailyAdsRewardsConfig> DailyRewardsConfigManagement::FindDailyAdsRewardConfig(
    int uniqueNum) const {
    return FindRow(DailyAdsRewardsConfigs, &DailyAdsRewardsConfig::UniqueNum, uniqueNum);
}

std::shared_ptr<const DailyAdsLevelByRewardsConfig> DailyRewardsConfigManagement::GetDailyRewardsConfigByLevel(
    int uniqueNum, int level) const {
    const auto gift = FindDailyAdsRewardConfig(uniqueNum);
    if (!gift) return nullptr;

    const auto fits = [&](const auto& band) {
        return band.Group == gift->RewardGroup && band.LevelRange.Contains(level);
    };
    // A group not asked for before has no band yet, hence the null test. With bands 1-10 and 8-20
    // in table order, level 9 gives the second on a first call, but the first if level 5 was asked
    // before.
    auto& last = lastBandByGroup_[gift->RewardGroup];
    if (last && fits(*last)) return last;

    const auto bands = FilterRows(DailyAdsLevelByRewardsConfigs, fits);
    if (bands.empty()) return nullptr;
    // Stored on a hit alone, so a level that fits no band leaves the remembered one in place.
    last = bands.back();
    return last;
}

void DailyRewardsConfigManagement::Describe(Fields<DailyRewardsConfigManagement>& fields) {
    fields.Add("DailyAdsRewardsConfig", &DailyRewardsConfigManagement::DailyAdsRewardsConfigs);
    fields.Add("DailyAdsLevelByRewardsConfig", &DailyRewardsConfigManagement::DailyAdsLevelByRewardsConfigs);
}

}  // namespace Quondel::inline Datastructure
