/*
 * Builds the names, description texts and damage figures of ghosts and their collections, and
 * binds the fields of their rows. Texts are found through keys made from the row's own numbers, so
 * changing a number also changes which translation is shown.
 */
#include "config/ghosts/GhostConfigs.h"

#include "config/ConfigContext.h"
#include "config/equipment/AttributeText.h"

namespace Quondel::inline Datastructure {

std::string GhostConfig::Name() const {
    return Translate(TextKey::BuiltFromRow(NameKey(UniqueNumber)), "귀신이름");
}

// Padded to three digits: ghost 7 gives "shooting/ghost/007/name".
std::string GhostConfig::NameKey(int number) {
    return Format("shooting/ghost/{0:D3}/name", number);
}

void GhostConfig::Describe(Fields<GhostConfig>& fields) {
    fields.Add("UniqueNumber", &GhostConfig::UniqueNumber);
    fields.Add("ResNum", &GhostConfig::ResNumber);
    fields.Add("Group", &GhostConfig::CollectionGroup);
    fields.Add("OffsetX", &GhostConfig::OffsetX);
    fields.Add("OffsetY", &GhostConfig::OffsetY);
}

// "Damage" fills AddDamage, an amount on top of the collection's own Damage.
void GhostCollectionLevelUpConfig::Describe(Fields<GhostCollectionLevelUpConfig>& fields) {
    fields.Add("Grade", &GhostCollectionLevelUpConfig::Grade);
    fields.Add("Level", &GhostCollectionLevelUpConfig::Level);
    fields.Add("GhostCost", &GhostCollectionLevelUpConfig::GhostCost);
    fields.Add("Damage", &GhostCollectionLevelUpConfig::AddDamage);
}

// A level without a row gives 0, not the base damage. Otherwise, a Damage of 100 and an AddDamage
// of 25 give 125, and a sum too large for int stops at the limit instead of overflowing.
int GhostCollectionConfig::FindDamage(int level) const {
    const auto levelUp = FindLevelUp(level);
    return levelUp ? SaturatingAdd(Damage, levelUp->AddDamage) : 0;
}

std::string GhostCollectionConfig::AttributeKey(int group, int line) {
    return Format("collection/shooting/{0:D3}/attr/{1:D2}", group, line);
}

std::string GhostCollectionConfig::GetDescText(int level) const {
    std::string text;
    // Lines count from 1 in the order of Attributes, so reordering that list pairs attributes with
    // other texts. For group 12, the third attribute uses "collection/shooting/012/attr/03".
    for (int line = 1; const ItemAttribute& attribute : Attributes) {
        text += AttributeText(TextKey::BuiltFromRow(AttributeKey(GroupNumber, line++)), attribute, level);
    }
    return text;
}

void GhostCollectionConfig::Describe(Fields<GhostCollectionConfig>& fields) {
    fields.Add("Group", &GhostCollectionConfig::GroupNumber);
    fields.Add("Grade", &GhostCollectionConfig::Grade);
    fields.Add("Damage", &GhostCollectionConfig::Damage);
    fields.Add("Attribute", &GhostCollectionConfig::Attributes);
}

void RandomPickGhostConfig::Describe(Fields<RandomPickGhostConfig>& fields) {
    fields.Add("HeroLv", &RandomPickGhostConfig::HeroLevel);
    fields.Add("Duplicate", &RandomPickGhostConfig::IsDuplicate);
    fields.Add("Ghosts", &RandomPickGhostConfig::Ghosts);
}

}  // namespace Quondel::inline Datastructure
