/*
 * Answers questions about a hero's levels from LevelConfigs, and binds the columns of the hero,
 * level and reforging tables. LevelConfigs is not a column: it is linked after the workbook is
 * read, and until then, or for a hero without a level table, the filtered lists are empty and the
 * count is 0.
 */
#include "config/hero/HeroCharacterConfig.h"

#include "config/ConfigContext.h"

namespace Quondel::inline Datastructure {

void Describe(EnumTable<FightHeroLevelConfig::LevelupDisplay>& table) {
    using enum FightHeroLevelConfig::LevelupDisplay;
    // The enumerators' own names are the words of the table, so renaming one changes what the
    // workbook must contain.
    table.AddNamed<Damage, BulletLv>();
}

void FightHeroLevelConfig::Describe(Fields<FightHeroLevelConfig>& fields) {
    fields.Add("Level", &FightHeroLevelConfig::Level);
    fields.Add("Display", &FightHeroLevelConfig::Display);
    fields.Add("DisplayLevel", &FightHeroLevelConfig::DisplayLevel);
    // Several columns differ from their fields, such as Grade for Position and Damage for
    // HitDamage. The string belongs to the workbook; the member can be renamed freely.
    fields.Add("Grade", &FightHeroLevelConfig::Position);
    fields.Add("Damage", &FightHeroLevelConfig::HitDamage);
    fields.Add("BulletLv", &FightHeroLevelConfig::BulletLevel);
    fields.Add("Cost", &FightHeroLevelConfig::Cost);
    fields.Add("Possession", &FightHeroLevelConfig::Possession);
    fields.Add("Speed", &FightHeroLevelConfig::BulletSpeed);
}

void BaseArrowAdvanceLevelConfig::Describe(Fields<BaseArrowAdvanceLevelConfig>& fields) {
    fields.Add("Level", &BaseArrowAdvanceLevelConfig::Level);
    fields.Add("Price", &BaseArrowAdvanceLevelConfig::LevelUpCost);
    fields.Add("CharDamage", &BaseArrowAdvanceLevelConfig::CharDamage);
    fields.Add("VisualPhase", &BaseArrowAdvanceLevelConfig::VisualPhase);
    fields.Add("SuccessPercent", &BaseArrowAdvanceLevelConfig::SuccessPercent);
}

std::string HeroCharacterConfig::Name() const {
    return Translate(TextKey::BuiltFromRow(NameKey(HeroNumber())));
}

std::string HeroCharacterConfig::NameKey(int hero) {
    return Format("hero/{0:D2}/name", hero);
}

// Unlike the filters below, this also accepts level 0, which is how the starting damage is
// reached.
std::shared_ptr<const FightHeroLevelConfig> HeroCharacterConfig::FindLevelConfig(int level) const {
    return FindRow(LevelConfigs, &FightHeroLevelConfig::Level, level);
}

Rows<const FightHeroLevelConfig> HeroCharacterConfig::GetLevelConfigs(GradePosition grade) const {
    // Level 0 has a grade as well and would be counted in it without the first test. With levels
    // 0, 1 and 2 all in grade C, the result has two rows and GetMaxLevelCount gives 2.
    return FilterRows(LevelConfigs, [&](const auto& row) { return row.Level > 0 && row.Position == grade; });
}

// A plain int picks this overload, since C++ does not turn an int into an enum by itself. A grade
// held as a number must be made a GradePosition first.
Rows<const FightHeroLevelConfig> HeroCharacterConfig::GetLevelConfigs(int bulletLevel) const {
    return FilterRows(LevelConfigs, [&](const auto& row) { return row.Level > 0 && row.BulletLevel == bulletLevel; });
}

int HeroCharacterConfig::GetMaxLevelCount(GradePosition grade) const {
    return static_cast<int>(GetLevelConfigs(grade).size());
}

void HeroCharacterConfig::Describe(Fields<HeroCharacterConfig>& fields) {
    fields.Add("Hero", &HeroCharacterConfig::HeroID);
    fields.Add("CriticalProbPer", &HeroCharacterConfig::CriticalProbPer);
    fields.Add("CriticalMultiplePer", &HeroCharacterConfig::CriticalMultiplePer);
    fields.Add("BaseShotCoolTime", &HeroCharacterConfig::BaseShotCoolTime);
    fields.Add("BaseHP", &HeroCharacterConfig::BaseHP);
    fields.Add("SlotOpenLevel", &HeroCharacterConfig::SlotOpenLevel);
}

}  // namespace Quondel::inline Datastructure
