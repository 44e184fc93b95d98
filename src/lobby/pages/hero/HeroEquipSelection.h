#pragma once

#include "playerdata/records/UserEquipItemData.h"

namespace Quondel {

/// What a weapon dialog asks of the hero page: the page owns the slots and the choice of one.
class HeroEquipSelection {
public:
    using Weapon = std::shared_ptr<const UserEquipItemData>;

    /// Enters the choice of a slot for `weapon` (equipping at once when a slot is free), or leaves it.
    virtual void OnChangeStateItemEquip(bool value, Weapon weapon) = 0;
    virtual void OnExecuteUnEquipItem(int slot) = 0;

protected:
    ~HeroEquipSelection() = default;
};

}  // namespace Quondel
