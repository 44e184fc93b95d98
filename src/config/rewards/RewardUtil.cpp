/*
 * Names rewards for the player, tells whether one can still be acquired, and turns random rewards
 * into concrete ones. NormalizeRandomRewardList picks DrawGhost or DrawWeapon by the reward's
 * group, and those ask the workbook's directors for a row. Naming turns most kinds into text keys,
 * with RandomGradeNameKey serving those of a single grade. The workbook and the player's state
 * come from ConfigContext::Current, which is read anew on each call.
 */
#include "config/rewards/RewardUtil.h"

#include "base/Log.h"
#include "base/Text.h"
#include "config/ConfigContext.h"
#include "config/text/GameText.h"
#include "config/workbook/GameConfigLookups.h"

namespace Quondel {
namespace {

using enum InGameRewardType;

/// For the kinds from EquipItemRandomCommon on, which are in the order of the grades.
EquipItemGradePosition WeaponGradeOf(InGameRewardType kind) {
    // EquipItemRandomRare is 3 above EquipItemRandomCommon, so it gives the grade 3 above Common.
    // EquipItemGradePosition therefore needs the same order without gaps.
    const int aboveCommon = ToNumber(kind) - ToNumber(EquipItemRandomCommon);
    return static_cast<EquipItemGradePosition>(ToNumber(EquipItemGradePosition::Common) + aboveCommon);
}

std::string WeaponName(const GameConfigLookups& data, int id) {
    if (const auto weapon = data.GameItemDirector().TryGetEquipItemInfoBaseConfig(id)) return weapon->Name();
    // A missing row is logged and gives an empty name, so the caller goes on.
    Log::Error("A reward names weapon {0}, which has no row", id);
    return {};
}

InGameRewardInfo DrawGhost(const GhostCollectionConfigDirector& ghosts, const InGameRewardInfo& reward) {
    // GhostRandomAll also ends up as C here, but its draw goes by the group in Identity and leaves
    // the grade unused.
    const GradePosition grade = reward.Reward == GhostRandomA   ? GradePosition::A
                                : reward.Reward == GhostRandomB ? GradePosition::B
                                                                : GradePosition::C;
    const auto ghost = reward.Reward == GhostRandomAll ? ghosts.PickupRandomGhostByPercent(reward.Identity)
                                                       : ghosts.PickupRandomGhost(grade);
    // The count of a random reward is its number of draws, so each drawn ghost counts 1. The
    // attribute is not carried over.
    return ghost ? InGameRewardInfo{Ghost, ghost->UniqueNumber, 1} : InGameRewardInfo();
}

InGameRewardInfo DrawWeapon(const FightEquipItemConfigDirector& weapons, const InGameRewardInfo& reward) {
    // RandomEquipItem must not reach WeaponGradeOf: it lies one below EquipItemRandomCommon and
    // would give a grade one below Common.
    const auto weapon = reward.Reward == RandomEquipItem ? weapons.PickupRandomItemByPercent(reward.Identity)
                                                         : weapons.PickupRandomItem(WeaponGradeOf(reward.Reward));
    return weapon ? InGameRewardInfo{EquipItem, weapon->Id, 1} : InGameRewardInfo();
}

}  // namespace

std::string RewardItemName(const InGameRewardInfo& reward) {
    const GameConfigLookups* data = ConfigContext::Current().GameData();
    if (!data) return {};
    switch (reward.Reward) {
        case Ghost: return Translate(TextKey::BuiltFromRow(GhostConfig::NameKey(reward.Identity)));
        case HeroChar: return Translate(TextKey::BuiltFromRow(HeroCharacterConfig::NameKey(reward.Identity)));
        case GhostRandomAll: return Translate("common/item/coupon/name/shootingghost"_key);
        case GhostRandomS:
        case GhostRandomA:
        case GhostRandomB:
        case GhostRandomC: return Translate(TextKey::BuiltFromRow(RandomGradeNameKey(reward.Reward)));
        case RandomEquipItem: return Translate("common/item/coupon/name/specialitem"_key);
        case EquipItem: return WeaponName(*data, reward.Identity);
        case CommonItem: return InGameCommonItemConfig::NameOf(reward.Identity);
        default:
            // RandomEquipItem has its own case above, so the random weapons left here are those of
            // one grade.
            if (!reward.IsRandomEquipItem()) return PossessionToString(reward.AsPossession());
            return Translate(TextKey::BuiltFromRow(RandomGradeNameKey(reward.Reward)));
    }
}

std::string RandomGradeNameKey(InGameRewardType kind) {
    // GhostRandomA gives "common/item/name/ghostrandoma".
    if (kind >= GhostRandomS && kind <= GhostRandomC) return "common/item/name/" + ToLower(EnumName(kind));
    // The weapon keys end in the name of the grade, not of the kind, so the names registered for
    // EquipItemGradePosition decide them.
    if (kind >= EquipItemRandomCommon && kind <= EquipItemRandomLegendary)
        return "common/item/name/equiprandom/" + ToLower(EnumName(WeaponGradeOf(kind)));
    return {};
}

bool IsAcqureIngameItem(const InGameRewardInfo& reward) {
    const ConfigContext& player = ConfigContext::Current();
    if (reward.Reward == FightInstantBuffTicket) return !player.IsInstantBuffPaid(reward.Identity);
    // Kinds other than a costume pass here without a look at the player's state.
    return !reward.IsCostumeItem() || !player.IsCostumeActivated(reward.Identity);
}

std::vector<InGameRewardInfo> NormalizeRandomRewardList(const InGameRewardInfo& reward) {
    const GameConfigLookups* data = ConfigContext::Current().GameData();
    if (!data) return {};
    if (!reward.IsGhostRandomItem() && !reward.IsRandomEquipItem()) return {reward};

    std::vector<InGameRewardInfo> drawn;
    // A count of 3 makes three draws, and 0 or less gives an empty list.
    for (int i = 0; i < reward.Count; ++i) {
        drawn.push_back(reward.IsGhostRandomItem() ? DrawGhost(data->GhostCollectionDirector(), reward)
                                                   : DrawWeapon(data->GameItemDirector(), reward));
    }
    return drawn;
}

}  // namespace Quondel
