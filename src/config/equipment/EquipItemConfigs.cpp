/*
 * Builds the translation keys for special arrows and weapon grades, and binds the workbook's field
 * names to the members of four row types. The name functions build their key first and then pass
 * it to Translate, so a text that is shown and a key that is checked on its own come from the same
 * format string. The first string in each Add is the outside name; it need not equal the member's
 * name, so renaming a member must leave the string alone.
 */
#include "config/equipment/EquipItemConfigs.h"

#include "config/ConfigContext.h"

namespace Quondel::inline Datastructure {

std::string SpecialArrowName(int arrowId) {
    return Translate(TextKey::BuiltFromRow(SpecialArrowNameKey(arrowId)));
}

// The number is padded to at least two digits, so arrow 7 ends in "07" and arrow 12 in "12".
std::string SpecialArrowNameKey(int arrowId) {
    return Format("specialIitem/name/{0:D2}", arrowId);
}

std::string SpecialArrowDescKey(int arrowId) {
    return Format("specialitem/attrid/{0:D2}", arrowId);
}

// The enum's numeric value goes into the key, so renumbering the grades would point them at other
// texts.
std::string EquipItemGradeKey(EquipItemGradePosition grade) {
    return Format("shooting/item/grade/{0:D2}", ToNumber(grade));
}

std::string EquipItemGradeName(EquipItemGradePosition grade) {
    return Translate(TextKey::BuiltFromRow(EquipItemGradeKey(grade)));
}

void EquipItemInfoBaseConfig::Describe(Fields<EquipItemInfoBaseConfig>& fields) {
    fields.Add("Id", &EquipItemInfoBaseConfig::Id);
    fields.Add("ArrowId", &EquipItemInfoBaseConfig::ArrowId);
    fields.Add("CharDamage", &EquipItemInfoBaseConfig::CharDamage);
    fields.Add("Grade", &EquipItemInfoBaseConfig::Grade);
    fields.Add("LevelLimit", &EquipItemInfoBaseConfig::LevelLimit);
    fields.Add("UpgradeItemCount", &EquipItemInfoBaseConfig::UpgradeItemCount);
    fields.Add("UpgradeItemId", &EquipItemInfoBaseConfig::UpgradeItemId);
}

// Three names differ from their members here: "Id" fills UniqueId, "Param" fills Parameters and
// "ItemAttributeId" fills AttributeID.
void EquipItemFightBaseConfig::Describe(Fields<EquipItemFightBaseConfig>& fields) {
    fields.Add("Id", &EquipItemFightBaseConfig::UniqueId);
    fields.Add("ArrowId", &EquipItemFightBaseConfig::ArrowId);
    fields.Add("FireInterval", &EquipItemFightBaseConfig::FireInterval);
    fields.Add("BaseDamage", &EquipItemFightBaseConfig::BaseDamage);
    fields.Add("Param", &EquipItemFightBaseConfig::Parameters);
    fields.Add("ItemAttributeId", &EquipItemFightBaseConfig::AttributeID);
}

void EquipItemLevelFightPropertyConfig::Describe(Fields<EquipItemLevelFightPropertyConfig>& fields) {
    fields.Add("ArrowId", &EquipItemLevelFightPropertyConfig::ArrowId);
    fields.Add("Level", &EquipItemLevelFightPropertyConfig::Level);
    fields.Add("BaseDamage", &EquipItemLevelFightPropertyConfig::BaseDamage);
    fields.Add("Param", &EquipItemLevelFightPropertyConfig::Parameters);
}

// A row is identified by ArrowId and Level together, and "PossessionType" says in what the
// LevelUpCost is paid.
void EquipItemLevelUpPropertyConfig::Describe(Fields<EquipItemLevelUpPropertyConfig>& fields) {
    fields.Add("ArrowId", &EquipItemLevelUpPropertyConfig::ArrowId);
    fields.Add("Level", &EquipItemLevelUpPropertyConfig::Level);
    fields.Add("PossessionType", &EquipItemLevelUpPropertyConfig::RequirePossessionType);
    fields.Add("LevelUpCost", &EquipItemLevelUpPropertyConfig::LevelUpCost);
    fields.Add("CharDamage", &EquipItemLevelUpPropertyConfig::CharDamage);
}

}  // namespace Quondel::inline Datastructure
