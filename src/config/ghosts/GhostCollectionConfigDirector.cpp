/*
 * Looks up and draws ghosts, and ties ghosts, collections and level-up rows together once they are
 * parsed. OnAfterParsing builds the indexes first and uses them to make the links. Picking by
 * grade depends on those links, because a ghost's grade is stored on its collection.
 */
#include "config/ghosts/GhostCollectionConfigDirector.h"

namespace Quondel::inline Datastructure {

// Zero and negative numbers mean no ghost and never reach the index.
std::shared_ptr<const GhostConfig> GhostCollectionConfigDirector::FindGhostConfig(int number) const {
    return number > 0 ? ghosts_.GetValue(number) : nullptr;
}

std::shared_ptr<const GhostCollectionConfig> GhostCollectionConfigDirector::FindCollectionConfig(int group) const {
    return collections_.GetValue(group);
}

// The pointer leads into this object's own grid and does not own it, so it must not outlive the
// director. It is null for a grade without rows.
const RowMap<GhostCollectionLevelUpConfig>* GhostCollectionConfigDirector::GetCollectionLevelUpConfigs(
    GradePosition grade) const {
    return levelUpsByGrade_.FindGroup(ToNumber(grade));
}

std::shared_ptr<const GhostGachaGuaranteeConfig> GhostCollectionConfigDirector::GetGhostGachaGuaranteeConfig(
    int id) const {
    return FindRow(GhostGachaGuaranteeConfigs, &GachaGuaranteeConfig::Id, id);
}

std::shared_ptr<const GhostConfig> GhostCollectionConfigDirector::PickupRandomGhost() const {
    return PX::UTIL::PickRandom(Ghosts);
}

// A ghost without a collection has no grade and is left out.
std::shared_ptr<const GhostConfig> GhostCollectionConfigDirector::PickupRandomGhost(GradePosition grade) const {
    return PX::UTIL::PickRandom(FilterRows(Ghosts, [&](const GhostConfig& ghost) {
        const auto collection = ghost.Collection();
        return collection && collection->Grade == grade;
    }));
}

// A guarantee with a number of 0 or less picks a random ghost of its grade; a positive number,
// such as 15, returns ghost 15 whether or not a guarantee came with it.
std::shared_ptr<const GhostConfig> GhostCollectionConfigDirector::PickupRandomGhostByPercent(int group) const {
    const auto [number, guarantee] =
        DrawGacha(group, GhostGachaConfigs, GhostGachaGuaranteeConfigs, &ConfigContext::GhostGuarantee);
    return guarantee && number <= 0 ? PickupRandomGhost(guarantee->Grade) : FindGhostConfig(number);
}

void GhostCollectionConfigDirector::OnAfterParsing(GameConfigs&) {
    ghosts_.Create(Ghosts);
    collections_.Create(GhostCollection);
    for (const auto& row : CollectionLevelUpConfigs) levelUpsByGrade_.Add(ToNumber(row->Grade), row->Level, row);

    for (const auto& ghost : Ghosts) {
        // A ghost whose group has no collection stays unlinked, but it can still be found by
        // number.
        if (const auto collection = collections_.GetValue(ghost->CollectionGroup)) {
            collection->Ghosts.push_back(ghost);
            ghost->SetCollection(collection);
        }
    }
    for (const auto& collection : GhostCollection) {
        // Collections of one grade each get a copy of the same map of levels. A grade without rows
        // leaves LevelUps as it was.
        if (const auto* levelUps = GetCollectionLevelUpConfigs(collection->Grade)) collection->LevelUps = *levelUps;
    }
}

void GhostCollectionConfigDirector::Describe(Fields<GhostCollectionConfigDirector>& fields) {
    fields.Add("RandomPickGhostConfig", &GhostCollectionConfigDirector::RandomPickConfigs);
    fields.Add("GhostConfig", &GhostCollectionConfigDirector::Ghosts);
    fields.Add("GhostCollectionConfig", &GhostCollectionConfigDirector::GhostCollection);
    fields.Add("GhostCollectionLevelUpConfig", &GhostCollectionConfigDirector::CollectionLevelUpConfigs);
    fields.Add("GhostGachaConfig", &GhostCollectionConfigDirector::GhostGachaConfigs);
    fields.Add("GhostGuaranteeConfig", &GhostCollectionConfigDirector::GhostGachaGuaranteeConfigs);
}

}  // namespace Quondel::inline Datastructure
