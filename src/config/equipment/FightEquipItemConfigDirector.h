/*
 * Holds the weapon and costume tables as public row lists, with private indexes over some of them.
 * Describe names the table that fills each list, OnAfterParsing then builds the indexes, and only
 * after that can all lookups be used. Rows are handed out as pointers to const, so callers share
 * them and cannot change them. Adding a row to a list after parsing does not add it to the
 * matching index.
 */
#pragma once

#include <memory>

#include "config/draws/Gacha.h"
#include "config/equipment/EquipItemConfigs.h"
#include "config/hero/HeroCostumeConfigs.h"
#include "config/workbook/IGameConfigParser.h"
#include "config/workbook/RowGrid.h"
#include "framework/containers/ListIndexer.h"

namespace Quondel::inline Datastructure {

/// The tables of weapons and costumes, and the weapon draws. A miss is null.
class FightEquipItemConfigDirector final : public IGameConfigParser {
public:
    Rows<const EquipItemFightBaseConfig> FightEquipItemBaseConfigs;
    Rows<const EquipItemInfoBaseConfig> EquipItemInfoBaseConfigs;
    // These are the rows per arrow and level, not the base fight rows, which are in
    // FightEquipItemBaseConfigs.
    Rows<const EquipItemLevelFightPropertyConfig> EquipItemFightPropertyConfigs;
    Rows<const EquipItemLevelUpPropertyConfig> EquipItemLevelUpPropertyConfigs;
    Rows<const EquipItemGachaConfig> EquipItemGachaConfigs;
    // Used by the percent draw to learn which grade a guarantee grants.
    Rows<const EquipItemGachaGuaranteeConfig> EquipItemGachaGuaranteeConfigs;
    Rows<const HeroCostumeItemConfig> HeroCostumeItemConfigs;
    Rows<const HeroCostumeLevelUpConfig> HeroCostumeLevelUpConfigs;
    Rows<const HeroCostumeAdvanceLevelUpConfig> HeroCostumeAdvanceLevelUpConfigs;
    Rows<const HeroCostumeUnlockConfig> HeroCostumeUnLockConfigs;

    std::shared_ptr<const EquipItemFightBaseConfig> TryFindEquipItemFightBaseConfig(int id) const;
    std::shared_ptr<const EquipItemInfoBaseConfig> TryGetEquipItemInfoBaseConfig(int id) const;
    // Both numbers must match a row; there is no fallback to a lower level.
    std::shared_ptr<const EquipItemLevelFightPropertyConfig> TryGetEquipItemLevelFightPropertyConfigs(int arrowId,
                                                                                                      int level) const;
    std::shared_ptr<const EquipItemLevelUpPropertyConfig> TryGetEquipItemLevelUpPropertyConfigs(int arrowId,
                                                                                                int level) const;

    std::shared_ptr<const EquipItemGachaGuaranteeConfig> GetEquipItemGachaGuaranteeConfig(int id) const;
    // Picks from the fight table and so returns a fight row, while the overload with a grade picks
    // from the info table, where the grade is stored.
    std::shared_ptr<const EquipItemFightBaseConfig> PickupRandomItem() const;
    std::shared_ptr<const EquipItemInfoBaseConfig> PickupRandomItem(EquipItemGradePosition grade) const;
    /// One draw from a table. It moves the player's guarantee counter, which the caller must save.
    std::shared_ptr<const EquipItemInfoBaseConfig> PickupRandomItemByPercent(int group) const;

    std::shared_ptr<const HeroCostumeItemConfig> FindCostumeItemConfig(int index) const;
    /// The costume that the hero wears from the start, which a new game's hero wears; none when the workbook names
    /// none.
    std::shared_ptr<const HeroCostumeItemConfig> FindDefaultCostumeConfig(int hero) const;
    std::shared_ptr<const HeroCostumeUnlockConfig> FindCostumeUnlockConfig(int index) const;
    std::shared_ptr<const HeroCostumeLevelUpConfig> FindCostumeLevelUpConfig(int group, int level) const;
    std::shared_ptr<const HeroCostumeAdvanceLevelUpConfig> FindCostumeAdvanceLevelUpConfig(int group, int level) const;

    void OnAfterParsing(GameConfigs& configs) override;
    static void Describe(Fields<FightEquipItemConfigDirector>& fields);

private:
    // Serves TryGetEquipItemInfoBaseConfig, and through it each percent draw that ends in a
    // concrete id.
    PX::UTIL::ListIndexer<const EquipItemInfoBaseConfig> weapons_;
    // Keyed by ArrowId, then Level, so weapons of different grades with the same arrow share these
    // rows.
    RowGrid<EquipItemLevelFightPropertyConfig> arrowLevels_;
    RowGrid<EquipItemLevelUpPropertyConfig> arrowLevelUps_;
    // Keyed by the costume level-up group, then level; the advance grid below uses its own Group
    // and Level in the same way.
    RowGrid<HeroCostumeLevelUpConfig> costumeLevelUps_;
    RowGrid<HeroCostumeAdvanceLevelUpConfig> costumeAdvances_;
};

}  // namespace Quondel::inline Datastructure
