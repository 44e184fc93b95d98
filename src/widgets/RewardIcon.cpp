/*
 * Picks a reward's pictures by first asking RewardWeapon, so that icon and background agree on
 * what counts as a weapon.
 */
#include "widgets/RewardIcon.h"

#include "config/resources/GameResources.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {

std::shared_ptr<const EquipItemInfoBaseConfig> RewardWeapon(const InGameRewardInfo& reward) {
    if (!reward.IsEquipItem()) return nullptr;
    return Workbook().GameItemDirector().TryGetEquipItemInfoBaseConfig(reward.Identity);
}

std::shared_ptr<Sprite> RewardIcon(const InGameRewardInfo& reward) {
    const auto weapon = RewardWeapon(reward);
    GameResources& resources = *GameResources::Instance();
    // An equip item missing from the workbook falls back to the general reward icon instead of
    // failing.
    return weapon ? resources.GetEquipItemIconImage(weapon->ArrowId) : resources.GetRewardIcon(reward);
}

std::shared_ptr<Sprite> RewardBackground(const InGameRewardInfo& reward) {
    const auto weapon = RewardWeapon(reward);
    return weapon ? GameResources::Instance()->GetEquipItemBgImage(weapon->Grade) : nullptr;
}

}  // namespace Quondel
