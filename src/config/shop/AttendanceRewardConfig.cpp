/*
 * Names the fields of attendance days and their level bands, and picks a day's reward for a hero
 * level.
 */
#include "config/shop/AttendanceRewardConfig.h"

namespace Quondel::inline Datastructure {

void AttendanceRewardGroupConfig::Describe(Fields<AttendanceRewardGroupConfig>& fields) {
    fields.Add("RewardGroup", &AttendanceRewardGroupConfig::RewardGroup);
    fields.Add("LevelRange", &AttendanceRewardGroupConfig::LevelRange);
    fields.Add("Reward", &AttendanceRewardGroupConfig::Reward);
}

InGameRewardInfo AttendanceRewardConfig::Reward(int heroLevel) const {
    // Searched from the back, so with bands 1 to 20 and 10 to 30, level 15 takes the second.
    for (auto band = RewardConfig.rbegin(); band != RewardConfig.rend(); ++band) {
        if ((*band)->LevelRange.Contains(heroLevel)) return (*band)->Reward;
    }
    // A day without bands gives an empty reward, whose kind None makes IsValid false.
    return RewardConfig.empty() ? InGameRewardInfo() : RewardConfig.front()->Reward;
}

void AttendanceRewardConfig::Describe(Fields<AttendanceRewardConfig>& fields) {
    fields.Add("Index", &AttendanceRewardConfig::UniqueNum);
    fields.Add("GroupIndex", &AttendanceRewardConfig::GroupIndex);
    fields.Add("Group", &AttendanceRewardConfig::Group);
    // RewardConfig is not named here, as it is linked afterwards from this number.
    fields.Add("RewardGroup", &AttendanceRewardConfig::RewardGroup);
}

}  // namespace Quondel::inline Datastructure
