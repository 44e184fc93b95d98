#pragma once

#include <string>
#include <vector>

#include "config/GameEnums.h"
#include "config/rewards/ItemAttribute.h"

namespace Quondel::inline Datastructure {

std::string SpecialArrowName(int arrowId);
std::string EquipItemGradeName(EquipItemGradePosition grade);
// The keys of the weapons' texts, which the content check looks up for every row.
std::string SpecialArrowNameKey(int arrowId);
std::string SpecialArrowDescKey(int arrowId);
std::string EquipItemGradeKey(EquipItemGradePosition grade);

/// A weapon as the player owns it: one kind of special arrow at one grade.
struct EquipItemInfoBaseConfig {
    int Id = 0;
    int ArrowId = 0;
    /// Added to the hero's damage, whether the weapon is worn or not.
    int CharDamage = 0;
    EquipItemGradePosition Grade{};
    int LevelLimit = 0;
    /// How many copies compose into the weapon UpgradeItemId; there is none when that is 0 or less.
    int UpgradeItemCount = 0;
    int UpgradeItemId = 0;

    int Key() const { return Id; }
    std::string Name() const { return SpecialArrowName(ArrowId); }
    std::string GradeString() const { return EquipItemGradeName(Grade); }

    static void Describe(Fields<EquipItemInfoBaseConfig>& fields);
};

/// How the weapon of the same id fights.
struct EquipItemFightBaseConfig {
    int UniqueId = 0;
    int ArrowId = 0;
    /// The ordinary shots between two of its arrows.
    int FireInterval = 0;
    /// In percent of the hero's damage.
    float BaseDamage = 0;
    /// Their meaning depends on the kind of arrow.
    std::vector<float> Parameters;
    ItemAttributeIDs AttributeID = ItemAttributeIDs::None;

    static void Describe(Fields<EquipItemFightBaseConfig>& fields);
};

/// What a level adds to the fight numbers of every weapon of one arrow.
struct EquipItemLevelFightPropertyConfig {
    int ArrowId = 0;
    int Level = 0;
    float BaseDamage = 0;
    std::vector<float> Parameters;

    static void Describe(Fields<EquipItemLevelFightPropertyConfig>& fields);
};

/// The price of raising a weapon from a level, and what that level adds to the hero's damage.
struct EquipItemLevelUpPropertyConfig {
    int ArrowId = 0;
    int Level = 0;
    PossessionType RequirePossessionType = PossessionType::None;
    int LevelUpCost = 0;
    int CharDamage = 0;

    static void Describe(Fields<EquipItemLevelUpPropertyConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
