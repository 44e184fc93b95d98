#pragma once

#include <memory>

#include "config/rewards/InGameRewardInfo.h"

namespace Quondel {

class Sprite;
inline namespace Datastructure {
struct EquipItemInfoBaseConfig;
}

/// The weapon that a reward gives; null for any other reward, and for a weapon that the workbook does not know.
std::shared_ptr<const EquipItemInfoBaseConfig> RewardWeapon(const InGameRewardInfo& reward);

/// The picture of any reward, a weapon too. Null for a kind that has none.
std::shared_ptr<Sprite> RewardIcon(const InGameRewardInfo& reward);

/// What a weapon of that grade is shown on. Null for every other reward.
std::shared_ptr<Sprite> RewardBackground(const InGameRewardInfo& reward);

}  // namespace Quondel
