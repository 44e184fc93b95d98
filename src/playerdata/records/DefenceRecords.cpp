/*
 * Keeps the player's defence mode progress and the state of their leaderboard score. A finished
 * fight goes into OnUpdateFight, which raises the best stage and feeds the missions, while claims
 * and new seasons change which missions are open. On the leaderboard side, a score waits as the
 * reserved one until OnUpdateStatistics notes that the backend took it. A new board version or a
 * stale score wipes both the submitted and the reserved score to -1.
 */
#include "playerdata/records/DefenceRecords.h"

#include <algorithm>

#include "base/Parse.h"
#include "playerdata/handover/FightResultInfo.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel::inline NetDatastructure {
namespace {

constexpr TimeSpan ScoreLifetime = TimeSpan::FromDays(7);

int DailyPlays() {
    return Require(Workbook().DefenceModeConfigs().BaseConfig).DailyPlayCount;
}

// Gives the kills of one fight that a mission accepts. A mission for a specific monster reads its
// number from ConditionParm; if that is no number, or the result is not from the defence mode,
// nothing counts. Other condition types count 0 as well.
int KillsThatCount(const DefenceModeMissionConfig& mission, const FightResultInfo& result) {
    if (mission.ConditionType == EventQuestCondition::KillMonster) return result.AccumulateKillMonster;
    if (mission.ConditionType != EventQuestCondition::KillSpecificMonster) return 0;
    const std::optional<int> monster = ParseInt(mission.ConditionParm);
    const auto* defence = result.PartOf<FightResultInfo::Defence>();
    return monster && defence ? defence->KillMonsterList.Get(*monster) : 0;
}

}  // namespace

// Only the highest claimed index is kept, so with 3 claimed, 3 and below are refused and 4 is
// stored. Find is used rather than the index operator so that a refused claim adds no group.
bool UserFightDefenceModeInfo::OnUpdateMissionRewardInfo(int group, int index) {
    const int* claimed = MissionRewardInfo.Find(group);
    if (VersionEndDate <= TimeManager::Now() || (claimed && *claimed >= index)) return false;
    MissionRewardInfo[group] = index;
    return true;
}

void UserFightDefenceModeInfo::OnTrySetSeasonData(int season, DateTime endDate, bool force) {
    // SeasonNum starts at -1, so a first season numbered 0 is accepted too. The best stage and the
    // lifetime counts outlast the change of season.
    if (season <= SeasonNum && !force) return;
    SeasonNum = season;
    VersionEndDate = endDate;
    MissionProgress.Clear();
    MissionRewardInfo.Clear();
}

void UserFightDefenceModeInfo::OnUpdateFight(const FightResultInfo& result) {
    StageNumber = std::max(StageNumber, result.StageNumber);
    for (const auto& [group, missions] : Workbook().DefenceModeConfigs().MissionGroups()) {
        // Only the mission after the last claimed one decides which kills count. With index 2
        // claimed, mission 3 sets the condition; once no mission follows, the group's count stands
        // still.
        const auto next = missions.Get(SaturatingAdd(GetMissionRewardInfo(group), 1));
        AddSaturating(MissionProgress[group], next ? KillsThatCount(*next, result) : 0);
    }
    AddSaturating(NumAccMonsterKilled, result.AccumulateKillMonster);
    AddSaturating(NumAccPlayFight, 1);
}

void UserFightDefenceModeInfo::OnResetDailyPlayCount() {
    if (!TimeManager::IsOneDayPasses(UpdateTime)) return;
    // Plays beyond the daily count are kept: with 3 a day, 1 left becomes 3 but 5 left stays 5.
    RemainPlayCount = std::max(RemainPlayCount, DailyPlays());
    UpdateTime = TimeManager::Now();
}

void UserFightDefenceModeInfo::OnUpdateDailyRemainCount(int count) {
    AddSaturating(RemainPlayCount, count);
}

// Sets the exact daily count, dropping any extra plays, and leaves UpdateTime alone so the regular
// refill still comes when due.
void UserFightDefenceModeInfo::OnDevResetDailyPlayCount() {
    RemainPlayCount = DailyPlays();
}

