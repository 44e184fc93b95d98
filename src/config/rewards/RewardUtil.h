#pragma once

#include <string>
#include <vector>

#include "config/rewards/InGameRewardInfo.h"

namespace Quondel {

/// What the player calls it. Empty for a kind without a name, and while no workbook is loaded.
std::string RewardItemName(const InGameRewardInfo& reward);

/// False for a buff that is paid for already, or a costume that is activated.
bool IsAcqureIngameItem(const InGameRewardInfo& reward);

/// Makes the draws of a random reward, one reward for each; a draw that finds nothing gives an empty reward. Any other
/// reward comes back as it is. Nothing comes back while no workbook is loaded.
std::vector<InGameRewardInfo> NormalizeRandomRewardList(const InGameRewardInfo& reward);

}  // namespace Quondel
