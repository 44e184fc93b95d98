#pragma once

#include <string>
#include <vector>

#include "config/rewards/InGameRewardInfo.h"

namespace Quondel {

/// What the player calls it. Empty for a kind without a name, and while no workbook is loaded.
std::string RewardItemName(const InGameRewardInfo& reward);

/// The key of the name of a random ghost or a random weapon of one grade, which the content check looks up for every
/// reward that a row grants. Empty for any other kind.
std::string RandomGradeNameKey(InGameRewardType kind);

/// False for a buff that is paid for already, or a costume that is activated.
bool IsAcqureIngameItem(const InGameRewardInfo& reward);

/// Makes the draws of a random reward, one reward for each; a draw that finds nothing gives an empty reward. Any other
/// reward comes back as it is. Nothing comes back while no workbook is loaded.
std::vector<InGameRewardInfo> NormalizeRandomRewardList(const InGameRewardInfo& reward);

}  // namespace Quondel
