/*
 * Serves the hero, bonus, pass, achievement, attendance and lobby tables, by index where one is
 * built and by filtering the row lists elsewhere. OnAfterParsing builds the indexes and also joins
 * rows across tables: level rows onto the hero, reward rows onto attendance days. It has to run
 * after the lists are filled and before the indexed lookups are used. The random picks read the
 * lists at each call and keep no state of their own between calls.
 */
#include "config/modes/FightModeConfigManagement.h"

#include <algorithm>
#include <limits>

#include "config/ConfigContext.h"
#include "config/draws/WeightedDraw.h"

namespace Quondel::inline Datastructure {

namespace {

using PropertyRows = Rows<const FightNormalInstantPropertyConfig>;

// Rolls again and again, adding each new row to the result in the order drawn, until `count` rows
// are in or no row with weight is left. Rows are told apart by pointer, so two rows with equal
// contents count as different. A count of zero or less gives an empty list.
PropertyRows DrawDistinct(const PropertyRows& rows, int count) {
    PropertyRows drawn;
    const auto rowAt = [&](float roll) {
        // Looks at `drawn` as it stands at the moment of the roll, so a row stops being eligible
        // as soon as it is added.
        const auto isLeft = [&](const auto& row) { return std::ranges::count(drawn, row) == 0; };
        return RowAtRoll(rows, &FightNormalInstantPropertyConfig::ProbPercent, roll, isLeft);
    };
    // When even the least roll above 0 finds nothing, only weightless rows are left, and rolling on would never end.
    while (std::ssize(drawn) < count && rowAt(std::numeric_limits<float>::min())) {
        // A roll that finds no row adds nothing and the loop simply rolls again, so the number of
        // rolls can exceed `count`.
        if (const auto row = rowAt(RollPercent())) drawn.push_back(row);
    }
    return drawn;
}

}  // namespace

std::shared_ptr<const HeroCharacterConfig> FightModeConfigManagement::FindHeroConfig(HeroIds hero) const {
    return FindHeroConfig(ToNumber(hero));
}

std::shared_ptr<const HeroCharacterConfig> FightModeConfigManagement::FindHeroConfig(int number) const {
    // Other numbers miss even if the table has a row for them.
    return number == 1 || number == 2 ? heroes_.GetValue(number) : nullptr;
}

std::shared_ptr<const FightHeroLevelConfig> FightModeConfigManagement::FindLevelConfig(HeroIds hero, int level) const {
    // The indexed level rows belong to this one hero, and his own row must exist too before a
    // level is given out.
    return hero == HeroIds::Vidadez && FindHeroConfig(hero) ? heroLevels_.GetValue(level) : nullptr;
}

Rows<const FightHeroLevelConfig> FightModeConfigManagement::GetLevelConfigs(HeroIds hero, GradePosition grade) const {
    const auto config = FindHeroConfig(hero);
    // The hero's row does the choosing, from the level rows that OnAfterParsing hung on it.
    return config ? config->GetLevelConfigs(grade) : Rows<const FightHeroLevelConfig>();
}

Rows<const FightHeroLevelConfig> FightModeConfigManagement::GetLevelConfigs(HeroIds hero, int bulletLevel) const {
    const auto config = FindHeroConfig(hero);
    return config ? config->GetLevelConfigs(bulletLevel) : Rows<const FightHeroLevelConfig>();
}

std::shared_ptr<const BaseArrowAdvanceLevelConfig> FightModeConfigManagement::GetBaseArrowAdvanceLevelConfig(
    int level) const {
    return arrowAdvances_.GetValue(level);
}

std::shared_ptr<const FightInstantBuffConfig> FightModeConfigManagement::GetFightInstantBuffConfig(int id) const {
    return buffs_.GetValue(id);
}

PropertyRows FightModeConfigManagement::GetFightNormalInstantPropertyConfig(int group) const {
    return FilterRows(FightNormalInstantPropertyConfigList, &FightNormalInstantPropertyConfig::Group, group);
}

std::vector<FightInstantHeroPropertyInfo> FightModeConfigManagement::GetRandomPickFightNormalInstantPropertyConfig(
    int group, int count) const {
    PropertyRows rows = GetFightNormalInstantPropertyConfig(group);
    // A group smaller than `count` is returned whole, in table order and without a roll, so even
    // its weightless rows are in. From equal size upwards the rows are drawn: of 3 rows with count
    // 3 and one of them weightless, only 2 come back.
    if (std::ssize(rows) >= count) rows = DrawDistinct(rows, count);

    std::vector<FightInstantHeroPropertyInfo> properties;
    for (const auto& row : rows) properties.push_back(row->BuildPropertyInfo());
    return properties;
}

// The band is the hero's level now, asked afresh at every pick, and not the band of the first pick.
std::shared_ptr<const LobbyIdleRewardConfig> FightModeConfigManagement::PickRandomIdleReward() const {
    const std::optional<int> level = ConfigContext::Current().ActiveHeroLevel();
    // Without an active hero level no drop passes the filter, and the roll below runs over an
    // empty list.
    const auto drops =
        FilterRows(LobbyIdleRewardConfigs, [&](const auto& drop) { return level && drop.LevelRange.Contains(*level); });
    return RowAtRoll(drops, &LobbyIdleRewardConfig::DropPercent, RollPercent());
}

Rows<const LobbyIdleRewardConfig> FightModeConfigManagement::GetIdleRewardListByGroup(int group) const {
    return FilterRows(LobbyIdleRewardConfigs, &LobbyIdleRewardConfig::Group, group);
}

std::shared_ptr<const LobbyIdleRewardConfig> FightModeConfigManagement::GetIdleRewardByIndex(int index) const {
    return FindRow(LobbyIdleRewardConfigs, &LobbyIdleRewardConfig::Index, index);
}

std::shared_ptr<const PassConfig> FightModeConfigManagement::GetPassConfig(int group) const {
    return FindRow(PassConfigs, &PassConfig::Group, group);
}

std::shared_ptr<const PassRewardConfig> FightModeConfigManagement::GetPassConfigByIndex(int group, int index) const {
    return passSteps_.Find(group, index);
}

const RowMap<PassRewardConfig>* FightModeConfigManagement::GetPassGroupRewardList(int group) const {
    return passSteps_.FindGroup(group);
}

const RowMap<AchievementConfig>* FightModeConfigManagement::GetAchievementList(AchievementType type) const {
    // The grid is keyed by plain numbers, so the type is converted here just as it is when the
    // rows are added.
    return achievements_.FindGroup(ToNumber(type));
}

// A day that its group lacks is null, as a missing group is, and the caller refuses the claim on it.
std::shared_ptr<const AttendanceRewardConfig> FightModeConfigManagement::GetAttendanceReward(int group, int num) const {
    return attendanceDays_.Find(group, num);
}

const RowMap<AttendanceRewardConfig>* FightModeConfigManagement::GetAttendanceRewardByGroup(int group) const {
    return attendanceDays_.FindGroup(group);
}

bool FightModeConfigManagement::IsLastAttendanceReward(int group, int num) const {
    // The last day is the one with the highest number, not the one that equals the row count: in a
    // group with days 1, 2 and 7 it is 7. A missing group gives false.
    const auto last = attendanceDays_.FindHighest(group);
    return last && last->GroupIndex == num;
}

std::shared_ptr<const LevelingPackageConfig> FightModeConfigManagement::GetLevelPackageConfig(int num) const {
    return packages_.GetValue(num);
}

std::shared_ptr<const LobbyMainGhostConfig> FightModeConfigManagement::GetLobbyMainGhostConfig(int chapter,
                                                                                               int stage) const {
    // Both must hold: the chapter has to match exactly, while the stage may lie anywhere in the
    // row's range.
    return FindRow(LobbyMainGhostConfigList,
                   [&](const auto& row) { return row.Chapter == chapter && row.StageRange.Contains(stage); });
}

const RowMap<SingleStageRankingRewardConfig>* FightModeConfigManagement::GetSingleStageRankingRewardByGroup(
    int group) const {
    return ladders_.FindGroup(group);
}

// The order matters for the hero: his index must exist before the level rows can be attached
// through it. The grids further down do not depend on one another.
void FightModeConfigManagement::OnAfterParsing(GameConfigs&) {
    heroes_.Create(HeroConfigs);
    heroLevels_.Create(Hero01LvConfigs);
    packages_.Create(LevelingPackageConfigList);
    arrowAdvances_.Create(BaseArrowAdvanceLevelConfigs);
    buffs_.Create(FightInstantBuffConfigs);
    // Lets the hero's row answer GetLevelConfigs by itself. The table may lack this hero, hence
    // the check.
    if (const auto hero = heroes_.GetValue(ToNumber(HeroIds::Vidadez))) hero->LevelConfigs = Hero01LvConfigs;

    for (const auto& row : PassRewardConfigs) passSteps_.Add(row->Group, row->Index, row);
    // The result of TryAdd is not looked at here or for the ladders, so a row whose pair of keys
    // is already taken raises no error.
    for (const auto& row : AchievementConfigs) achievements_.TryAdd(ToNumber(row->AchievementType), row->Index, row);
    for (const auto& row : SingleStageRankingRewardConfigList) ladders_.TryAdd(row->Group, row->Index, row);
    for (const auto& day : AttendanceRewardList) {
        // Joins the day with its rewards once, so that a lookup of a day brings them along. Days
        // that name the same RewardGroup get the same rewards, and a group without rows leaves an
        // empty list.
        day->RewardConfig =
            FilterRows(AttendanceRewardGroupList, &AttendanceRewardGroupConfig::RewardGroup, day->RewardGroup);
        attendanceDays_.Add(day->Group, day->GroupIndex, day);
    }
}

void FightModeConfigManagement::Describe(Fields<FightModeConfigManagement>& fields) {
    // These are the rows that OnAfterParsing attaches to the hero Vidadez.
    fields.Add("VidadezLevel", &FightModeConfigManagement::Hero01LvConfigs);
    fields.Add("HeroConfig", &FightModeConfigManagement::HeroConfigs);
    fields.Add("PassRewardConfig", &FightModeConfigManagement::PassRewardConfigs);
    fields.Add("PassConfig", &FightModeConfigManagement::PassConfigs);
    fields.Add("LobbyIdleRewardInfo", &FightModeConfigManagement::LobbyIdleRewardInfo);
    fields.Add("LobbyIdleRewardConfig", &FightModeConfigManagement::LobbyIdleRewardConfigs);
    fields.Add("AchievementConfig", &FightModeConfigManagement::AchievementConfigs);
    fields.Add("AttendanceRewardConfig", &FightModeConfigManagement::AttendanceRewardList);
    fields.Add("AttendanceRewardGroupConfig", &FightModeConfigManagement::AttendanceRewardGroupList);
    fields.Add("LevelingPackageConfig", &FightModeConfigManagement::LevelingPackageConfigList);
    fields.Add("LobbyMainGhostConfig", &FightModeConfigManagement::LobbyMainGhostConfigList);
    fields.Add("SingleStageRankingRewardConfig", &FightModeConfigManagement::SingleStageRankingRewardConfigList);
    fields.Add("FightNormalInstantPropertyConfig", &FightModeConfigManagement::FightNormalInstantPropertyConfigList);
    fields.Add("BaseArrowAdvanceLevelConfig", &FightModeConfigManagement::BaseArrowAdvanceLevelConfigs);
    fields.Add("FightInstantBuffConfig", &FightModeConfigManagement::FightInstantBuffConfigs);
}

}  // namespace Quondel::inline Datastructure
