/*
 * Makes the texts of costumes and binds the columns of their item, unlock, level and awakening
 * tables. A full description has two parts: Desc lists the costume's own bonuses, and AdvDesc of
 * an awakening row adds the one bonus of that row. Both take the same pair of levels, and Desc
 * uses advLevel only to decide whether its lines must leave room for the second part.
 */
#include "config/hero/HeroCostumeConfigs.h"

#include "config/ConfigContext.h"
#include "config/equipment/AttributeText.h"
#include "config/equipment/EquipItemConfigs.h"

namespace Quondel::inline Datastructure {

std::string HeroCostumeItemConfig::Name() const {
    return Translate(TextKey::BuiltFromRow(NameKey(Index)));
}

// The number is padded to three digits: costume 7 has the key "costume/name/007".
std::string HeroCostumeItemConfig::NameKey(int index) {
    return Format("costume/name/{0:D3}", index);
}

// Feat kinds and costume indexes share this one set of keys, so an event costume's Index must
// differ from the number of every feat kind in use.
std::string HeroCostumeItemConfig::ConditionKey(int number) {
    return Format("costume/condition/{0:D3}", number);
}

std::string HeroCostumeItemConfig::GradeString() const {
    return EquipItemGradeName(Grade);
}

std::string HeroCostumeItemConfig::Desc(int level, int advLevel) const {
    std::string text;
    // With lines a and b, an advLevel of 2 gives a, break, b, break, so the awakening text starts
    // on a new line. At 0 the lines are joined as AttributeLines returns them, with nothing added.
    for (const std::string& line : AttributeLines(Attributes, level)) text += advLevel != 0 ? line + '\n' : line;
    return text;
}

void HeroCostumeItemConfig::Describe(Fields<HeroCostumeItemConfig>& fields) {
    fields.Add("Index", &HeroCostumeItemConfig::Index);
    fields.Add("AvailableTime", &HeroCostumeItemConfig::AvailableTime);
    fields.Add("Default", &HeroCostumeItemConfig::DefaultCostume);
    fields.Add("HeroId", &HeroCostumeItemConfig::HeroId);
    fields.Add("SkinName", &HeroCostumeItemConfig::SkinName);
    fields.Add("LevelUpGroup", &HeroCostumeItemConfig::LevelUpGroup);
    fields.Add("AdvLevelUpGroup", &HeroCostumeItemConfig::AdvanceLevelUpGroup);
    fields.Add("Attribute", &HeroCostumeItemConfig::Attributes);
    fields.Add("Grade", &HeroCostumeItemConfig::Grade);
    fields.Add("ShowTime", &HeroCostumeItemConfig::ShowTime);
    fields.Add("SellingTime", &HeroCostumeItemConfig::SellingTime);
    fields.Add("ShopProductNumber", &HeroCostumeItemConfig::ShopProductNumber);
    fields.Add("EffectName", &HeroCostumeItemConfig::EffectObjectName);
}

void HeroCostumeUnlockConfig::Describe(Fields<HeroCostumeUnlockConfig>& fields) {
    fields.Add("Index", &HeroCostumeUnlockConfig::Index);
    fields.Add("UnlockCondition", &HeroCostumeUnlockConfig::UnLockConditionType);
    fields.Add("UnlockAmount", &HeroCostumeUnlockConfig::UnlockAmount);
}

void HeroCostumeLevelUpConfig::Describe(Fields<HeroCostumeLevelUpConfig>& fields) {
    fields.Add("Group", &HeroCostumeLevelUpConfig::Group);
    fields.Add("Level", &HeroCostumeLevelUpConfig::Level);
    fields.Add("PossessionType", &HeroCostumeLevelUpConfig::RequirePossession);
    fields.Add("LevelUpCost", &HeroCostumeLevelUpConfig::LevelUpCost);
}

std::string HeroCostumeAdvanceLevelUpConfig::AdvanceKey(ItemAttributeIDs attribute) {
    return Format("costume/advattr/{0:D3}", ToNumber(attribute));
}

std::string HeroCostumeAdvanceLevelUpConfig::AdvDesc(int level, int advLevel) const {
    // The costume's level serves only as this gate; it has no part in the bonus shown.
    if (level <= 0 || advLevel <= 0) return {};
    const std::string name = AdvanceKey(ItemAttributeID);
    const TextKey key = TextKey::BuiltFromRow(name);
    // Only the special arrow's text follows advLevel: at advLevel 3 it is made for level 3, while
    // another attribute is still made for level 1. For those the amount comes from this row's
    // Param, so the caller must pick the row that belongs to advLevel.
    return AttributeText(key, Attribute(), ItemAttributeID == ItemAttributeIDs::AddSpecialArrows ? advLevel : 1);
}

void HeroCostumeAdvanceLevelUpConfig::Describe(Fields<HeroCostumeAdvanceLevelUpConfig>& fields) {
    fields.Add("Group", &HeroCostumeAdvanceLevelUpConfig::Group);
    fields.Add("Level", &HeroCostumeAdvanceLevelUpConfig::Level);
    fields.Add("VisualPhase", &HeroCostumeAdvanceLevelUpConfig::VisualPhase);
    fields.Add("Percent", &HeroCostumeAdvanceLevelUpConfig::SuccessPercent);
    // AttributeId and Param are read as separate columns, and Attribute() joins them into an
    // ItemAttribute on each call.
    fields.Add("AttributeId", &HeroCostumeAdvanceLevelUpConfig::ItemAttributeID);
    fields.Add("Param", &HeroCostumeAdvanceLevelUpConfig::Param);
    fields.Add("Cost", &HeroCostumeAdvanceLevelUpConfig::LevelUpCost);
}

}  // namespace Quondel::inline Datastructure
