/*
 * Keeps the loaded tables as public row lists and, beside them, private indexes that find the same
 * rows by number or by a pair of numbers. OnAfterParsing fills the indexes from the lists, and the
 * methods then read without changing anything. Some lookups, such as those for idle rewards and
 * lobby ghosts, filter the lists directly and need no index. Methods that return a RowMap hand out
 * a plain pointer from a grid, so it must not outlive this object.
 */
#pragma once

#include <memory>
#include <vector>

#include "config/hero/FightInstantConfigs.h"
#include "config/hero/HeroCharacterConfig.h"
#include "config/items/LobbyMainGhostConfig.h"
#include "config/progress/AchievementConfig.h"
#include "config/progress/LobbyIdleRewardConfig.h"
#include "config/progress/PassConfig.h"
#include "config/progress/SingleStageRankingRewardConfig.h"
#include "config/shop/AttendanceRewardConfig.h"
#include "config/shop/LevelingPackageConfig.h"
#include "config/workbook/IGameConfigParser.h"
#include "config/workbook/RowGrid.h"
#include "framework/containers/ListIndexer.h"

namespace Quondel::inline Datastructure {

/// The tables of the hero, of the bonuses in fights and of the lobby's rewards. A miss is null, false or an empty list.
class FightModeConfigManagement final : public IGameConfigParser {
public:
    // The levels of the hero Vidadez, used both through an index and through his own row.
    Rows<const FightHeroLevelConfig> Hero01LvConfigs;
    // Not const, since OnAfterParsing writes the level rows into one of them.
    Rows<HeroCharacterConfig> HeroConfigs;
    Rows<const PassRewardConfig> PassRewardConfigs;
    Rows<const PassConfig> PassConfigs;
    // One row of settings rather than a list.
    std::shared_ptr<const LobbyIdleRewardInfoConfig> LobbyIdleRewardInfo;
    Rows<const LobbyIdleRewardConfig> LobbyIdleRewardConfigs;
    Rows<const AchievementConfig> AchievementConfigs;
    // Not const, since OnAfterParsing fills in the rewards of each day.
    Rows<AttendanceRewardConfig> AttendanceRewardList;
    // Several rows can share a RewardGroup, and together they make up what a day with that group
    // pays.
    Rows<const AttendanceRewardGroupConfig> AttendanceRewardGroupList;
    Rows<const LevelingPackageConfig> LevelingPackageConfigList;
    Rows<const LobbyMainGhostConfig> LobbyMainGhostConfigList;
    Rows<const SingleStageRankingRewardConfig> SingleStageRankingRewardConfigList;
    Rows<const FightNormalInstantPropertyConfig> FightNormalInstantPropertyConfigList;
    Rows<const BaseArrowAdvanceLevelConfig> BaseArrowAdvanceLevelConfigs;
    Rows<const FightInstantBuffConfig> FightInstantBuffConfigs;

    std::shared_ptr<const HeroCharacterConfig> FindHeroConfig(HeroIds hero) const;
    // Knows the numbers 1 and 2 and misses for others, whatever the table holds.
    std::shared_ptr<const HeroCharacterConfig> FindHeroConfig(int number) const;
    // Misses for heroes other than Vidadez.
    std::shared_ptr<const FightHeroLevelConfig> FindLevelConfig(HeroIds hero, int level) const;
    Rows<const FightHeroLevelConfig> GetLevelConfigs(HeroIds hero, GradePosition grade) const;
    Rows<const FightHeroLevelConfig> GetLevelConfigs(HeroIds hero, int bulletLevel) const;
    std::shared_ptr<const BaseArrowAdvanceLevelConfig> GetBaseArrowAdvanceLevelConfig(int level) const;

    std::shared_ptr<const FightInstantBuffConfig> GetFightInstantBuffConfig(int id) const;
    // The whole group, with no regard to weight.
    Rows<const FightNormalInstantPropertyConfig> GetFightNormalInstantPropertyConfig(int group) const;
    /// Up to `count` different bonuses by weight. A roll that lands on one already drawn takes the next.
    std::vector<FightInstantHeroPropertyInfo> GetRandomPickFightNormalInstantPropertyConfig(int group, int count) const;

    /// One drop by weight among those of the active hero's level.
    std::shared_ptr<const LobbyIdleRewardConfig> PickRandomIdleReward() const;
    Rows<const LobbyIdleRewardConfig> GetIdleRewardListByGroup(int group) const;
    std::shared_ptr<const LobbyIdleRewardConfig> GetIdleRewardByIndex(int index) const;

    std::shared_ptr<const PassConfig> GetPassConfig(int group) const;
    std::shared_ptr<const PassRewardConfig> GetPassConfigByIndex(int group, int index) const;
    // The steps of one pass, keyed by Index; null when the group is unknown.
    const RowMap<PassRewardConfig>* GetPassGroupRewardList(int group) const;

    /// By the number of the type, then by Index.
    const RowGrid<AchievementConfig>& AchievementGroups() const { return achievements_; }
    const RowMap<AchievementConfig>* GetAchievementList(AchievementType type) const;

    std::shared_ptr<const AttendanceRewardConfig> GetAttendanceReward(int group, int num) const;
    const RowMap<AttendanceRewardConfig>* GetAttendanceRewardByGroup(int group) const;
    // Judged by the highest day number in the group, not by how many days there are.
    bool IsLastAttendanceReward(int group, int num) const;

    std::shared_ptr<const LevelingPackageConfig> GetLevelPackageConfig(int num) const;
    std::shared_ptr<const LobbyMainGhostConfig> GetLobbyMainGhostConfig(int chapter, int stage) const;
    const RowMap<SingleStageRankingRewardConfig>* GetSingleStageRankingRewardByGroup(int group) const;

    // Call it after the row lists are loaded. Rows added to the lists afterwards do not reach the
    // indexes.
    void OnAfterParsing(GameConfigs& configs) override;
    static void Describe(Fields<FightModeConfigManagement>& fields);

private:
    // The indexers find a row by a single number and point at the same rows as the public lists.
    PX::UTIL::ListIndexer<HeroCharacterConfig> heroes_;
    PX::UTIL::ListIndexer<const FightHeroLevelConfig> heroLevels_;
    PX::UTIL::ListIndexer<const LevelingPackageConfig> packages_;
    PX::UTIL::ListIndexer<const BaseArrowAdvanceLevelConfig> arrowAdvances_;
    PX::UTIL::ListIndexer<const FightInstantBuffConfig> buffs_;
    // The grids take two keys. Passes and ladders use Group and Index.
    RowGrid<PassRewardConfig> passSteps_;
    // Keyed by the number of the achievement type, then by Index.
    RowGrid<AchievementConfig> achievements_;
    RowGrid<SingleStageRankingRewardConfig> ladders_;
    // Keyed by Group, then by GroupIndex, the number of the day.
    RowGrid<AttendanceRewardConfig> attendanceDays_;
};

}  // namespace Quondel::inline Datastructure
