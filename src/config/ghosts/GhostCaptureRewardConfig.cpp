/*
 * Binds the field names of the ghost gauge and its tier rewards to their members.
 */
#include "config/ghosts/GhostCaptureRewardConfig.h"

namespace Quondel::inline Datastructure {

// "NeedGauge" and "RewardGroup" are matched by position: the third count belongs to the third
// group, so an entry inserted in one must be inserted in the other.
void GhostCaptureRewardInfo::Describe(Fields<GhostCaptureRewardInfo>& fields) {
    fields.Add("MaxGaugeCount", &GhostCaptureRewardInfo::MaxGaugeCount);
    fields.Add("NeedGauge", &GhostCaptureRewardInfo::NeedGaugeCount);
    fields.Add("RewardGroup", &GhostCaptureRewardInfo::RewardGroup);
    fields.Add("RewardVersion", &GhostCaptureRewardInfo::RewardVersion);
}

void GhostCaptureRewardConfig::Describe(Fields<GhostCaptureRewardConfig>& fields) {
    fields.Add("Group", &GhostCaptureRewardConfig::Group);
    fields.Add("LevelRange", &GhostCaptureRewardConfig::LevelRange);
    fields.Add("Reward", &GhostCaptureRewardConfig::Rewards);
}

}  // namespace Quondel::inline Datastructure
