/*
 * Computes how stats grow. An ItemAttribute rises by a flat step per level, by way of Levelled,
 * while LevelUpProperty applies factors for grade and level and then a step. The whole-number
 * versions of both finish in RoundDown, so they share one rounding rule.
 */
#include "config/rewards/ItemAttribute.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"

namespace Quondel::inline Datastructure {
namespace {

/// Rounds down, but forgives a sum of floats that falls just short of a whole number.
int RoundDown(float value) {
    // A sum of 2.995 becomes 3.005 and gives 3, while 2.98 gives 2.
    return Saturate<int>(std::floor(value + 0.01f));
}

float Levelled(float base, float step, int level) {
    // Level 1 or lower, or a step of 0 or less, gives the base unchanged.
    return level > 1 && step > 0 ? base + step * static_cast<float>(level - 1) : base;
}

int LevelledInt(float base, float step, int level) {
    // Base 2.5 with step 0.5 at level 4 gives 2 + 1.5 = 3.5, so 3; the float version gives 4.
    return RoundDown(Levelled(std::floor(base), step, level));
}

}  // namespace

void Describe(EnumTable<ItemAttributeIDs>& table) {
    using enum ItemAttributeIDs;
    table.AddNamed<None, CriticalProbPer, CriticalMultiplePer, MaxHp, IncreaseAttackSpeed, IncreaseDamagePercent,
                   IncreaseAttackPoint>();
    table.Add<AddSpecialArrows>("AddSpecialArrow");
}

bool ItemAttribute::IsValid() const {
    // A bonus that starts at 0 still counts if it grows with level; the sub values play no part.
    return Id > ItemAttributeIDs::None && Id < ItemAttributeIDs::NumValues && (FloatParam > 0 || LevelUpAdd > 0);
}

float ItemAttribute::CalcAttributeToFloat(int level) const {
    return Levelled(FloatParam, LevelUpAdd, level);
}

float ItemAttribute::SubCalcAttributeToFloat(int level) const {
    return Levelled(SubParam, SubLevelUpAdd, level);
}

int ItemAttribute::CalcAttributeToInt(int level) const {
    return LevelledInt(FloatParam, LevelUpAdd, level);
}

int ItemAttribute::SubCalcAttributeToInt(int level) const {
    return LevelledInt(SubParam, SubLevelUpAdd, level);
}

void ItemAttribute::Describe(Fields<ItemAttribute>& fields) {
    fields.Add("Id", &ItemAttribute::Id);
    fields.Add("Param", &ItemAttribute::FloatParam);
    fields.Add("LevelUpAdd", &ItemAttribute::LevelUpAdd);
    fields.Add("SubParam", &ItemAttribute::SubParam);
    fields.Add("SubLevelUpAdd", &ItemAttribute::SubLevelUpAdd);
}

float LevelUpProperty::LevelUpFloat(float stat, int grade, int level, const LevelUpProp& prop) {
    const auto levelsGained = static_cast<float>(std::max(level, 1) - std::max(prop.BaseLevel, 1));
    if (levelsGained < 0) return 0;
    // The grade factor compounds, while the level step adds up. With stat 10, GradeUpMul 2,
    // LevelUpAdd 5, and LevelUpMul and BaseLevel 0, grade 3 at level 4 gives 10 * 4 + 5 * 3 = 55.
    if (prop.GradeUpMul > 0) stat *= std::pow(prop.GradeUpMul, static_cast<float>(std::max(grade, 1) - 1));
    if (prop.LevelUpMul > 0) stat *= prop.LevelUpMul * levelsGained;
    if (prop.LevelUpAdd > 0) stat += prop.LevelUpAdd * levelsGained;
    return stat;
}

int LevelUpProperty::LevelUpInt(int stat, int grade, int level, const LevelUpProp& prop) {
    return RoundDown(LevelUpFloat(static_cast<float>(stat), grade, level, prop));
}

}  // namespace Quondel::inline Datastructure
