/*
 * Words item bonuses as translated text. Most show their value at the given level, but for special
 * arrows that value is a weapon number, which is looked up in the current game data to get the
 * fire interval.
 */
#include "config/equipment/AttributeText.h"

#include "base/Log.h"
#include "config/ConfigContext.h"
#include "config/workbook/GameConfigLookups.h"

namespace Quondel::inline Datastructure {

std::shared_ptr<const EquipItemFightBaseConfig> FindAttributeWeapon(int weaponId) {
    const GameConfigLookups* data = ConfigContext::Current().GameData();
    // Without game data the weapon counts as missing and logs the same error.
    auto weapon = data ? data->GameItemDirector().TryFindEquipItemFightBaseConfig(weaponId) : nullptr;
    if (!weapon) Log::Error("A bonus names weapon {0}, which EquipItemFightConfig lacks", weaponId);
    return weapon;
}

std::string AttributeText(TextKey key, const ItemAttribute& attribute, int level) {
    if (attribute.Id != ItemAttributeIDs::AddSpecialArrows)
        return TranslateFormat(key, attribute.CalcAttributeToFloat(level));

    const auto weapon = FindAttributeWeapon(attribute.CalcAttributeToInt(level));
    // The translation's placeholders must expect the interval first and the sub value second.
    return weapon ? TranslateFormat(key, weapon->FireInterval, attribute.SubCalcAttributeToInt(level)) : "";
}

std::string AttributeKey(ItemAttributeIDs attribute) {
    // Pads to three digits: attribute 7 gives costume/attr/007.
    return Format("costume/attr/{0:D3}", ToNumber(attribute));
}

std::vector<std::string> AttributeLines(const std::vector<ItemAttribute>& attributes, int level) {
    std::vector<std::string> lines;
    for (const ItemAttribute& attribute : attributes) {
        std::string line = AttributeText(TextKey::BuiltFromRow(AttributeKey(attribute.Id)), attribute, level);
        // Dropped lines leave no gap, so positions here need not match those in attributes.
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace Quondel::inline Datastructure
