#pragma once

#include <memory>

#include "base/DateTime.h"
#include "base/Fields.h"
#include "base/OrderedMap.h"
#include "services/backend/PlayerFightDefenceLeaderBoard.h"

namespace Quondel {
struct FightResultInfo;
}

namespace Quondel::inline NetDatastructure {

/// Progress in the defence mode, and in the missions of its season.
struct UserFightDefenceModeInfo {
    int SeasonNum = -1;
    /// The end of that season.
    DateTime VersionEndDate;
    /// The last daily refill.
    DateTime UpdateTime;
    /// The best stage reached.
    int StageNumber = 1;
    int RemainPlayCount = 3;
    int NumAccMonsterKilled = 0;
    int NumAccPlayFight = 0;
    /// By mission group: one running count for all its missions, and the index of the last one claimed.
    /// Asking for a group adds it at 0.
    mutable OrderedMap<int, int> MissionProgress;
    mutable OrderedMap<int, int> MissionRewardInfo;

    int GetMissionProgress(int group) const { return MissionProgress[group]; }
    int GetMissionRewardInfo(int group) const { return MissionRewardInfo[group]; }
    /// False when the mission is claimed already, or the season is over.
    bool OnUpdateMissionRewardInfo(int group, int index);

    /// Starts the missions afresh, unless that season is no later than the stored one and not forced.
    void OnTrySetSeasonData(int season, DateTime endDate, bool force);
    void OnUpdateFight(const FightResultInfo& result);

    /// Tops the plays up to the daily count, once a day.
    void OnResetDailyPlayCount();
    void OnUpdateDailyRemainCount(int count);
    void OnDevResetDailyPlayCount();

    static void Describe(Fields<UserFightDefenceModeInfo>& fields);
};

/// The player's dealings with the defence leaderboard. A stage and kill count of -1 are no score.
struct UserFightDefenceLeaderboardInfo {
    /// The board's season.
    int Version = 0;
    /// The last score that the backend took.
    int LastUpdateStage = 0;
    int LastUpdateStageKillNum = 0;
    /// The best score that it has yet to take.
    int ReservedStage = 0;
    int ReservedKillNum = 0;
    DateTime LastUpdateTime;
    DateTime NextResetTimeUTC;
    /// No rule uses these two; they are part of the format.
    int PreviousConfirmRewardVersion = 0;
    int AcquireRewardVersion = 0;

    /// What was last fetched. Not stored.
    std::shared_ptr<const PlayerFightDefenceLeaderBoard> Board;
    PlayerDefenceLeaderBoardEntry ThisPlayerRank;

    DateTime NextResetTimeLocal() const { return NextResetTimeUTC.ToLocalTime(); }
    static int ToJoinStatisticsNum(int stage, int kills);

    /// Keeps the better of this score and the reserved one.
    void OnUpdateReservedStatistics(int stage, int kills);
    /// Notes that the backend took this score.
    void OnUpdateStatistics(int stage, int kills);
    /// Answers whether the board is of a new season, which wipes the scores.
    bool OnUpdateCurrentLeaderBoard(std::shared_ptr<const PlayerFightDefenceLeaderBoard> board);
    /// Whether the score beats the submitted one in either number, or that one has gone stale, which wipes it.
    bool IsNeedUpdateStatistics(int stage, int kills);

    static void Describe(Fields<UserFightDefenceLeaderboardInfo>& fields);

private:
    void WipeScores() { LastUpdateStage = LastUpdateStageKillNum = ReservedStage = ReservedKillNum = -1; }
};

}  // namespace Quondel::inline NetDatastructure
