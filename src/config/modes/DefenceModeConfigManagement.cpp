/*
 * Answers lookups in the defence mode's drop and mission tables through two grids, each keyed by a
 * pair of numbers. OnAfterParsing builds both grids from the row lists, so a lookup made before it
 * finds nothing.
 */
#include "config/modes/DefenceModeConfigManagement.h"

namespace Quondel::inline Datastructure {

std::shared_ptr<const DefenceModeDropConfig> DefenceModeConfigManagement::FindDropConfig(int chapterNum,
                                                                                         int stageNum) const {
    return drops_.Find(chapterNum, stageNum);
}

std::shared_ptr<const DefenceModeMissionConfig> DefenceModeConfigManagement::FindMissionConfig(int group,
                                                                                               int index) const {
    return missions_.Find(group, index);
}

const RowMap<DefenceModeMissionConfig>* DefenceModeConfigManagement::GetMissionConfigsByGroup(int group) const {
    return missions_.FindGroup(group);
}

bool DefenceModeConfigManagement::ExistsNextReward(int group, int index) const {
    // Only the very next index is tried, so a gap in a group's numbers reads as its end: after 4,
    // a row 6 without a row 5 gives false. The saturating add keeps the largest int from
    // overflowing.
    return FindMissionConfig(group, SaturatingAdd(index, 1)) != nullptr;
}

void DefenceModeConfigManagement::OnAfterParsing(GameConfigs&) {
    for (const auto& row : DropConfigs) drops_.Add(row->Chapter, row->Stage, row);
    for (const auto& row : MissionConfigs) missions_.Add(row->Group, row->Index, row);
}

void DefenceModeConfigManagement::Describe(Fields<DefenceModeConfigManagement>& fields) {
    fields.Add("DefenceModeBaseConfig", &DefenceModeConfigManagement::BaseConfig);
    fields.Add("DefenceModeMissionConfig", &DefenceModeConfigManagement::MissionConfigs);
    fields.Add("DefenceModeDropConfig", &DefenceModeConfigManagement::DropConfigs);
}

}  // namespace Quondel::inline Datastructure
