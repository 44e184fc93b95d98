#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Fields.h"
#include "base/Int2.h"
#include "config/hero/HeroCharacterConfig.h"
#include "config/hero/HeroCostumeConfigs.h"

namespace Quondel::inline NetDatastructure {

/// A hero that the player owns, and what it wears.
struct UserHeroCharInfo {
    int UniqueNumber = 0;
    int Level = 0;
    int ArrowAdvanceLevel = 0;
    /// X is the slot, Y the Id of the weapon in it, or 0.
    std::vector<Int2> EquipItems;
    /// 0 for none.
    int Costume = 0;

    int Key() const { return UniqueNumber; }
    std::shared_ptr<const HeroCharacterConfig> Config() const;
    std::shared_ptr<const FightHeroLevelConfig> LevelConfig() const;
    std::shared_ptr<const BaseArrowAdvanceLevelConfig> BaseArrowAdvanceConfig() const;
    /// How many weapon slots its level has opened.
    int AvailableEquipSlotCount() const;

    static void Describe(Fields<UserHeroCharInfo>& fields);
};

/// The player's progress with one costume, owned or not.
struct UserCostumeData {
    int UniqueNumber = 0;
    bool IsUnlocked = false;
    /// Progress towards the feat that unlocks it.
    int ConditionCount = 0;
    int Level = 0;
    int AdvanceLevel = 0;

    int Key() const { return UniqueNumber; }
    bool IsActivated() const { return IsUnlocked && Level >= 0; }
    std::shared_ptr<const HeroCostumeItemConfig> Config() const;
    std::shared_ptr<const HeroCostumeUnlockConfig> UnlockConfig() const;
    std::shared_ptr<const HeroCostumeLevelUpConfig> LevelUpConfig() const;
    std::shared_ptr<const HeroCostumeAdvanceLevelUpConfig> AdvanceLevelUpConfig() const;
    std::string DescText() const;

    static void Describe(Fields<UserCostumeData>& fields);
};

}  // namespace Quondel::inline NetDatastructure
