/*
 * Holds the defence mode's tables twice over: as public row lists, and as private grids that find
 * the same rows by two numbers. The grids are filled in OnAfterParsing, so rows put into the lists
 * later are not found through them.
 */
#pragma once

#include <memory>

#include "config/modes/DefenceModeConfigs.h"
#include "config/workbook/IGameConfigParser.h"
#include "config/workbook/RowGrid.h"

namespace Quondel::inline Datastructure {

/// The tables of the defence mode. A miss is null or false.
class DefenceModeConfigManagement final : public IGameConfigParser {
public:
    std::shared_ptr<const DefenceModeBaseConfig> BaseConfig;
    Rows<const DefenceModeMissionConfig> MissionConfigs;
    Rows<const DefenceModeDropConfig> DropConfigs;

    std::shared_ptr<const DefenceModeDropConfig> FindDropConfig(int chapterNum, int stageNum) const;

    /// By Group, then by Index.
    const RowGrid<DefenceModeMissionConfig>& MissionGroups() const { return missions_; }
    std::shared_ptr<const DefenceModeMissionConfig> FindMissionConfig(int group, int index) const;
    // The plain pointer comes from the grid and owns nothing, so it must not be kept beyond this
    // object.
    const RowMap<DefenceModeMissionConfig>* GetMissionConfigsByGroup(int group) const;
    bool ExistsNextReward(int group, int index) const;

    void OnAfterParsing(GameConfigs& configs) override;
    static void Describe(Fields<DefenceModeConfigManagement>& fields);

private:
    // Keyed by Chapter, then by Stage.
    RowGrid<DefenceModeDropConfig> drops_;
    RowGrid<DefenceModeMissionConfig> missions_;
};

}  // namespace Quondel::inline Datastructure
