/*
 * Gates the start of a fight in the game's modes. The handlers check the player's record and the
 * config tables, answer a refusal through `done` before they change the record, and otherwise
 * record the start. What a start takes differs: normal play pays candy, boss and defence play move
 * a play count, while the challenge check and the story start only look. A sweep skips the fight
 * by building a won result and passing it to the settlement that played challenge fights go
 * through. For boss play, `TryGetBossModeInfo` brings the record up to today's chapter before
 * handing it out.
 */
#include "config/Const_Values.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "playerdata/handover/FightResultLogic.h"
#include "playerdata/handover/FightStageLevelStatus.h"
#include "playerdata/records/NumberLists.h"
#include "playerdata/rules/RuleSteps.h"

namespace Quondel {
namespace {

using enum EventNotifyType;

/// Where a player who has earned the head start begins.
constexpr int HighStartStage = 10;
// Goes with a false answer, so that a refusal cannot be taken for one of the real starts, 1 or 10.
constexpr int NoStage = -1;

/// Tells the player when there is none.
std::shared_ptr<const FightChapterConfig> ChapterToEnter(FightPlayMode mode, int number) {
    const auto chapter = Workbook().FightCommonChapterConfigsDirector().FindChapter(mode, number);
    if (!chapter) Rules::Toast("error/default"_key);
    return chapter;
}

}  // namespace

// Empty when the chapter has no row, the file is not found, or its sub stage 1 is missing or holds
// no boss. Callers must take empty as "no boss to open" and leave the record as it stands.
std::optional<std::int64_t> Rules::BossMaxHp(int chapter, int stage) {
    constexpr FightPlayMode mode = FightPlayMode::FightBoss;
    if (!Workbook().FightCommonChapterConfigsDirector().FindChapter(mode, chapter)) return std::nullopt;
    const auto file = FightStageConfigIOExtention::ReadStageConfigFile(mode, chapter, stage, false);
    const auto wave = file ? file->FindSubStage(1) : nullptr;
    const auto boss = wave ? FindRow(wave->Monsters, &FightMonsterBuilderConfig::Monster, MonsterType::Boss) : nullptr;
    return boss ? std::optional(boss->MaxHp) : std::nullopt;
}

void NetClientLogic::OnFireStartFightNormalPlay(int chapter, Delegate<void(bool, int)> done) {
    // `HasGame` comes first, so a player without a game is refused without the toast that
    // `ChapterToEnter` raises.
    if (!HasGame() || !ChapterToEnter(FightPlayMode::FightNormal, chapter)) return done(false, NoStage);
    if (!FightNormalPlayOffer()) return done(false, NoStage);

    // A chapter listed in `HighLevelStartChapter` begins at stage 10, the others at 1. With
    // chapters 1 and 2 listed, entering 2 answers 10 and entering 3 answers 1.
    const int startStage = Holds(FightNormalInfo()->HighLevelStartChapter, chapter) ? HighStartStage : 1;
    Rules::Pay(*this, PossessionType::Candy, Workbook().AppConfig().FightNormalUseCandyCount);
    accessor_->SetDirty();
    OnFireEventNow(UpdatePossessions);
    done(true, startStage);
}

// The remaining play count is read but not lowered here, so a passed check does not use up a play.
void NetClientLogic::OnCheckStartChallengeMode(int part, int chapter, Done done) {
    if (!HasGame() || !ChapterToEnter(FightPlayMode::FightChallenge, chapter)) return done(false);
    if (!Workbook().StageConfigsDirector().GetChallengeModeConfig(part, chapter)) {
        Rules::Toast("error/default"_key);
        return done(false);
    }
    if (GetUserChallengeModePartInfo(part)->RemainPlayCount <= 0) return done(false);
    accessor_->SetDirty();
    OnFireEventNow(UpdatePossessions);
    done(true);
}

void NetClientLogic::OnExecuteChargeChallengeModePlayCount(int part, Done done) {
    const Offer offer = ChallengeModeChargeOffer(part);
    if (!offer) {
        // The dialogs name the day's limit before they offer a purchase; a purchase past it is a plain refusal.
        if (offer.Refusal == Rules::ChargeLimit) {
            Rules::Toast("error/default"_key);
        } else {
            Rules::TellRefusal(offer);
        }
        return done(false);
    }
    // The price paid below sits in `offer`, worked out before this count goes up, so raising the
    // count first does not change what this purchase costs.
    accessor_->OnUpdateChallengeModeChargeCount(part, 1);
    Rules::Pay(*this, *offer.Price);
    OnFireEventNotify();
    SaveUserIngameData(true);
    done(true);
}

void NetClientLogic::OnExecuteSweepChallegeMode(int part, int chapter, Delegate<void(FightResult)> done) {
    if (!HasGame() || !ChallengeModeSweepOffer(part, chapter)) return done(nullptr);
    const FightStageLevelStatus won{
        .Mode = FightPlayMode::FightChallenge, .PartNumber = part, .ChapterNumber = chapter, .IsClearStage = true};
    const FightResult result = FightResultLogic().TryInit(won).BuildChallengeMode(*this).Result();
    // The callback holds `done` and `this` by reference to this call, which works because the
    // settlement calls it before returning. The ticket is taken only once the result has settled;
    // a null result costs nothing.
    OnExecuteFightChallengeModeResult(result, [&](FightResult settled) {
        if (settled) {
            Accessor().AddUserPossessionOf(PossessionType::SweepTicket, -1, false);
            Rules::Commit(*this, {UpdatePossessions, UpdateCostumeItem});
        }
        done(settled);
    });
}

// Null without a game, a config or a chapter for today. When the day's boss cannot be read from
// its stage file, the record is handed out without being reopened.
std::shared_ptr<const UserBossModeInfo> NetClientLogic::TryGetBossModeInfo() {
    const BossModeConfigManagement& tables = Workbook().BossModeConfigs();
    if (!HasGame() || !tables.Config) return nullptr;
    // The version document can move the start of the rotation; its date replaces the table's only
    // while its flag is set.
    const bool isMoved = versionDocument_ && versionDocument_->BossModeUseConfigTime;
    const DateTime start = isMoved ? versionDocument_->BossModeStartDateTime : tables.Config->StartTime;
    const auto today = tables.GetCurStartChapterStage(start);
    if (!today) return nullptr;

    const auto record = BossModeInfo();
    const bool isCurrent = record->IsActive() && record->Season == tables.Config->Season &&
                           record->Chapter == today->Chapter && !TimeManager::IsOneDayPasses(record->EndTime);
    // A record that is still current gives empty here, so its progress is kept and no stage file
    // is read. An outdated one is opened again with the health of the stage 1 boss.
    if (const auto maxHp = isCurrent ? std::nullopt : Rules::BossMaxHp(today->Chapter, 1)) {
        accessor_->OnUpdateInitInitBossMode(tables.Config->Season, today->Chapter, *maxHp, TimeManager::Now(), start);
        SaveUserIngameData(false);
    }
    return record;
}

void NetClientLogic::OnExecuteStartBossMode(int chapter, int stage, bool isAds, Done done) {
    const auto config = HasGame() ? ChapterToEnter(FightPlayMode::FightBoss, chapter) : nullptr;
    if (!config || stage > config->MaxStageCount) return done(false);
    const int dailyPlays = Require(Workbook().BossModeConfigs().Config).DayPlayLimitCount;
    // The daily limit binds plain starts only. With a limit of 3 and 3 plays today, a plain start
    // is refused while one by ad goes through.
    if (!isAds && BossModeInfo()->TodayPlay >= dailyPlays) return done(false);
    accessor_->OnUpdateBossModeDayPlay(isAds);
    done(true);
}

void NetClientLogic::OnExecuteStartFightStoryMode(int chapter, int stage, Done done) {
    const auto story = IsAvailable() ? StoryModeInfo() : nullptr;
    // Only the stage the record stands at can start, and not once it counts as cleared.
    // `MoveStoryPast` passes the same number for both when the story has no next stage, which
    // closes the last one.
    done(story && story->Chapter == chapter && story->Stage == stage && story->ClearStage != stage);
}

void NetClientLogic::OnExecuteStoryModeStoryPlay(int story, Done done) {
    // Story numbers only move up: with 4 stored, 4 is refused and 5 is accepted.
    if (!IsAvailable() || StoryModeInfo()->PlayStory >= story) return done(false);
    accessor_->OnUpdateStoryModePlayStory(story);
    done(true);
}

void NetClientLogic::OnFireCheckStartFightDefencePlay(Delegate<void(bool, int)> done) {
    const auto record = DefenceModeInfo();
    if (!record || record->RemainPlayCount <= 0) return done(false, NoStage);
    accessor_->OnUpdateFightDefencePlayCount(-1);
    accessor_->SetDirty();
    // A record at stage 9 starts at 1; one at 10 or at 25 starts at 10.
    done(true, record->StageNumber < HighStartStage ? 1 : HighStartStage);
}

void NetClientLogic::OnExecuteActivateFightInstantBuffs(Done done) {
    if (!HasGame()) return done(false);
    const auto buff =
        Workbook().FightModeConfigsManagement().GetFightInstantBuffConfig(Const_Values::FIGHT_INSTANT_ADS_BUFF_ID);
    if (!buff) {
        Rules::Toast("error/data"_key);
        return done(false);
    }
    // The ad comes after the row lookup, so no ad is asked for when there is no buff to give.
    if (!Rules::WatchAd(*this)) return done(false);
    // Whoever holds the buff for good keeps it.
    const bool isPaid = accessor_->GetUserFightInstantBuffInfo(buff->Id)->IsPaid;
    accessor_->OnUpdateFightInstantBuff(buff->Id, buff->BuffTime, isPaid);
    accessor_->SetDirty();
    done(true);
}

}  // namespace Quondel
