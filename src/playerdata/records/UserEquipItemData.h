#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Fields.h"
#include "base/Int2.h"
#include "base/OrderedMap.h"
#include "config/equipment/EquipItemConfigs.h"

namespace Quondel::inline NetDatastructure {

/// The player's copies of one weapon. What is worked out from a missing row raises NullReference.
struct UserEquipItemData {
    /// Its number in the saved game, which is what a hero's slot holds.
    int Id = 0;
    /// Its number in the workbook.
    int ItemUniqueId = 0;
    int Level = 0;
    int Count = 0;

    int Key() const { return Id; }
    std::shared_ptr<const EquipItemInfoBaseConfig> BaseConfig() const;
    std::shared_ptr<const EquipItemFightBaseConfig> FightBaseConfig() const;
    std::shared_ptr<const EquipItemLevelUpPropertyConfig> LevelConfig() const;
    std::shared_ptr<const EquipItemLevelFightPropertyConfig> FightLevelPropertyConfig() const;

    /// Where the active hero wears it; -1 for nowhere.
    int Slot() const;
    /// The same among pairs of a slot and the id worn there, for one who looks up many weapons.
    int SlotAmong(std::span<const Int2> worn) const;
    int CharDamage() const;
    float BaseDamage() const;
    /// None when the weapon and its level list different numbers of them.
    std::optional<std::vector<float>> Parameters() const;
    /// What its levels cost, which going back to level 1 returns.
    OrderedMap<PossessionType, int> LevelDownGetPossessions() const;
    std::string GetDescText() const;

    static void Describe(Fields<UserEquipItemData>& fields);
};

}  // namespace Quondel::inline NetDatastructure
