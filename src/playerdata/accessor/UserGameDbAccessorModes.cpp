/*
 * Files the outcome of each fight mode in that mode's record and decides whether the game is
 * marked. The mode records do the actual bookkeeping; the methods here refuse bad input first, so
 * that a refused result changes nothing. Normal and challenge fights also pass their kills on to
 * the ghost capture gauge, and starting a boss attempt deals a mystery box board. In those cases
 * the marking comes from the second call.
 */
#include "playerdata/accessor/UserGameDbAccessor.h"
#include "playerdata/handover/FightResultInfo.h"

namespace Quondel::inline NetDatastructure {

bool UserGameDbAccessor::OnUpdateFightNormal(const FightResultInfo& result) {
    if (!result.IsValid()) return false;
    db_->FightNormalInfo.OnUpdateFight(result);
    // Also marks the game, which is why there is no SetDirty here; the call has to stay even for a
    // fight without kills.
    OnUpdateGhostCaptureRewardGaugeInfo(result.AccumulateKillMonster);
    return true;
}

int UserGameDbAccessor::GetSingleStageRewardIndex(int groupNumber) {
    return db_->FightNormalInfo.GetHeroStageRewardIndex(groupNumber);
}

void UserGameDbAccessor::OnUpdateSingleStageRewardIndex(int groupNumber, int index) {
    db_->FightNormalInfo.SetHeroStageRewardIndex(groupNumber, index);
    SetDirty();
}

bool UserGameDbAccessor::OnUpdateFightNormalStageRankData(const SingleStageRankingRewardConfig& rival) {
    if (!rival.Reward().IsValid()) return false;
    // The active hero's number serves as the group number, so GetSingleStageRewardIndex finds the
    // index under that same number. This call also marks.
    OnUpdateSingleStageRewardIndex(ActiveCurrentHero(), rival.Index);
    return true;
}

void UserGameDbAccessor::OnDevUpdateForceFightNormal(int chapter, int stage) {
    // Chapter and stage change together or not at all.
    if (chapter <= 0 || stage <= 0) return;
    db_->FightNormalInfo.ChapterNumber = chapter;
    db_->FightNormalInfo.StageNumber = stage;
}

std::shared_ptr<UserFightChallengeModeInfo> UserGameDbAccessor::ChallengePart(int part) {
    UserFightChallengeModeInfo fresh{.PartNumber = part};
    // Fills up the new record before the lookup, not the one that is returned. A part that has 1
    // play left therefore keeps 1, however often FindChallengeModeInfo asks for it.
    fresh.OnDevResetDailyPlayCount();
    return challengeParts_.GetOrAdd(fresh);
}

bool UserGameDbAccessor::OnUpdateChallengeMode(const FightResultInfo& result) {
    // Null for a result that carries no challenge part, so a valid result of another mode is
    // refused too.
    const auto* challenge = result.PartOf<FightResultInfo::Challenge>();
    if (!result.IsValid() || !challenge) return false;
    ChallengePart(challenge->PartNumber)->OnUpdateFight(result);
    OnUpdateGhostCaptureRewardGaugeInfo(result.AccumulateKillMonster);
    return true;
}

bool UserGameDbAccessor::OnUpdateChallengeModeChargeCount(int part, int count) {
    // Uses GetValue and not ChallengePart, so that charging plays does not add a part.
    const auto record = challengeParts_.GetValue(part);
    if (record) record->OnChargeDailyRemainCount(count);
    return record != nullptr;
}

void UserGameDbAccessor::OnUpdateInitInitBossMode(int season, int chapter, std::int64_t maxHp, DateTime now,
                                                  DateTime rotationStart) {
    db_->BossModeInfo.OnStart(season, chapter, maxHp, now, rotationStart);
    // Passing true deals the board of phase 1 whatever phase the last attempt reached, and marks
    // the game for both changes.
    OnUpdateMysteryBoxList(true);
}

void UserGameDbAccessor::OnUpdateBossMode(int chapter, int stage, std::int64_t maxHp, std::int64_t hp) {
    db_->BossModeInfo.OnUpdatePlay(chapter, stage, maxHp, hp);
    SetDirty();
}

void UserGameDbAccessor::OnUpdateBossModeDayPlay(bool isAds) {
    db_->BossModeInfo.OnUpdateDayPlay(isAds);
    SetDirty();
}

void UserGameDbAccessor::OnUpdateStoryModeStage(int chapter, int stage, int clearStage) {
    db_->StoryModeInfo.OnUpdateStageData(chapter, stage, clearStage);
    SetDirty();
}

void UserGameDbAccessor::OnUpdateStoryModePlayStory(int story) {
    db_->StoryModeInfo.OnUpdateStoryData(story);
    SetDirty();
}

// Unlike normal and challenge fights, this adds nothing to the ghost capture gauge, so the game is
// not marked along the way either.
bool UserGameDbAccessor::OnUpdateFightDefence(const FightResultInfo& result) {
    if (!result.IsValid()) return false;
    db_->FightDefenceInfo.OnUpdateFight(result);
    return true;
}

bool UserGameDbAccessor::OnUpdateDefenceMissionRewardInfo(int group, int index) {
    return db_->FightDefenceInfo.OnUpdateMissionRewardInfo(group, index);
}

void UserGameDbAccessor::OnUpdateFightDefenceSeasonData(int season, DateTime endDate, bool force) {
    db_->FightDefenceInfo.OnTrySetSeasonData(season, endDate, force);
    SetDirty();
}

void UserGameDbAccessor::OnUpdateFightDefenceLeaderBoardReservedStatistics(int stage, int kills) {
    db_->FightDefenceLeaderBoard.OnUpdateReservedStatistics(stage, kills);
    SetDirty();
}

void UserGameDbAccessor::OnUpdateFightDefenceLeaderBoardStatistics(int stage, int kills) {
    db_->FightDefenceLeaderBoard.OnUpdateStatistics(stage, kills);
    SetDirty();
}

bool UserGameDbAccessor::OnUpdateFightDefenceLeaderBoard(std::shared_ptr<const PlayerFightDefenceLeaderBoard> board) {
    // A board that the record turns down leaves the game unmarked, so it causes no save.
    if (!db_->FightDefenceLeaderBoard.OnUpdateCurrentLeaderBoard(std::move(board))) return false;
    SetDirty();
    return true;
}

// Replaces the whole entry without marking the game.
void UserGameDbAccessor::UpdateThisPlayerRankEntry(const PlayerDefenceLeaderBoardEntry& entry) {
    db_->FightDefenceLeaderBoard.ThisPlayerRank = entry;
}

}  // namespace Quondel::inline NetDatastructure
