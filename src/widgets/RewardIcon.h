#pragma once

#include <memory>

#include "config/rewards/InGameRewardInfo.h"

namespace Quondel {

class Sprite;

/// The picture of any reward, a weapon too. Null for a kind that has none.
std::shared_ptr<Sprite> RewardIcon(const InGameRewardInfo& reward);

/// What a weapon of that grade is shown on. Null for every other reward.
std::shared_ptr<Sprite> RewardBackground(const InGameRewardInfo& reward);

}  // namespace Quondel
