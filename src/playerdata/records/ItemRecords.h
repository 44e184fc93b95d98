#pragma once

#include <memory>

#include "base/DateTime.h"
#include "base/Fields.h"
#include "config/hero/FightInstantConfigs.h"
#include "config/items/InGameItemConfigs.h"

namespace Quondel::inline NetDatastructure {

/// A stock of tickets, keys or tokens. It leaves the saved game with the last of them.
struct UserCommonItemInfo {
    int ItemNumber = 0;
    int Count = 0;

    int Key() const { return ItemNumber; }
    std::shared_ptr<const InGameCommonItemConfig> Config() const;

    static void Describe(Fields<UserCommonItemInfo>& fields);
};

/// The same for an active item.
struct UserActiveItemInfo {
    int ItemUniqNumber = 0;
    int Count = 0;

    int Key() const { return ItemUniqNumber; }
    std::shared_ptr<const InGameActiveItemConfig> Config() const;

    static void Describe(Fields<UserActiveItemInfo>& fields);
};

/// The state of one fight buff.
struct UserFightInstantBuffInfo {
    int Id = 0;
    /// When it runs out, unless it is paid for.
    DateTime Time;
    bool IsPaid = false;

    int Key() const { return Id; }
    bool IsActivated() const;
    std::shared_ptr<const FightInstantBuffConfig> Config() const;

    static void Describe(Fields<UserFightInstantBuffInfo>& fields);
};

}  // namespace Quondel::inline NetDatastructure
