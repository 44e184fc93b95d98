#pragma once

#include <cstdint>
#include <vector>

#include "base/DateTime.h"
#include "base/Fields.h"
#include "base/Int2.h"

namespace Quondel {
struct FightResultInfo;
}

namespace Quondel::inline NetDatastructure {

/// Progress in the normal mode.
struct UserFightNormalInfo {
    /// The next stage to clear.
    int ChapterNumber = 1;
    int StageNumber = 1;
    int NumAccMonsterKilled = 0;
    int NumAccPlayFight = 0;
    /// X is a ladder, Y the highest index whose reward was granted.
    std::vector<Int2> HighestRewardRank;
    /// The chapters whose fights start at a high stage, because the player once skipped there.
    std::vector<int> HighLevelStartChapter;

    void OnUpdateFight(const FightResultInfo& result);
    /// Moves a stage past the end of its chapter on to the next chapter, or back to the last stage of the last chapter.
    /// Answers whether it did.
    bool CheckInvalid();

    /// Adds the ladder at 0 when it is new.
    int GetHeroStageRewardIndex(int groupNumber);
    /// Never lowers it.
    void SetHeroStageRewardIndex(int groupNumber, int index);

    static void Describe(Fields<UserFightNormalInfo>& fields);
};

/// Progress in one part of the challenge mode.
struct UserFightChallengeModeInfo {
    int PartNumber = 0;
    /// The highest chapter that is open.
    int ChapterNumber = 1;
    /// The highest chapter whose first-clear reward was reached.
    int RewardIndex = 0;
    int RemainPlayCount = 0;
    /// The plays bought today.
    int ChargePlayCount = 0;
    int NumAccMonsterKilled = 0;
    int NumAccPlayFight = 0;

    int Key() const { return PartNumber; }

    /// A lost fight neither uses a play nor moves the progress.
    void OnUpdateFight(const FightResultInfo& result);
    /// Opens the chapter after the result's. False when there is none, or it is open already.
    bool OnUpdateFirstClearReward(const FightResultInfo& result);

    /// Tops the plays up to the daily count.
    void OnResetDailyPlayCount();
    void OnChargeDailyRemainCount(int count);
    /// Sets them to exactly that count.
    void OnDevResetDailyPlayCount();

    static void Describe(Fields<UserFightChallengeModeInfo>& fields);
};

/// This week's attempt at the boss mode. The boss keeps its wounds between fights.
struct UserBossModeInfo {
    int Season = 1;
    int Chapter = 0;
    int Stage = 0;
    std::int64_t MaxHp = 0;
    std::int64_t Hp = 0;
    int TodayPlay = 0;
    int TodayPlayAd = 0;
    DateTime EndTime;

    bool IsActive() const { return Chapter > 0 && Stage > 0 && MaxHp > 0 && EndTime != DateTime::MinValue(); }

    /// Begins an attempt that lasts until the eve of the weekday on which the rotation started.
    void OnStart(int season, int chapter, std::int64_t maxHp, DateTime now, DateTime rotationStart);
    void OnUpdatePlay(int chapter, int stage, std::int64_t maxHp, std::int64_t hp);
    void OnUpdateDayPlay(bool isAds);
    void InitDayPlay() { TodayPlay = TodayPlayAd = 0; }

    static void Describe(Fields<UserBossModeInfo>& fields);
};

/// Progress in the story.
struct UserStoryModeInfo {
    int Chapter = 1;
    int Stage = 1;
    /// The last stage cleared, which may belong to the chapter before.
    int ClearStage = 0;
    /// The last dialogue shown.
    int PlayStory = 0;

    /// A clear stage of 0 keeps the old one.
    void OnUpdateStageData(int chapter, int stage, int clearStage);
    void OnUpdateStoryData(int story);

    static void Describe(Fields<UserStoryModeInfo>& fields);
};

}  // namespace Quondel::inline NetDatastructure
