/*
 * Defines a reward as a kind, an identity whose meaning depends on the kind, a count and flags.
 * Callers test the kind first and only then read the identity. Other code computes with the
 * numeric values of the kinds, so their order matters as much as their names.
 */
#pragma once

#include <type_traits>

#include "base/Fields.h"
#include "config/GameEnums.h"

namespace Quondel::inline Datastructure {

/// Values 2 and 7 are reserved.
enum class InGameRewardType {
    None = 0,
    Ghost = 1,
    ActiveItem = 3,
    Jewel,
    HeroChar,
    Candy,
    // Given outright to step over 7; counting on from Candy, which is 6, would make Gold 7 and
    // lower each later kind by one.
    Gold = 8,
    Hammer,
    Skein,
    AdvanceHammer,
    AdvanceSkein,
    SweepTicket,
    GhostRandomAll,
    /// Has a name and an icon, but is never drawn.
    GhostRandomS,
    GhostRandomA,
    GhostRandomB,
    GhostRandomC,
    // From here to EquipItemRandomLegendary the kinds must stay together: IsRandomEquipItem tests
    // them as one range, and WeaponGradeOf subtracts EquipItemRandomCommon to find the grade.
    RandomEquipItem,
    EquipItemRandomCommon,
    EquipItemRandomNormal,
    EquipItemRandomUncommon,
    EquipItemRandomRare,
    EquipItemRandomRarePlus,
    EquipItemRandomEpic,
    EquipItemRandomEpicPlus,
    EquipItemRandomLegendary,
    EquipItem,
    CommonItem,
    HeroCostume,
    FightInstantBuffTicket,
    // One past the last kind, 32 here, and the upper bound in IsValid.
    NumValues,
};

enum class InGameRewardAttribute { None };

// Marks the enum as a set of flags. AddAttribute needs such support, because a scoped enum has no
// built-in |= operator.
std::true_type IsFlags(InGameRewardAttribute);
void Describe(EnumTable<InGameRewardType>& table);
void Describe(EnumTable<InGameRewardAttribute>& table);

/// Something that the player is given.
struct InGameRewardInfo {
    InGameRewardType Reward = InGameRewardType::None;
    /// Which thing of that kind; the draw group for GhostRandomAll and RandomEquipItem.
    int Identity = 0;
    int Count = 0;
    InGameRewardAttribute Attribute = InGameRewardAttribute::None;

    // Looks at the kind alone, so a valid reward may still have a count of 0.
    bool IsValid() const { return Reward > InGameRewardType::None && Reward < InGameRewardType::NumValues; }
    bool IsGhost() const { return Reward == InGameRewardType::Ghost; }
    bool IsActiveItem() const { return Reward == InGameRewardType::ActiveItem; }
    bool IsHeroChar() const { return Reward == InGameRewardType::HeroChar; }
    bool IsEquipItem() const { return Reward == InGameRewardType::EquipItem; }
    bool IsCommonItem() const { return Reward == InGameRewardType::CommonItem; }
    bool IsCostumeItem() const { return Reward == InGameRewardType::HeroCostume; }
    bool IsPossession() const { return AsPossession() != PossessionType::None; }
    bool IsGhostRandomItem() const;
    bool IsRandomEquipItem() const;
    PossessionType AsPossession() const;

    bool HasAttribute(InGameRewardAttribute flag) const;
    void AddAttribute(InGameRewardAttribute flag);
    /// Keeps the attribute.
    void Clear() { *this = {.Attribute = Attribute}; }

    /// Ignores the attribute.
    bool operator==(const InGameRewardInfo& other) const {
        return Reward == other.Reward && Identity == other.Identity && Count == other.Count;
    }

    static void Describe(Fields<InGameRewardInfo>& fields);
};

}  // namespace Quondel::inline Datastructure
