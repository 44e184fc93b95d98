/*
 * Ties the column names of the idle reward settings and of the single drops to the fields they
 * fill, so a string here has to match its table's column while a field may be renamed freely.
 */
#include "config/progress/LobbyIdleRewardConfig.h"

namespace Quondel::inline Datastructure {

void LobbyIdleRewardInfoConfig::Describe(Fields<LobbyIdleRewardInfoConfig>& fields) {
    fields.Add("DropInterval", &LobbyIdleRewardInfoConfig::DropInterval);
    // The column and the field differ in name here: MaximumAccumulateCount fills MaxRewardsCount.
    fields.Add("MaximumAccumulateCount", &LobbyIdleRewardInfoConfig::MaxRewardsCount);
    fields.Add("DropLimit", &LobbyIdleRewardInfoConfig::DropLimit);
    fields.Add("GoldChanceMinCount", &LobbyIdleRewardInfoConfig::GoldChanceMinCount);
    fields.Add("AdsReward", &LobbyIdleRewardInfoConfig::AdsReward);
}

void LobbyIdleRewardConfig::Describe(Fields<LobbyIdleRewardConfig>& fields) {
    fields.Add("Index", &LobbyIdleRewardConfig::Index);
    fields.Add("Group", &LobbyIdleRewardConfig::Group);
    fields.Add("DropPercent", &LobbyIdleRewardConfig::DropPercent);
    fields.Add("LevelRange", &LobbyIdleRewardConfig::LevelRange);
    fields.Add("Reward", &LobbyIdleRewardConfig::Reward);
}

}  // namespace Quondel::inline Datastructure
