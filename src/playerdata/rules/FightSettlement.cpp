/*
 * Turns a finished fight into lasting changes to the player's record. Each mode's handler checks
 * the result with `CanSettle`, then updates its own record, pays rewards, feeds the achievement
 * and gauge counters and answers through `done`. The gold ad after a normal fight is a second
 * path, whose state lives in the result itself: first drawn, then offered, then rewarded.
 * Leaderboard calls answer later through callbacks, which check again that a game is still there.
 * Ranking and mission rewards keep the highest claimed index per group, so that a claim is not
 * paid twice.
 */
#include <utility>

#include "config/Const_Values.h"
#include "playerdata/rules/RuleSteps.h"
#include "services/analytics/AnalyticsService.h"
#include "services/backend/BackendServiceLogic.h"

namespace Quondel {
namespace {

using enum EventNotifyType;
using PX::Analytics::AnalyticsService;

/// From this hero level on, a normal fight's result may offer its gold again for an ad.
constexpr int LeastHeroLevelForGoldAds = 30;
/// An ad pays the fight's gold this many times more.
constexpr int GoldAdsTimes = 2;

// This is the extra alone, not the total: 500 gold gives a bonus of 1,000. The product is formed
// in 64 bits and then brought into the range of `int`, so a large amount does not wrap.
int GoldAdsBonus(const FightResultInfo& result) {
    return Saturate<int>(static_cast<std::int64_t>(result.AcquireGold) * GoldAdsTimes);
}

// The five fight result handlers call this before they change anything. The pointer is tested
// before `IsValid`, so a null result is a plain refusal.
bool CanSettle(const NetClientLogic& logic, const NetClientLogic::FightResult& result) {
    return logic.HasGame() && result && result->IsValid();
}

void GrantWinnings(NetClientLogic& logic, const FightResultInfo& result) {
    Rules::GrantAll(logic, result.AcquireItems);
    // First clear items sit in the challenge part of a result; a result without that part pays its
    // acquired items alone.
    if (const auto* challenge = result.PartOf<FightResultInfo::Challenge>()) {
        Rules::GrantAll(logic, challenge->FirstClearItems);
    }
}

/// Answers its count; 0 for a stage without a row.
int GrantStageReward(NetClientLogic& logic, const auto& stage) {
    if (!stage) return 0;
    logic.OnProcAcquireIngameReward(stage->Reward);
    return stage->Reward.Count;
}

// One kill count feeds three trackers: achievements, costume unlocks and gauge events. Normal and
// challenge settlement use it.
void CountKills(NetClientLogic& logic, int kills) {
    logic.OnApplyAchievementStatus(AchievementType::KillMonster, kills);
    logic.OnApplyCostumeUnlockStatus(AchievementType::KillMonster, kills);
    logic.OnExecuteGaugeEventStatus(EventQuestCondition::KillMonster, kills);
}

void CountPlay(FightPlayMode mode) {
    // Analytics may be absent; the play then goes uncounted and the settlement is not held up.
    if (const auto analytics = AnalyticsService::Instance()) analytics->OnUpdateFightPlayCount(mode, 1);
}

void MoveToNextBoss(UserGameDbAccessor& db, int chapter, int stage) {
    const auto next = Workbook().BossModeConfigs().GetBossModeStageConfig(chapter, SaturatingAdd(stage, 1));
    const auto maxHp = next ? Rules::BossMaxHp(next->Chapter, next->Stage) : std::nullopt;
    // The next boss enters unhurt, as its maximum is passed for both health values. Without a next
    // row, or a boss in its stage file, the record is not moved.
    if (maxHp) db.OnUpdateBossMode(next->Chapter, next->Stage, *maxHp, *maxHp);
}

/// The story's last stage stays the current one. Replaying an earlier stage moves nothing.
void MoveStoryPast(UserGameDbAccessor& db, int chapter, int stage) {
    const UserStoryModeInfo& story = db.Dbset().StoryModeInfo;
    // Pairs compare the chapter first, then the stage. With the record at chapter 2 stage 3, a win
    // at (1, 9) or (2, 2) is ignored, while one at (2, 3) moves on.
    if (std::pair(chapter, stage) < std::pair(story.Chapter, story.Stage)) return;
    const StoryModeConfigManagement& tables = Workbook().StoryModeConfigs();
    auto next = tables.GetStageConfig(chapter, SaturatingAdd(stage, 1));
    // A chapter without a further stage leads to stage 1 of the next one: if chapter 2 ends at
    // stage 5, clearing (2, 5) moves to (3, 1). The last argument stays the cleared stage, 5.
    if (!next) next = tables.GetStageConfig(SaturatingAdd(chapter, 1), 1);
    db.OnUpdateStoryModeStage(next ? next->Chapter : chapter, next ? next->Stage : stage, stage);
}

/// Sends the best score that the backend has yet to take, which stays reserved until it has.
void SubmitDefenceScore(NetClientLogic& logic, const FightResultInfo& result) {
    logic.Accessor().OnUpdateFightDefenceLeaderBoardReservedStatistics(result.StageNumber,
                                                                       result.CurrentStageKillMonster);
    // The score to send is read back from the record and not taken from this result, because a
    // better one from an earlier fight may still be waiting.
    const int stage = logic.FightDefenceLeaderBoard()->ReservedStage;
    const int kills = logic.FightDefenceLeaderBoard()->ReservedKillNum;
    // Stage and kills are captured by value, so the reply confirms exactly the score that was
    // sent, even if a later fight has reserved another by then. The game may also be gone when the
    // reply comes, hence the check. A score that was not taken stays reserved for a later
    // submission.
    const auto noteReply = [&logic, stage, kills](bool isTaken) {
        if (isTaken && logic.HasGame()) logic.Accessor().OnUpdateFightDefenceLeaderBoardStatistics(stage, kills);
        logic.SaveUserIngameData(true);
    };
    BackendServiceLogic::Instance()->OnExecuteUpdateLeaderBoard(
        Const_Values::DEFENCEMODE_LEADERBOARD, UserFightDefenceLeaderboardInfo::ToJoinStatisticsNum(stage, kills),
        {&logic, noteReply});
}

// Both leaderboard reads need a game, a backend account and a connection. If one is lacking, they
// answer null at once and send no request.
bool CanReadLeaderBoard(const NetClientLogic& logic) {
    return logic.HasGame() && Rules::HasBackendAccount(logic) && Rules::IsOnline();
}

}  // namespace

void NetClientLogic::OnExecuteFightNormalResult(FightResult result, Done done) {
    if (!CanSettle(*this, result)) return done(false);
    LastFightPlayMode = FightPlayMode::FightNormal;
    LastFightNormalChapter = result->ChapterNumber;
    ++TodayFightNormalPlayCount;

    const auto record = FightNormalInfo();
    // Must be read before the update, since the analytics step below compares it with the updated
    // record to tell whether this fight raised the stage.
    const int stageBefore = record->StageNumber;
    accessor_->OnUpdateFightNormal(*result);
    GrantWinnings(*this, *result);

    // The result carries the stage on which the fight ended, so without a clear only the stage
    // before it counts. Ending on 7 gives the achievement 6, clearing 7 gives it 7; the chapter
    // gauge gets 6 in both cases.
    const int stagesBehind = result->StageNumber - 1;
    OnApplyAchievementStatus(AchievementType::StageClear, result->IsClearStage ? result->StageNumber : stagesBehind);
    OnApplyAchievementStatus(AchievementType::NormalStagePlay, 1);
    CountKills(*this, result->AccumulateKillMonster);
    OnExecuteGaugeEventStatus(EventQuestCondition::ClearMainChapter, stagesBehind);
    OnFireEventNow(UpdatePossessions);
    SaveUserIngameData(true);

    if (const auto analytics = AnalyticsService::Instance(); analytics && record->StageNumber > stageBefore) {
        analytics->WriteFightNormalClearStage(record->ChapterNumber, record->StageNumber);
    }
    CountPlay(FightPlayMode::FightNormal);
    done(true);
}

// Answers the settled result, or null for a refusal; the sweep decides by this whether to take its
// ticket. A lost fight still updates the record and counts its kills, but pays nothing.
void NetClientLogic::OnExecuteFightChallengeModeResult(FightResult result, Delegate<void(FightResult)> done) {
    if (!CanSettle(*this, result)) return done(nullptr);
    LastFightPlayMode = FightPlayMode::FightChallenge;
    accessor_->OnUpdateChallengeMode(*result);
    if (result->IsClearStage) {
        GrantWinnings(*this, *result);
        OnApplyAchievementStatus(AchievementType::ChallengeStagePlay, 1);
        OnExecuteGaugeEventStatus(EventQuestCondition::PlayChallengeChapter, 1);
        OnExecuteGaugeEventStatus(EventQuestCondition::ClearChallengeChapter, result->ChapterNumber);
    }
    CountKills(*this, result->AccumulateKillMonster);
    OnFireEventNow(UpdatePossessions);
    SaveUserIngameData(true);
    CountPlay(FightPlayMode::FightChallenge);
    // This call has to happen before the method returns, because the sweep passes a callback that
    // refers to its own locals.
    done(result);
}

void NetClientLogic::OnExecuteFightBossModeResult(FightResult result, std::int64_t maxHp, std::int64_t hp,
                                                  Delegate<void(FightResult, int)> done) {
    if (!CanSettle(*this, result)) return done(nullptr, 0);
    LastFightPlayMode = FightPlayMode::FightBoss;
    const BossModeConfigManagement& tables = Workbook().BossModeConfigs();
    const int chapter = result->ChapterNumber;
    const int stage = result->StageNumber;

    // A win moves the record on to the next boss, unless this was the last stage. After a loss, or
    // a win on the last stage, the record keeps the stage fought with the health passed in.
    if (result->IsClearStage && !tables.IsLastStage(chapter, stage)) {
        MoveToNextBoss(*accessor_, chapter, stage);
    } else {
        accessor_->OnUpdateBossMode(chapter, stage, maxHp, hp);
    }
    int rewardCount = 0;
    if (result->IsClearStage) {
        GrantWinnings(*this, *result);
        // The row is looked up by the result's stage, not the record's, which may already stand at
        // the next boss. Clearing stage 3 pays the row of 3 although the record now says 4.
        rewardCount = GrantStageReward(*this, tables.GetBossModeStageConfig(chapter, stage));
        OnFireEventNow(UpdatePossessions);
    }
    // Taking part counts whether the boss fell or not, so these calls stay outside the clear
    // branch.
    OnExecuteGaugeEventStatus(EventQuestCondition::PlayBossMode, 1);
    OnApplyAchievementStatus(AchievementType::PlayBossMode, 1);
    SaveUserIngameData(true);
    CountPlay(FightPlayMode::FightBoss);
    done(result, rewardCount);
}

void NetClientLogic::OnExecuteFightStoryModeResult(FightResult result, Delegate<void(bool, int)> done) {
    if (!IsAvailable() || !CanSettle(*this, result)) return done(false, 0);
    const StoryModeConfigManagement& tables = Workbook().StoryModeConfigs();
    OnApplyAchievementStatus(AchievementType::PlayStoryMode, 1);

    int rewardCount = 0;
    if (result->IsClearStage) {
        // The story pays what the stage's row names, not the items the result carries. A stage
        // without a row gives 0 and the story still moves on.
        rewardCount = GrantStageReward(*this, tables.GetStageConfig(result->ChapterNumber, result->StageNumber));
        MoveStoryPast(*accessor_, result->ChapterNumber, result->StageNumber);
    }
    const auto story = StoryModeInfo();
    // The gauge takes the stage before the current one, read after the move. With the record now
    // at (2, 4) it asks for (2, 3); right after a step to (3, 1) it asks for (3, 0).
    OnExecuteGaugeEventStatus(EventQuestCondition::PlayStoryMode,
                              tables.GetTotalChapterNumber(story->Chapter, story->Stage - 1));
    done(true, rewardCount);
}

void NetClientLogic::OnExecuteFightDefenceResult(FightResult result, Done done) {
    if (!CanSettle(*this, result)) return done(false);
    LastFightPlayMode = FightPlayMode::FightDefence;
    accessor_->OnUpdateFightDefence(*result);
    Rules::GrantAll(*this, result->AcquireItems);
    // Without a backend account the fight settles in full and just sends no score.
    if (Rules::HasBackendAccount(*this)) SubmitDefenceScore(*this, *result);
    OnFireEventNow(UpdatePossessions);
    SaveUserIngameData(true);
    done(true);
}

// Holds the conditions that do not depend on luck. The draw is kept apart, so that it is made only
// for a result that could be offered the ad at all.
bool NetClientLogic::IsAvailableFightNormalResultGoldsAds(const FightResultInfo& result) const {
    return result.AcquireGold > 0 && !result.IsAdsGoldRewarded && GetUserHigiestHeroLevel() >= LeastHeroLevelForGoldAds;
}

int NetClientLogic::GetFightNormalResultGolds(const FightResultInfo& result) const {
    // After the ad, 500 gold reads as 500 + 1,000 = 1,500; before it, as 500.
    return result.IsAdsGoldRewarded ? SaturatingAdd(result.AcquireGold, GoldAdsBonus(result)) : result.AcquireGold;
}

Offer NetClientLogic::MakeFightNormalResultGoldsAdsOffer(FightResultInfo& result) {
    // The test asks whether the optional is still empty, not whether the draw was won. A lost draw
    // is stored as false and stays lost; without this, each new look at the result would roll
    // again.
    if (IsAvailableFightNormalResultGoldsAds(result) && !result.IsAdsGoldDrawn) {
        result.IsAdsGoldDrawn = Rules::Draw(Workbook().AppConfig().FightNormalGoldChancePercent);
    }
    return FightNormalResultGoldsAdsOffer(result);
}

Offer NetClientLogic::FightNormalResultGoldsAdsOffer(const FightResultInfo& result) const {
    // A result that has not been drawn yet counts as refused, so
    // `MakeFightNormalResultGoldsAdsOffer` has to run before this can allow anything.
    if (!IsAvailableFightNormalResultGoldsAds(result) || !result.IsAdsGoldDrawn.value_or(false)) {
        return Offer::Refused("offer/msg/notnow"_key);
    }
    return {.Payout = {{.Reward = InGameRewardType::Gold, .Count = GoldAdsBonus(result)}}};
}

void NetClientLogic::OnExecuteFightNormalResultGolds(FightResult result, Done done) {
    // The conditions stand in this order so that the ad is asked for only when the gold can be
    // paid.
    if (!result || !FightNormalResultGoldsAdsOffer(*result) || !Rules::WatchAd(*this)) return done(false);
    // From here on the offer refuses this result, so the bonus is paid once. `GoldAdsBonus` does
    // not look at the flag, and the amount stays the one that was offered.
    result->IsAdsGoldRewarded = true;
    OnProcAcquireIngameReward({.Reward = InGameRewardType::Gold, .Count = GoldAdsBonus(*result)});
    SaveUserIngameData(true);
    OnFireEventNotify();
    done(true);
}

// Pays each due rival in one go and answers true even when none was due.
void NetClientLogic::OnExecuteSingleStageRankReward(int group, Done done) {
    const auto* rivals = Workbook().FightModeConfigsManagement().GetSingleStageRankingRewardByGroup(group);
    if (!HasGame() || !rivals) return done(false);
    for (const auto& [index, rival] : *rivals) {
        const bool isDue =
            GetIsStageCleared(rival->Chapter, rival->Stage) && index > accessor_->GetSingleStageRewardIndex(group);
        // The claimed index moves only after a grant that worked. It is read anew on each turn, so
        // rows must come in rising order: with 2 stored and rivals 3 and 4 cleared, 3 is paid,
        // then 4.
        if (isDue && OnProcAcquireIngameReward(rival->Reward())) {
            accessor_->OnUpdateSingleStageRewardIndex(group, index);
        }
    }
    SaveUserIngameData(true);
    NeedEventUpdate(UpdatePossessions);
    OnFireEventNotify();
    done(true);
}

void NetClientLogic::OnExecuteAcquireDefenceMissionReward(int group, int index, Done done) {
    if (!HasGame()) return done(false);
    const DefenceModeConfigManagement& tables = Workbook().DefenceModeConfigs();
    const DefenceModeBaseConfig& calendar = Require(tables.BaseConfig);
    const auto record = DefenceModeInfo();
    const int season = record->SeasonNum;
    const int currentSeason = calendar.GetCurrentSeasonNum();
    // Either sign closes the season: the record belongs to another one, or its end time has come.
    // The record is then given the current season's data, and this claim is refused.
    if (season != currentSeason || TimeManager::Now() >= calendar.GetCurrentSeasonEndTime(season)) {
        Rules::Toast("common/msg/seasonend"_key);
        accessor_->OnUpdateFightDefenceSeasonData(currentSeason, calendar.GetCurrentSeasonEndTime(), true);
        return done(false);
    }

    const auto mission = tables.FindMissionConfig(group, index);
    if (!mission || !mission->IsVaildReward()) {
        Rules::Toast("error/data"_key);
        return done(false);
    }
    // The claim is recorded last, so that a draw that finds nothing leaves it open.
    const bool isOpen = record->GetMissionRewardInfo(group) < index && TimeManager::Now() < record->VersionEndDate;
    // Claims within a group move upwards: with index 2 claimed, 2 is refused and 3 is open. The
    // grant stands to the right of `||`, so a closed claim does not reach it.
    if (!isOpen || !OnProcAcquireIngameReward(mission->Reward())) return done(false);
    accessor_->OnUpdateDefenceMissionRewardInfo(group, index);
    Rules::Commit(*this, {UpdatePossessions});
    done(true);
}

void NetClientLogic::OnTryGetFightDefenceLeaderBoard(Delegate<void(View<PlayerFightDefenceLeaderBoard>)> done) {
    if (!CanReadLeaderBoard(*this)) return done(nullptr);
    // The reply may come after this method has returned, so `done` is captured by value and the
    // game is checked again. The caller gets the board even if it was not stored; a save follows
    // only when the record took it.
    const auto keep = [this, done](View<PlayerFightDefenceLeaderBoard> board) {
        if (board && HasGame() && accessor_->OnUpdateFightDefenceLeaderBoard(board)) SaveUserIngameData(true);
        done(board);
    };
    BackendServiceLogic::Instance()->OnExecuteGetLeaderBoard(Const_Values::DEFENCEMODE_LEADERBOARD, {this, keep});
}

void NetClientLogic::OnTryGetFightDefenceThisPlayerLeaderBoard(
    Delegate<void(View<PlayerFightDefenceLeaderBoard>, std::optional<PlayerDefenceLeaderBoardEntry>)> done) {
    if (!CanReadLeaderBoard(*this)) return done(nullptr, std::nullopt);
    const auto keep = [this, done](std::optional<PlayerDefenceLeaderBoardEntry> entry) {
        if (!HasGame()) return done(nullptr, std::nullopt);
        if (entry) {
            accessor_->UpdateThisPlayerRankEntry(*entry);
            SaveUserIngameData(true);
        }
        // The board comes from the record and only the entry from this reply. An empty entry saves
        // nothing but still answers with the stored board.
        done(FightDefenceLeaderBoard()->Board, entry);
    };
    BackendServiceLogic::Instance()->GetThisPlayerLeaderboard(Const_Values::DEFENCEMODE_LEADERBOARD, {this, keep});
}

}  // namespace Quondel
