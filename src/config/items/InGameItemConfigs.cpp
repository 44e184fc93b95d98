/*
 * Binds the tables of bonus items and common items, and builds the translation key of a common
 * item's name from its number.
 */
#include "config/items/InGameItemConfigs.h"

#include "config/ConfigContext.h"

namespace Quondel::inline Datastructure {

void InGameActiveItemConfig::Describe(Fields<InGameActiveItemConfig>& fields) {
    fields.Add("ItemNumber", &InGameActiveItemConfig::ItemUniqNumber);
    fields.Add("Attribute", &InGameActiveItemConfig::Attributes);
}

void Describe(EnumTable<ItemType>& table) {
    using enum ItemType;
    table.AddNamed<None, GhostNormalTicket, MysteryBoxKey, EtcItem>();
    // The workbook's word differs from the enumerator here, so it is given by hand instead of
    // through AddNamed.
    table.Add<EquipItemGachaTicket>("EquipItemNormalTicket");
}

// Being static, this names an item from its number alone, without finding its row; Name() goes
// through it too.
std::string InGameCommonItemConfig::NameOf(int itemNumber) {
    return Translate(TextKey::BuiltFromRow(NameKey(itemNumber)));
}

std::string InGameCommonItemConfig::NameKey(int itemNumber) {
    return Format("common/commonitem/name/{0:D2}", itemNumber);
}

void InGameCommonItemConfig::Describe(Fields<InGameCommonItemConfig>& fields) {
    fields.Add("ItemNumber", &InGameCommonItemConfig::ItemNumber);
    fields.Add("ItemType", &InGameCommonItemConfig::ItemAttr);
    fields.Add("Parameter", &InGameCommonItemConfig::Parameter);
}

}  // namespace Quondel::inline Datastructure
