/*
 * Makes the display text of timed buffs and of bonuses picked during a fight, and binds the
 * columns of their tables to fields. An ordinary bonus is translated through a key built from its
 * attribute number. AddSpecialArrows takes another path: its FloatParam leads to a weapon, and
 * that weapon's ArrowId gives the arrow's name. FmtDesc also needs the item tables of the current
 * ConfigContext, to check that the arrow has the level it is about to show.
 */
#include "config/hero/FightInstantConfigs.h"

#include <algorithm>
#include <iterator>

#include "base/Log.h"
#include "base/Text.h"
#include "config/ConfigContext.h"
#include "config/equipment/AttributeText.h"
#include "config/workbook/GameConfigLookups.h"

namespace Quondel::inline Datastructure {

// Each bonus ends its line unless the first bonus equal to it is the last of the list: a list that repeats its last
// bonus earlier ends on a line break too. A bonus whose text cannot be made is left out.
std::string FightInstantBuffConfig::Desc(int level) const {
    std::string text;
    for (const ItemAttribute& attribute : Attributes) {
        const std::string piece = AttributeText(TextKey::BuiltFromRow(AttributeKey(attribute.Id)), attribute, level);
        if (piece.empty()) continue;
        text += piece;
        // With bonuses A and B the text is A, a break, B. If B makes no text, the break after A
        // stays, because the test looks at the position in Attributes and not at what was written.
        const auto first = std::ranges::find(Attributes, attribute);
        if (first != std::prev(Attributes.end())) text += '\n';
    }
    return text;
}

void FightInstantBuffConfig::Describe(Fields<FightInstantBuffConfig>& fields) {
    fields.Add("Index", &FightInstantBuffConfig::Id);
    fields.Add("BuffTime", &FightInstantBuffConfig::BuffTime);
    fields.Add("Attribute", &FightInstantBuffConfig::Attributes);
}

// None passes the range test, so it is Level that rejects a default-built info. BuildPropertyInfo
// copies Level from its row, so a row of level 0 gives an invalid info too.
bool FightInstantHeroPropertyInfo::IsValid() const {
    return Attribute.Id >= ItemAttributeIDs::None && Attribute.Id < ItemAttributeIDs::NumValues && Level > 0;
}

std::string FightInstantHeroPropertyInfo::Name() const {
    if (Attribute.Id != ItemAttributeIDs::AddSpecialArrows) {
        return Translate(TextKey::BuiltFromRow(NameKey(Attribute.Id)));
    }
    // For this attribute FloatParam is a number to look up, not an amount, hence the conversion to
    // int.
    const auto weapon = FindAttributeWeapon(Saturate<int>(Attribute.FloatParam));
    return weapon ? SpecialArrowName(weapon->ArrowId) : "";
}

std::string FightInstantHeroPropertyInfo::NameKey(ItemAttributeIDs attribute) {
    return Format("instantheroproperty/{0:D2}/name", ToNumber(attribute));
}

std::string FightInstantHeroPropertyInfo::DescKey(ItemAttributeIDs attribute) {
    return Format("instantheroproperty/{0:D2}/desc", ToNumber(attribute));
}

std::string FightInstantHeroPropertyInfo::FmtDesc() const {
    const std::string name = DescKey(Attribute.Id);
    const TextKey key = TextKey::BuiltFromRow(name);
    if (Attribute.Id != ItemAttributeIDs::AddSpecialArrows) return AttributeText(key, Attribute, Level);

    const auto weapon = FindAttributeWeapon(Saturate<int>(Attribute.FloatParam));
    if (!weapon) return {};
    const int arrowLevel = Saturate<int>(Attribute.SubCalcAttributeToFloat(Level));
    const FightEquipItemConfigDirector& weapons = ConfigContext::Current().GameData()->GameItemDirector();
    // Only the existence of the level's row matters here; the text itself uses nothing from it.
    if (!weapons.TryGetEquipItemLevelUpPropertyConfigs(weapon->ArrowId, arrowLevel)) {
        Log::Error("A bonus names level {0} of arrow {1}, which has no row", arrowLevel, weapon->ArrowId);
        return {};
    }
    // The translation receives the level as its first argument and the arrow's name as its second,
    // so swapping them breaks every language's text.
    return TranslateFormat(key, arrowLevel, SpecialArrowName(weapon->ArrowId));
}

void FightNormalInstantPropertyConfig::Describe(Fields<FightNormalInstantPropertyConfig>& fields) {
    fields.Add("Group", &FightNormalInstantPropertyConfig::Group);
    fields.Add("Level", &FightNormalInstantPropertyConfig::Level);
    fields.Add("Attribute", &FightNormalInstantPropertyConfig::Attribute);
    fields.Add("Percent", &FightNormalInstantPropertyConfig::ProbPercent);
}

}  // namespace Quondel::inline Datastructure