void UserFightDefenceModeInfo::Describe(Fields<UserFightDefenceModeInfo>& fields) {
    fields.Add("season", &UserFightDefenceModeInfo::SeasonNum);
    fields.Add("enddate", &UserFightDefenceModeInfo::VersionEndDate);
    fields.Add("updatetime", &UserFightDefenceModeInfo::UpdateTime);
    fields.Add("stage", &UserFightDefenceModeInfo::StageNumber);
    fields.Add("remain", &UserFightDefenceModeInfo::RemainPlayCount);
    fields.Add("acckill", &UserFightDefenceModeInfo::NumAccMonsterKilled);
    fields.Add("accfight", &UserFightDefenceModeInfo::NumAccPlayFight);
    fields.Add("mission", &UserFightDefenceModeInfo::MissionProgress);
    fields.Add("missionreward", &UserFightDefenceModeInfo::MissionRewardInfo);
}

// Packs stage and kills into one number, in which a higher stage outweighs kills as long as these
// stay below ScorePerStage. The product is taken in 64 bits and then cut to the range of int, so a
// huge stage cannot wrap round.
int UserFightDefenceLeaderboardInfo::ToJoinStatisticsNum(int stage, int kills) {
    return Saturate<int>(std::int64_t{stage} * PlayerDefenceLeaderBoardEntry::ScorePerStage + kills);
}

void UserFightDefenceLeaderboardInfo::OnUpdateReservedStatistics(int stage, int kills) {
    // An equal score changes nothing. The wiped state of -1 and -1 lies below any real score, so
    // the first one after a wipe is taken.
    if (ToJoinStatisticsNum(stage, kills) <= ToJoinStatisticsNum(ReservedStage, ReservedKillNum)) return;
    ReservedStage = stage;
    ReservedKillNum = kills;
}

void UserFightDefenceLeaderboardInfo::OnUpdateStatistics(int stage, int kills) {
    // Comes first because it clears the submitted score as well as the reserved one; after the
    // assignments it would erase what was just noted.
    WipeScores();
    LastUpdateStage = stage;
    LastUpdateStageKillNum = kills;
    LastUpdateTime = TimeManager::Now();
}

bool UserFightDefenceLeaderboardInfo::OnUpdateCurrentLeaderBoard(
    std::shared_ptr<const PlayerFightDefenceLeaderBoard> board) {
    if (!board) return false;
    Board = std::move(board);
    // The argument has been moved from and is null by now, so the rest reads Board. The board and
    // its reset time are renewed even when the version is the same.
    NextResetTimeUTC = Board->NextResetTimeUTC;
    if (Version == Board->Version) return false;
    Version = Board->Version;
    LastUpdateTime = DateTime::MinValue();
    WipeScores();
    return true;
}

bool UserFightDefenceLeaderboardInfo::IsNeedUpdateStatistics(int stage, int kills) {
    if (LastUpdateStage < stage || LastUpdateStageKillNum < kills) return true;
    const DateTime now = TimeManager::Now();
    // A score is stale once it is 7 full days old or the board's reset time has passed, whichever
    // comes first. It must then be sent again even if it is no better.
    if (now - LastUpdateTime < ScoreLifetime && now <= NextResetTimeLocal()) return false;
    WipeScores();
    return true;
}

// Board and ThisPlayerRank are left out, so they have to be fetched anew after loading.
void UserFightDefenceLeaderboardInfo::Describe(Fields<UserFightDefenceLeaderboardInfo>& fields) {
    fields.Add("ver", &UserFightDefenceLeaderboardInfo::Version);
    fields.Add("stage", &UserFightDefenceLeaderboardInfo::LastUpdateStage);
    fields.Add("kill", &UserFightDefenceLeaderboardInfo::LastUpdateStageKillNum);
    fields.Add("reservedstage", &UserFightDefenceLeaderboardInfo::ReservedStage);
    fields.Add("reservedkillnum", &UserFightDefenceLeaderboardInfo::ReservedKillNum);
    fields.Add("update", &UserFightDefenceLeaderboardInfo::LastUpdateTime);
    fields.Add("reset", &UserFightDefenceLeaderboardInfo::NextResetTimeUTC);
    fields.Add("confirm", &UserFightDefenceLeaderboardInfo::PreviousConfirmRewardVersion);
    fields.Add("rewardversion", &UserFightDefenceLeaderboardInfo::AcquireRewardVersion);
}

}  // namespace Quondel::inline NetDatastructure
