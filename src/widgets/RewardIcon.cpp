#include "widgets/RewardIcon.h"

#include "config/resources/GameResources.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

std::shared_ptr<const EquipItemInfoBaseConfig> WeaponOf(const InGameRewardInfo& reward) {
    if (!reward.IsEquipItem()) return nullptr;
    return Workbook().GameItemDirector().TryGetEquipItemInfoBaseConfig(reward.Identity);
}

}  // namespace

std::shared_ptr<Sprite> RewardIcon(const InGameRewardInfo& reward) {
    const auto weapon = WeaponOf(reward);
    GameResources& resources = *GameResources::Instance();
    return weapon ? resources.GetEquipItemIconImage(weapon->ArrowId) : resources.GetRewardIcon(reward);
}

std::shared_ptr<Sprite> RewardBackground(const InGameRewardInfo& reward) {
    const auto weapon = WeaponOf(reward);
    return weapon ? GameResources::Instance()->GetEquipItemBgImage(weapon->Grade) : nullptr;
}

}  // namespace Quondel
