#pragma once

#include <string>
#include <vector>

#include "base/Fields.h"
#include "config/rewards/ItemAttribute.h"

namespace Quondel::inline Datastructure {

/// An item that gives stat bonuses while the player has it.
struct InGameActiveItemConfig {
    int ItemUniqNumber = 0;
    std::vector<ItemAttribute> Attributes;

    int Key() const { return ItemUniqNumber; }

    static void Describe(Fields<InGameActiveItemConfig>& fields);
};

/// What using a common item does. Value 3 is reserved.
enum class ItemType { None, EquipItemGachaTicket, GhostNormalTicket, MysteryBoxKey = 4, EtcItem };

void Describe(EnumTable<ItemType>& table);

/// An item of the inventory.
struct InGameCommonItemConfig {
    int ItemNumber = 0;
    ItemType ItemAttr = ItemType::None;
    /// For a draw ticket, the number of its draw group.
    std::string Parameter;

    int Key() const { return ItemNumber; }
    std::string Name() const { return NameOf(ItemNumber); }
    static std::string NameOf(int itemNumber);
    /// The key of its translation, which the content check looks up for every row.
    static std::string NameKey(int itemNumber);

    static void Describe(Fields<InGameCommonItemConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
