/*
 * Looks up what the workbook holds for a hero or a costume, from the numbers and levels in its
 * record. The records keep no result, so a changed level counts from the next call on. A costume's
 * level tables hang on group numbers in its item row, so those lookups go through Config first.
 */
#include "playerdata/records/HeroRecords.h"

#include <algorithm>

#include "playerdata/records/Workbook.h"

namespace Quondel::inline NetDatastructure {

std::shared_ptr<const HeroCharacterConfig> UserHeroCharInfo::Config() const {
    return Workbook().FindHeroConfig(UniqueNumber);
}

std::shared_ptr<const FightHeroLevelConfig> UserHeroCharInfo::LevelConfig() const {
    return Workbook().FindHeroLevelConfig(UniqueNumber, Level);
}

std::shared_ptr<const BaseArrowAdvanceLevelConfig> UserHeroCharInfo::BaseArrowAdvanceConfig() const {
    // The level alone picks the row, so heroes at the same advance level share it.
    return Workbook().FightModeConfigsManagement().GetBaseArrowAdvanceLevelConfig(ArrowAdvanceLevel);
}

int UserHeroCharInfo::AvailableEquipSlotCount() const {
    const auto isOpen = [this](int openLevel) { return Level >= openLevel; };
    // Counts the open levels reached, in whatever order they stand: with 1, 10 and 20, a hero at
    // level 12 has 2 slots.
    return static_cast<int>(std::ranges::count_if(Require(Config()).SlotOpenLevel, isOpen));
}

void UserHeroCharInfo::Describe(Fields<UserHeroCharInfo>& fields) {
    fields.Add("number", &UserHeroCharInfo::UniqueNumber);
    fields.Add("lv", &UserHeroCharInfo::Level);
    fields.Add("adv", &UserHeroCharInfo::ArrowAdvanceLevel);
    fields.Add("equips", &UserHeroCharInfo::EquipItems);
    fields.Add("costume", &UserHeroCharInfo::Costume);
}

std::shared_ptr<const HeroCostumeItemConfig> UserCostumeData::Config() const {
    return Workbook().GameItemDirector().FindCostumeItemConfig(UniqueNumber);
}

std::shared_ptr<const HeroCostumeUnlockConfig> UserCostumeData::UnlockConfig() const {
    return Workbook().GameItemDirector().FindCostumeUnlockConfig(UniqueNumber);
}

std::shared_ptr<const HeroCostumeLevelUpConfig> UserCostumeData::LevelUpConfig() const {
    return Workbook().GameItemDirector().FindCostumeLevelUpConfig(Require(Config()).LevelUpGroup, Level);
}

std::shared_ptr<const HeroCostumeAdvanceLevelUpConfig> UserCostumeData::AdvanceLevelUpConfig() const {
    const int group = Require(Config()).AdvanceLevelUpGroup;
    return Workbook().GameItemDirector().FindCostumeAdvanceLevelUpConfig(group, AdvanceLevel);
}

std::string UserCostumeData::DescText() const {
    const auto advance = AdvanceLevelUpConfig();
    // The advance row may be missing and then adds no text, whereas the item row is required.
    return Require(Config()).Desc(Level, AdvanceLevel) + (advance ? advance->AdvDesc(AdvanceLevel, 1) : "");
}

void UserCostumeData::Describe(Fields<UserCostumeData>& fields) {
    fields.Add("id", &UserCostumeData::UniqueNumber);
    // True under this key means that the costume is unlocked, not that it is locked.
    fields.Add("lock", &UserCostumeData::IsUnlocked);
    fields.Add("cond", &UserCostumeData::ConditionCount);
    fields.Add("lv", &UserCostumeData::Level);
    fields.Add("advlv", &UserCostumeData::AdvanceLevel);
}

}  // namespace Quondel::inline NetDatastructure
