/*
 * Answers lookups and random draws over the weapon and costume tables. OnAfterParsing runs after
 * the tables are filled and builds the indexes; the lookups that go through weapons_,
 * arrowLevels_, arrowLevelUps_, costumeLevelUps_ and costumeAdvances_ find nothing before that.
 * The FindRow lookups and the plain random picks read the tables themselves and need no index. The
 * methods are const, yet a draw by percent also changes the guarantee counter, which lives in
 * ConfigContext and not in this class.
 */
#include "config/equipment/FightEquipItemConfigDirector.h"

#include "base/Log.h"

namespace Quondel::inline Datastructure {

// Searches by UniqueId, the same number that identifies the weapon's row in the info table.
std::shared_ptr<const EquipItemFightBaseConfig> FightEquipItemConfigDirector::TryFindEquipItemFightBaseConfig(
    int id) const {
    return FindRow(FightEquipItemBaseConfigs, &EquipItemFightBaseConfig::UniqueId, id);
}

std::shared_ptr<const EquipItemInfoBaseConfig> FightEquipItemConfigDirector::TryGetEquipItemInfoBaseConfig(
    int id) const {
    return weapons_.GetValue(id);
}

std::shared_ptr<const EquipItemLevelFightPropertyConfig>
FightEquipItemConfigDirector::TryGetEquipItemLevelFightPropertyConfigs(int arrowId, int level) const {
    return arrowLevels_.Find(arrowId, level);
}

std::shared_ptr<const EquipItemLevelUpPropertyConfig>
FightEquipItemConfigDirector::TryGetEquipItemLevelUpPropertyConfigs(int arrowId, int level) const {
    return arrowLevelUps_.Find(arrowId, level);
}

// The id is matched through the base type's member, GachaGuaranteeConfig::Id, which the weapon
// guarantee rows inherit.
std::shared_ptr<const EquipItemGachaGuaranteeConfig> FightEquipItemConfigDirector::GetEquipItemGachaGuaranteeConfig(
    int id) const {
    return FindRow(EquipItemGachaGuaranteeConfigs, &GachaGuaranteeConfig::Id, id);
}

std::shared_ptr<const EquipItemFightBaseConfig> FightEquipItemConfigDirector::PickupRandomItem() const {
    return PX::UTIL::PickRandom(FightEquipItemBaseConfigs);
}

// The rows are narrowed to exactly this grade before the pick, so a neighbouring grade is never
// used instead.
std::shared_ptr<const EquipItemInfoBaseConfig> FightEquipItemConfigDirector::PickupRandomItem(
    EquipItemGradePosition grade) const {
    return PX::UTIL::PickRandom(FilterRows(EquipItemInfoBaseConfigs, &EquipItemInfoBaseConfig::Grade, grade));
}

// DrawGacha gives a weapon id and, possibly, a guarantee row. Only a guarantee together with id 0
// leads to a random weapon of the guaranteed grade. An id of 12 returns weapon 12 even if a
// guarantee row came with it, and id 0 without a guarantee goes through the ordinary lookup.
std::shared_ptr<const EquipItemInfoBaseConfig> FightEquipItemConfigDirector::PickupRandomItemByPercent(
    int group) const {
    const auto [id, guarantee] =
        DrawGacha(group, EquipItemGachaConfigs, EquipItemGachaGuaranteeConfigs, &ConfigContext::EquipItemGuarantee);
    return guarantee && id == 0 ? PickupRandomItem(guarantee->Grade) : TryGetEquipItemInfoBaseConfig(id);
}

std::shared_ptr<const HeroCostumeItemConfig> FightEquipItemConfigDirector::FindCostumeItemConfig(int index) const {
    return FindRow(HeroCostumeItemConfigs, &HeroCostumeItemConfig::Index, index);
}

// The first match in table order wins, so if a hero has two costumes marked as default, the
// earlier row is returned. HeroId is compared as a number because callers pass the hero as an int.
std::shared_ptr<const HeroCostumeItemConfig> FightEquipItemConfigDirector::FindDefaultCostumeConfig(int hero) const {
    for (const auto& costume : HeroCostumeItemConfigs) {
        if (costume->DefaultCostume && ToNumber(costume->HeroId) == hero) return costume;
    }
    return nullptr;
}

std::shared_ptr<const HeroCostumeUnlockConfig> FightEquipItemConfigDirector::FindCostumeUnlockConfig(int index) const {
    return FindRow(HeroCostumeUnLockConfigs, &HeroCostumeUnlockConfig::Index, index);
}

std::shared_ptr<const HeroCostumeLevelUpConfig> FightEquipItemConfigDirector::FindCostumeLevelUpConfig(
    int group, int level) const {
    return costumeLevelUps_.Find(group, level);
}

std::shared_ptr<const HeroCostumeAdvanceLevelUpConfig> FightEquipItemConfigDirector::FindCostumeAdvanceLevelUpConfig(
    int group, int level) const {
    return costumeAdvances_.Find(group, level);
}

// Turns the parsed rows into the indexes that the lookups use. The indexes hold the same row
// objects as the tables, not separate data to keep in step.
void FightEquipItemConfigDirector::OnAfterParsing(GameConfigs&) {
    weapons_.Create(EquipItemInfoBaseConfigs);
    for (const auto& row : EquipItemFightPropertyConfigs) arrowLevels_.TryAdd(row->ArrowId, row->Level, row);
    for (const auto& row : EquipItemLevelUpPropertyConfigs) arrowLevelUps_.TryAdd(row->ArrowId, row->Level, row);

    for (const auto& row : HeroCostumeLevelUpConfigs) {
        // TryAdd refuses a group and level that are already taken. The repeat is logged and
        // loading goes on, so one bad costume row does not stop the other tables from being used.
        if (!costumeLevelUps_.TryAdd(row->Group, row->Level, row)) {
            Log::Error("Hero Costume Level Up Config Duplicate Level Exists.");
        }
    }
    for (const auto& row : HeroCostumeAdvanceLevelUpConfigs) {
        if (!costumeAdvances_.TryAdd(row->Group, row->Level, row)) {
            Log::Error("Hero Costume Advance Level Up Config Duplicate Level Exists.");
        }
    }
}

// The strings follow the row types more closely than the member names do:
// "EquipItemLevelFightPropertyConfig", for example, fills EquipItemFightPropertyConfigs. Check the
// row type of the member before changing a pair.
void FightEquipItemConfigDirector::Describe(Fields<FightEquipItemConfigDirector>& fields) {
    fields.Add("EquipItemFightConfig", &FightEquipItemConfigDirector::FightEquipItemBaseConfigs);
    fields.Add("EquipItemInfoBaseConfig", &FightEquipItemConfigDirector::EquipItemInfoBaseConfigs);
    fields.Add("EquipItemLevelFightPropertyConfig", &FightEquipItemConfigDirector::EquipItemFightPropertyConfigs);
    fields.Add("EquipItemLevelUpPropertyConfig", &FightEquipItemConfigDirector::EquipItemLevelUpPropertyConfigs);
    fields.Add("EquipItemGachaConfig", &FightEquipItemConfigDirector::EquipItemGachaConfigs);
    fields.Add("EquipItemGuaranteeConfig", &FightEquipItemConfigDirector::EquipItemGachaGuaranteeConfigs);
    fields.Add("HeroCostumeItemConfig", &FightEquipItemConfigDirector::HeroCostumeItemConfigs);
    fields.Add("HeroCostumeLevelUpConfig", &FightEquipItemConfigDirector::HeroCostumeLevelUpConfigs);
    fields.Add("HeroCostumeAdvanceLevelUpConfig", &FightEquipItemConfigDirector::HeroCostumeAdvanceLevelUpConfigs);
    fields.Add("HeroCostumeUnlockConfig", &FightEquipItemConfigDirector::HeroCostumeUnLockConfigs);
}

}  // namespace Quondel::inline Datastructure
