#pragma once

#include "base/Fields.h"

namespace Quondel::inline Datastructure {

enum class ItemAttributeIDs {
    None,
    CriticalProbPer,
    CriticalMultiplePer,
    MaxHp,
    /// The value is the weapon whose arrow is added, the sub value that arrow's level.
    AddSpecialArrows,
    IncreaseAttackSpeed,
    IncreaseDamagePercent,
    IncreaseAttackPoint,
    NumValues,
};

void Describe(EnumTable<ItemAttributeIDs>& table);

/// A stat bonus with two values, each of which grows by its step for every level above 1. A step never lowers one.
struct ItemAttribute {
    ItemAttributeIDs Id = ItemAttributeIDs::None;
    float FloatParam = 0;
    float LevelUpAdd = 0;
    float SubParam = 0;
    float SubLevelUpAdd = 0;

    bool IsValid() const;

    float CalcAttributeToFloat(int level) const;
    float SubCalcAttributeToFloat(int level) const;
    /// These drop the fraction of the base value before adding the steps.
    int CalcAttributeToInt(int level) const;
    int SubCalcAttributeToInt(int level) const;

    /// Compares the stat and its base value only.
    bool operator==(const ItemAttribute& other) const { return Id == other.Id && FloatParam == other.FloatParam; }

    static void Describe(Fields<ItemAttribute>& fields);
};

/// How a stat grows with grade and level. A factor or step of 0 is not applied.
struct LevelUpProp {
    float GradeUpMul = 0;
    float LevelUpMul = 0;
    float LevelUpAdd = 0;
    /// Below this level the stat is 0.
    int BaseLevel = 0;
};

namespace LevelUpProperty {

float LevelUpFloat(float stat, int grade, int level, const LevelUpProp& prop);
int LevelUpInt(int stat, int grade, int level, const LevelUpProp& prop);

}  // namespace LevelUpProperty
}  // namespace Quondel::inline Datastructure
