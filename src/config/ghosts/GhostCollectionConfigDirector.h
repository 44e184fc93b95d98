#pragma once

#include <memory>

#include "config/draws/Gacha.h"
#include "config/ghosts/GhostConfigs.h"
#include "config/workbook/IGameConfigParser.h"
#include "framework/containers/ListIndexer.h"

namespace Quondel::inline Datastructure {

/// The tables of ghosts and their collections, and the ghost draws. A miss is null.
class GhostCollectionConfigDirector final : public IGameConfigParser {
public:
    Rows<const RandomPickGhostConfig> RandomPickConfigs;
    Rows<GhostConfig> Ghosts;
    Rows<GhostCollectionConfig> GhostCollection;
    Rows<const GhostCollectionLevelUpConfig> CollectionLevelUpConfigs;
    Rows<const GhostGachaConfig> GhostGachaConfigs;
    Rows<const GhostGachaGuaranteeConfig> GhostGachaGuaranteeConfigs;

    std::shared_ptr<const GhostConfig> FindGhostConfig(int number) const;
    std::shared_ptr<const GhostCollectionConfig> FindCollectionConfig(int group) const;
    const RowMap<GhostCollectionLevelUpConfig>* GetCollectionLevelUpConfigs(GradePosition grade) const;

    std::shared_ptr<const GhostGachaGuaranteeConfig> GetGhostGachaGuaranteeConfig(int id) const;
    std::shared_ptr<const GhostConfig> PickupRandomGhost() const;
    /// Any ghost whose collection has exactly that grade.
    std::shared_ptr<const GhostConfig> PickupRandomGhost(GradePosition grade) const;
    /// One draw from a table. It moves the player's guarantee counter, which the caller must save.
    std::shared_ptr<const GhostConfig> PickupRandomGhostByPercent(int group) const;

    void OnAfterParsing(GameConfigs& configs) override;
    static void Describe(Fields<GhostCollectionConfigDirector>& fields);

private:
    PX::UTIL::ListIndexer<GhostConfig> ghosts_;
    PX::UTIL::ListIndexer<GhostCollectionConfig> collections_;
    RowGrid<GhostCollectionLevelUpConfig> levelUpsByGrade_;
};

}  // namespace Quondel::inline Datastructure
