/*
 * Keeps the player's progress in the normal, challenge, boss and story modes. For the normal and
 * challenge modes a FightResultInfo comes in through OnUpdateFight, which adds to the lifetime
 * counts first and only then decides whether the fight moves the progress on. Chapter limits and
 * daily plays are looked up in the Workbook configs at each use, so stored progress can fall out
 * of step with them; CheckInvalid brings the normal mode back in line. The boss and story records
 * take their numbers straight from the caller.
 */
#include "playerdata/records/FightProgressRecords.h"

#include <algorithm>

#include "config/Const_Values.h"
#include "playerdata/handover/FightResultInfo.h"
#include "playerdata/records/NumberLists.h"
#include "playerdata/records/Workbook.h"

namespace Quondel::inline NetDatastructure {
namespace {

constexpr int DefaultDailyPlays = 2;

std::shared_ptr<const FightChapterConfig> NormalChapter(int number) {
    return Workbook().FightCommonChapterConfigsDirector().FindChapter(FightPlayMode::FightNormal, number);
}

int DailyPlays(int part) {
    const auto config = Workbook().StageConfigsDirector().GetPartConfig(part);
    // A part missing from the configs still gets 2 plays a day.
    return config ? config->DailyPlayCount : DefaultDailyPlays;
}

}  // namespace

void UserFightNormalInfo::OnUpdateFight(const FightResultInfo& result) {
    const auto* normal = result.PartOf<FightResultInfo::Normal>();
    // Notes each chapter at most once, however often it is started with the skip.
    if (normal && normal->IsHighRankSkiped) AddOnce(HighLevelStartChapter, result.ChapterNumber);
    AddSaturating(NumAccMonsterKilled, result.AccumulateKillMonster);
    AddSaturating(NumAccPlayFight, 1);
    // Fights in chapters already passed add to the counts above but leave the progress alone.
    if (result.ChapterNumber < ChapterNumber) return;

    if (!result.IsClearStage) {
        ChapterNumber = result.ChapterNumber;
        StageNumber = std::max(StageNumber, result.StageNumber);
        return;
    }
    const auto chapter = NormalChapter(result.ChapterNumber);
    // The record names the next stage to play. In a chapter of 10 stages, clearing stage 6 of
    // chapter 3 gives stage 7, and clearing stage 10 gives chapter 4 stage 1. Without a chapter
    // config the end is unknown, so the stage just goes up by one.
    const bool isChapterDone = chapter && result.StageNumber >= chapter->MaxStageCount;
    const int reached = isChapterDone ? ChapterNumber + 1 : result.ChapterNumber;
    ChapterNumber = std::clamp(reached, 1, Const_Values::MAX_CHAPTER_NORMAL);
    StageNumber = isChapterDone ? 1 : result.StageNumber + 1;
}

// Answers whether the record had to be changed. With 10 stages in chapter 3, a stored stage 11
// becomes chapter 4 stage 1, or stage 10 again when there is no chapter 4. A chapter without a
// config is left as it is.
bool UserFightNormalInfo::CheckInvalid() {
    const auto chapter = NormalChapter(ChapterNumber);
    if (!chapter || StageNumber <= chapter->MaxStageCount) return false;
    if (NormalChapter(ChapterNumber + 1)) {
        ++ChapterNumber;
        StageNumber = 1;
    } else {
        StageNumber = chapter->MaxStageCount;
    }
    return true;
}

int UserFightNormalInfo::GetHeroStageRewardIndex(int groupNumber) {
    return PairedWith(HighestRewardRank, groupNumber);
}

void UserFightNormalInfo::SetHeroStageRewardIndex(int groupNumber, int index) {
    int& highest = PairedWith(HighestRewardRank, groupNumber);
    // The index only goes up: setting 3 when 5 is stored leaves 5.
    highest = std::max(highest, index);
}

void UserFightNormalInfo::Describe(Fields<UserFightNormalInfo>& fields) {
    fields.Add("chapter", &UserFightNormalInfo::ChapterNumber);
    fields.Add("stage", &UserFightNormalInfo::StageNumber);
    fields.Add("acckill", &UserFightNormalInfo::NumAccMonsterKilled);
    fields.Add("accfight", &UserFightNormalInfo::NumAccPlayFight);
    fields.Add("rewardhighest", &UserFightNormalInfo::HighestRewardRank);
    fields.Add("startstage", &UserFightNormalInfo::HighLevelStartChapter);
}

void UserFightChallengeModeInfo::OnUpdateFight(const FightResultInfo& result) {
    AddSaturating(NumAccMonsterKilled, result.AccumulateKillMonster);
    AddSaturating(NumAccPlayFight, 1);
    // A lost fight costs no play; only a clear takes one.
    if (!result.IsClearStage) return;

    // A sweep or a developer's launch can clear a chapter with no play left.
    RemainPlayCount = std::max(RemainPlayCount, 1) - 1;
    RewardIndex = std::max(RewardIndex, result.ChapterNumber);
    const auto* chapters = Workbook().StageConfigsDirector().GetPartChapterList(PartNumber);
    if (!chapters) return;

    // Looks for the first listed chapter with a higher number rather than adding one, which steps
    // over gaps: after chapter 5 in a list of 5 and 8 comes 8. This counts on the rows being in
    // ascending order.
    const auto next =
        std::ranges::find_if(*chapters, [&](const auto& row) { return row.first > result.ChapterNumber; });
    if (next != chapters->end()) ChapterNumber = std::max(ChapterNumber, next->first);
    if (const auto cleared = chapters->Get(result.ChapterNumber)) RewardIndex = std::max(RewardIndex, cleared->Index);
}

// Gives out nothing itself; it moves the part on to the next chapter if a reward config exists for
// it. After a fight in chapter 4 a stored 4 becomes 5, while a stored 5 or more answers false, as
// when OnUpdateFight has already moved on.
bool UserFightChallengeModeInfo::OnUpdateFirstClearReward(const FightResultInfo& result) {
    const int next = result.ChapterNumber + 1;
    if (ChapterNumber >= next || !Workbook().FindChallengeModeRewardConfig(PartNumber, next)) return false;
    ChapterNumber = next;
    return true;
}

// Checks no date, so the caller must see to it that a day has passed. Plays above the daily count
// are kept, but the tally of charged ones starts again.
void UserFightChallengeModeInfo::OnResetDailyPlayCount() {
    ChargePlayCount = 0;
    RemainPlayCount = std::max(RemainPlayCount, DailyPlays(PartNumber));
}

void UserFightChallengeModeInfo::OnChargeDailyRemainCount(int count) {
    // Charged plays are counted twice on purpose: ChargePlayCount remembers how many were added
    // since the last reset, while RemainPlayCount is used up by clears.
    AddSaturating(ChargePlayCount, count);
    AddSaturating(RemainPlayCount, count);
}

void UserFightChallengeModeInfo::OnDevResetDailyPlayCount() {
    ChargePlayCount = 0;
    RemainPlayCount = DailyPlays(PartNumber);
}

void UserFightChallengeModeInfo::Describe(Fields<UserFightChallengeModeInfo>& fields) {
    fields.Add("part", &UserFightChallengeModeInfo::PartNumber);
    fields.Add("chapter", &UserFightChallengeModeInfo::ChapterNumber);
    fields.Add("reward", &UserFightChallengeModeInfo::RewardIndex);
    fields.Add("remain", &UserFightChallengeModeInfo::RemainPlayCount);
    fields.Add("charge", &UserFightChallengeModeInfo::ChargePlayCount);
    fields.Add("acckill", &UserFightChallengeModeInfo::NumAccMonsterKilled);
    fields.Add("accfight", &UserFightChallengeModeInfo::NumAccPlayFight);
}

void UserBossModeInfo::OnStart(int season, int chapter, std::int64_t maxHp, DateTime now, DateTime rotationStart) {
    // Counts the whole days between today and the eve of the next rotation day. Adding 6 keeps the
    // sum from going negative. With a Monday rotation, a Wednesday start gives -2 + 6 = 4, so the
    // end is 5 days on less a minute, Sunday 23:59. A start on Monday itself gives 6 and a full
    // week.
    const int daysLeft = (ToNumber(rotationStart.DayOfWeek()) - ToNumber(now.DayOfWeek()) + 6) % 7;
    Season = season;
    EndTime = now.Date().AddDays(daysLeft + 1).AddMinutes(-1);
    // A new season begins at stage 1 with full health.
    OnUpdatePlay(chapter, 1, maxHp, maxHp);
    InitDayPlay();
}

void UserBossModeInfo::OnUpdatePlay(int chapter, int stage, std::int64_t maxHp, std::int64_t hp) {
    Chapter = chapter;
    Stage = stage;
    MaxHp = maxHp;
    Hp = hp;
}

void UserBossModeInfo::OnUpdateDayPlay(bool isAds) {
    // The choice yields the field itself, not a copy, so the chosen counter is the one raised.
    AddSaturating(isAds ? TodayPlayAd : TodayPlay, 1);
}

void UserBossModeInfo::Describe(Fields<UserBossModeInfo>& fields) {
    fields.Add("season", &UserBossModeInfo::Season);
    fields.Add("chapter", &UserBossModeInfo::Chapter);
    fields.Add("stage", &UserBossModeInfo::Stage);
    fields.Add("maxhp", &UserBossModeInfo::MaxHp);
    fields.Add("hp", &UserBossModeInfo::Hp);
    fields.Add("today", &UserBossModeInfo::TodayPlay);
    fields.Add("todayad", &UserBossModeInfo::TodayPlayAd);
    fields.Add("end", &UserBossModeInfo::EndTime);
}

void UserStoryModeInfo::OnUpdateStageData(int chapter, int stage, int clearStage) {
    Chapter = chapter;
    Stage = stage;
    // A clearStage of 0 means that nothing new was cleared, so the stored one stays.
    if (clearStage != 0) ClearStage = clearStage;
}

void UserStoryModeInfo::OnUpdateStoryData(int story) {
    // Story numbers of 0 or below are ignored, which keeps the last story played.
    if (story > 0) PlayStory = story;
}

void UserStoryModeInfo::Describe(Fields<UserStoryModeInfo>& fields) {
    fields.Add("chapter", &UserStoryModeInfo::Chapter);
    fields.Add("stage", &UserStoryModeInfo::Stage);
    fields.Add("clear", &UserStoryModeInfo::ClearStage);
    fields.Add("story", &UserStoryModeInfo::PlayStory);
}

}  // namespace Quondel::inline NetDatastructure
