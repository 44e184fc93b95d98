/*
 * Checks the rules by which a player's saved state changes: amounts, progress, equipment,
 * collections, offers, passes and timed rewards. Tests change state through the database accessor,
 * then ask the game logic or a record fetched earlier what became of it. Such records are shared
 * with the game, so later updates show through them without a new lookup. Limits and costs are
 * mostly read from the workbook, so expectations follow the tables. Where a test relaunches, it
 * checks what survives saving and loading.
 */
#include <climits>

#include <gmock/gmock.h>

#include "playerdata/handover/FightStageLevelStatus.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"

namespace Quondel {
namespace {

using enum PossessionType;
using testing::ElementsAre;

class SavedGame : public testing::Test {
protected:
    std::int64_t Achieved(AchievementType type) { return logic_.GetUserAchievementStatus(type)->Count; }

    LogCapture log_;
    TestPlayer game_;
    // Both references are bound once, after game_ because they are declared after it. Tests that
    // relaunch ask game_ again afterwards and do not go on using these.
    NetClientLogic& logic_ = game_.Logic();
    UserGameDbAccessor& db_ = game_.Db();
};

TEST_F(SavedGame, PossessionsStayInBoundsAndCountTowardsGoals) {
    EXPECT_EQ(db_.AddUserPossessionOf(Gold, 200, true), 200);
    // Taking more than is held stops at zero, even for the lowest int, whose negation would not
    // fit in an int.
    EXPECT_EQ(db_.AddUserPossessionOf(Gold, INT_MIN, true), 0);
    db_.AddUserPossessionOf(Jewel, INT_MAX, false);
    // The cap is 2,000,000,000. Adding INT_MAX to an amount already there exceeds the int range,
    // so the sum has to be limited without overflowing first.
    EXPECT_EQ(db_.AddUserPossessionOf(Jewel, INT_MAX, false), 2'000'000'000);
    // The last argument decides whether a change counts towards goals: this 30 does and the next 5
    // does not, which leaves UseJewel at 30.
    db_.AddUserPossessionOf(Jewel, -30, true);
    db_.AddUserPossessionOf(Jewel, -5, false);
    db_.AddUserPossessionOf(Candy, -3, true);

    // Still 200 after the gold was taken away, so spending does not lower what was collected.
    EXPECT_EQ(Achieved(AchievementType::CollectGold), 200);
    EXPECT_EQ(Achieved(AchievementType::UseJewel), 30);
    EXPECT_EQ(logic_.GetUserGaugeEventInfo(1)->GetQuestStatus(EventQuestCondition::UseCandy).Y, 3);
}

TEST_F(SavedGame, AchievementsAddUpOrKeepTheirBest) {
    using enum AchievementType;
    // Each row is a type, the reported count and the stored total after it; rows build on earlier
    // ones. Kills add up, 9 + 9 = 18, while a level keeps its best, so 9 after 12 leaves 12. A
    // StageClear of 12 is stored as 11, and 0 does not go below zero. The CollectSkein report is
    // ignored and stays at 0.
    const std::tuple<AchievementType, int, int> reports[] = {
        {KillMonster, 9, 9}, {KillMonster, 9, 18}, {AchieveCharLevel, 12, 12}, {AchieveCharLevel, 9, 12},
        {StageClear, 0, 0},  {StageClear, 12, 11}, {StageClear, 11, 11},       {CollectSkein, 5, 0},
    };
    for (const auto& [type, count, expected] : reports) {
        db_.OnApplyUserAchievementCount(type, count);
        EXPECT_EQ(Achieved(type), expected) << ToNumber(type) << " given " << count;
    }
}

TEST_F(SavedGame, NormalProgressFollowsTheResults) {
    const int last =
        Workbook().FightCommonChapterConfigsDirector().FindChapter(FightPlayMode::FightNormal, 2)->MaxStageCount;
    // Winning the stage the player stands on moves one further, and winning the chapter's last
    // moves to stage 1 of the next. A lost fight further on still pulls progress up to that stage,
    // from 5 to 7, but a fight behind it changes nothing.
    const std::tuple<Int2, Int2, bool, Int2> cases[] = {
        // Progress, the fight, whether it was won, and the progress after it.
        {{2, 5}, {2, 5}, true, {2, 6}},  {{2, 5}, {2, last}, true, {3, 1}}, {{2, 5}, {2, 7}, false, {2, 7}},
        {{2, 9}, {2, 7}, false, {2, 9}}, {{2, 9}, {1, last}, true, {2, 9}},
    };
    for (const auto& [before, fight, won, after] : cases) {
        // Progress is set anew for each case, so the rows do not depend on each other.
        db_.OnDevUpdateForceFightNormal(before.X, before.Y);
        db_.OnUpdateFightNormal({.ChapterNumber = fight.X, .StageNumber = fight.Y, .IsClearStage = won});
        const auto normal = logic_.FightNormalInfo();
        // The outer parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ((Int2{normal->ChapterNumber, normal->StageNumber}), after) << fight.ToString();
    }
    EXPECT_FALSE(db_.OnUpdateFightNormal({}));
    // The last case left progress at stage 9 of chapter 2: stages before it count as cleared, the
    // one the player stands on does not.
    EXPECT_TRUE(logic_.GetIsStageCleared(2, 8));
    EXPECT_FALSE(logic_.GetIsStageCleared(2, 9));

    // Puts progress two stages past the end of the chapter. After the relaunch it has to have
    // moved on to chapter 3.
    db_.OnDevUpdateForceFightNormal(2, last + 2);
    game_.Relaunch();
    EXPECT_EQ(game_.Logic().FightNormalInfo()->ChapterNumber, 3);
}

TEST_F(SavedGame, OnlyAWonChallengeUsesAPlayAndOpensTheNextChapter) {
    const auto part = logic_.GetUserChallengeModePartInfo(1);
    const int plays = part->RemainPlayCount;
    // Reads through the shared record on each call, so one lambda shows the state after each
    // update.
    const auto state = [&] { return std::tuple(part->RemainPlayCount, part->ChapterNumber, part->RewardIndex); };
    db_.OnUpdateChallengeMode({.ChapterNumber = 1, .Part = FightResultInfo::Challenge{.PartNumber = 1}});
    EXPECT_EQ(state(), std::tuple(plays, 1, 0));
    db_.OnUpdateChallengeMode(
        {.ChapterNumber = 1, .IsClearStage = true, .Part = FightResultInfo::Challenge{.PartNumber = 1}});
    EXPECT_EQ(state(), std::tuple(plays - 1, 2, 1));

    db_.OnUpdateChallengeModeChargeCount(1, 3);
    db_.OnResetChallengeModeTicket();
    // One play was used by the win and three were charged: plays - 1 + 3 = plays + 2. The reset
    // clears the charge count but does not give the used play back.
    EXPECT_EQ(part->RemainPlayCount, plays + 2);
    EXPECT_EQ(part->ChargePlayCount, 0);
}

TEST_F(SavedGame, ADefenceMissionCountsTheKillsOfItsOwnMonster) {
    const auto mission = Workbook().DefenceModeConfigs().FindMissionConfig(2, 1);
    // The next lines turn the condition's text into a monster number, which makes sense only for
    // this kind of condition.
    ASSERT_EQ(mission->ConditionType, EventQuestCondition::KillSpecificMonster);
    FightStageLevelStatus status{.Mode = FightPlayMode::FightDefence, .ChapterNumber = 1, .AccumulateKillMonster = 40};
    // The mission's own monster falls twice and another one once. The result has to be 2, not 3,
    // and not the 40 kills counted for the whole fight.
    for (const int boss : {std::stoi(mission->ConditionParm), 999, std::stoi(mission->ConditionParm)}) {
        status.UpdateBossMonsterKillCount(boss);
    }
    db_.OnUpdateFightDefence(*FightResultInfo::Build(status));
    EXPECT_EQ(logic_.DefenceModeInfo()->GetMissionProgress(2), 2);
}

TEST_F(SavedGame, TheReservedScoreIsOneThatWasMade) {
    const auto board = logic_.FightDefenceLeaderBoard();
    for (const Int2 score : {Int2{8, 140}, {9, 20}, {8, 900}})
        db_.OnUpdateFightDefenceLeaderBoardReservedStatistics(score.X, score.Y);
    // The joined number is stage times 1000 plus kills, so 9 and 20 give 9020 and beat 8 and 900,
    // which give 8900. Keeping the best stage and the best kills separately would give 9900, a
    // score nobody made.
    EXPECT_EQ(board->ToJoinStatisticsNum(board->ReservedStage, board->ReservedKillNum), 9020);

    const auto season = [](int version) {
        return std::make_shared<PlayerFightDefenceLeaderBoard>(PlayerFightDefenceLeaderBoard{.Version = version});
    };
    // A board with version 0 is refused and leaves the reserved score alone. Version 1 is accepted
    // and clears it to -1, visible through the record fetched before.
    EXPECT_FALSE(db_.OnUpdateFightDefenceLeaderBoard(season(0)));
    EXPECT_EQ(board->ReservedStage, 9);
    EXPECT_TRUE(db_.OnUpdateFightDefenceLeaderBoard(season(1)));
    EXPECT_EQ(board->ReservedStage, -1);
}

TEST_F(SavedGame, ComposingTheLastCopiesTakesTheWeaponOff) {
    const auto config = Workbook().GameItemDirector().EquipItemInfoBaseConfigs.at(0);
    // Two upgrades' worth of copies are added, so the first upgrade leaves enough for one more and
    // the weapon stays in its slot.
    db_.OnExecuteAddUserEquipItem(config->Id, config->UpgradeItemCount);
    db_.OnExecuteAddUserEquipItem(config->Id, config->UpgradeItemCount);
    const auto weapon = logic_.FindUserEquipItemByUniqueID(config->Id);
    db_.OnExecuteEquipUserEquipItem(1, weapon->Id, 2);

    EXPECT_EQ(db_.OnExecuteUpgradeUserEquipItem(weapon->Id), 2);
    EXPECT_EQ(weapon->Slot(), 2);
    // Returns the Id of the composed weapon, as before, but uses up the last copies, so the slot
    // becomes -1. The next attempt has nothing to use and returns -1.
    EXPECT_EQ(db_.OnExecuteUpgradeUserEquipItem(weapon->Id), 2);
    EXPECT_EQ(weapon->Slot(), -1);
    EXPECT_EQ(db_.OnExecuteUpgradeUserEquipItem(weapon->Id), -1);
    EXPECT_EQ(logic_.FindUserEquipItemByID(2)->Count, 2);
}

TEST_F(SavedGame, AWeaponKnowsItsRefundAndItsText) {
    const FightEquipItemConfigDirector& tables = Workbook().GameItemDirector();
    for (const auto& config : tables.EquipItemInfoBaseConfigs) {
        const UserEquipItemData weapon{.Id = 1, .ItemUniqueId = config->Id, .Level = 3};
        const auto step = [&](int level) {
            return tables.TryGetEquipItemLevelUpPropertyConfigs(config->ArrowId, level);
        };
        // A weapon at level 3 has paid for the steps from 1 and from 2, so the refund is those two
        // costs. The sum is looked up under the first step's possession type, which assumes both
        // steps use the same one.
        EXPECT_EQ(weapon.LevelDownGetPossessions().Get(step(1)->RequirePossessionType),
                  step(1)->LevelUpCost + step(2)->LevelUpCost);
        // No brace may be left over, which shows that the placeholders in the text were filled in.
        EXPECT_THAT(weapon.GetDescText(), testing::Not(testing::HasSubstr("{")));
    }
}

TEST_F(SavedGame, TheLastGhostCompletesItsCollection) {
    const auto config = Workbook().GhostCollectionDirector().GhostCollection.at(0);
    const int group = config->GroupNumber;
    for (const auto& ghost : config->Ghosts) {
        // Asked before each ghost is added, so the collection is refused as long as one is
        // missing. Taking a copy of a ghost the player does not own is refused too.
        EXPECT_FALSE(db_.OnUpdateGhostCollectionLevelUp(group, 1));
        EXPECT_FALSE(db_.OnUpdateGhostChar(ghost->UniqueNumber, -1));
        db_.OnUpdateGhostChar(ghost->UniqueNumber, config->FindLevelUp(1)->GhostCost);
    }
    EXPECT_TRUE(logic_.IsAvailableLevelUpGhostCollection(group));
    EXPECT_FALSE(logic_.IsActiveGhostCollection(group));

    // Availability depends on the copies held and is lost when they go, yet the accessor still
    // levels the collection up. Its success therefore says nothing about the cost being covered.
    db_.OnUpdateGhostChar(config->Ghosts.back()->UniqueNumber, -1000);
    EXPECT_FALSE(logic_.IsAvailableLevelUpGhostCollection(group));
    EXPECT_TRUE(db_.OnUpdateGhostCollectionLevelUp(group, 1));
    EXPECT_TRUE(logic_.IsActiveGhostCollection(group));
    EXPECT_TRUE(db_.IsRequireBackup());
}

TEST_F(SavedGame, ACostumeIsUnlockedByItsFeatAndKeepsItsLevelWhenBought) {
    const auto feat = Workbook().GameItemDirector().HeroCostumeUnLockConfigs.at(0);
    EXPECT_FALSE(db_.OnExecuteCostumeLevelUp(feat->Index));
    // Counts accumulate: one short of the amount keeps the costume locked, and the single count
    // after it completes the feat. With an amount of 10 that is 9 and then 1.
    EXPECT_FALSE(db_.OnApplyCostumeUnlockConditionCount(feat->Index, feat->UnlockAmount - 1));
    EXPECT_TRUE(db_.OnApplyCostumeUnlockConditionCount(feat->Index, 1));
    db_.OnExecuteCostumeLevelUp(feat->Index);
    // Buying the costume after it was levelled must not reset it to level 1.
    db_.OnUpdateCostumeInfo(feat->Index, true, true);
    EXPECT_EQ(logic_.GetUserCostumeInfo(feat->Index)->Level, 2);
}

TEST_F(SavedGame, AnItemLeavesWithItsLastCopy) {
    db_.OnUpdateCommonItem(1, 2);
    db_.OnUpdateCommonItem(2, 5);
    // Keeps the record alive after it leaves the player's list, so its final count of 0 can still
    // be read while a new lookup finds nothing.
    const auto held = logic_.GetUserCommonItemInfo(1);
    EXPECT_TRUE(db_.OnUpdateCommonItem(1, -2));
    EXPECT_EQ(held->Count, 0);
    EXPECT_FALSE(logic_.GetUserCommonItemInfo(1));
    EXPECT_FALSE(db_.OnUpdateCommonItem(1, -1));
    // Holding exactly the price is enough: 5 are held, so 5 can be paid and 6 cannot.
    EXPECT_TRUE(logic_.IsUserAvailablePrice({InGamePriceType::CommonItem, 2, 5}));
    EXPECT_FALSE(logic_.IsUserAvailablePrice({InGamePriceType::CommonItem, 2, 6}));
}

TEST_F(SavedGame, AnExchangeIsOfferedWhileItHasUsesAndIsAffordable) {
    // Each offer has been taken twice. A row without its count of uses has none; only a negative count is unlimited.
    const struct {
        int Limit;
        int Price;
        bool IsAvailable;
    } cases[] = {{3, 10, true}, {2, 10, false}, {0, 10, false}, {-1, 10, true}, {-1, 11, false}};
    for (int index = 1; const auto& [limit, price, isAvailable] : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << limit << ", price " << price);
        ItemExchangeListConfig offer;
        // Each case takes its own index, so the uses recorded for one offer do not count against
        // the next.
        std::tie(offer.Group, offer.Index, offer.ExchangeCount) = std::tuple(1, index++, limit);
        offer.Price = {InGamePriceType::Gold, 0, price};
        offer.Reward = {InGameRewardType::Jewel, 0, 1};
        db_.OnUpdateExchangeItemCount(offer.Group, offer.Index, 2);
        game_.SetAmount(Gold, 10);
        // The offer, the availability query and the exchange itself have to agree. If they drifted
        // apart, a player could be shown an exchange that then fails.
        EXPECT_EQ(logic_.ExchangeItemOffer(offer).IsAllowed(), isAvailable);
        EXPECT_EQ(logic_.IsExchangeItemAvailable(offer), isAvailable);
        bool isExchanged = false;
        logic_.OnExecuteExchangeItem(offer, [&](bool ok, auto) { isExchanged = ok; });
        EXPECT_EQ(isExchanged, isAvailable);
        EXPECT_EQ(game_.Amount(Gold), isAvailable ? 10 - price : 10);
        // Only an offer with a limit records the use, going from 2 to 3. An unlimited one stays at
        // 2 even though the gold is paid.
        EXPECT_EQ(logic_.GetUserExchangeItemCount(offer.Group, offer.Index), isAvailable && limit > 0 ? 3 : 2);
    }
}

TEST_F(SavedGame, APassWaitsUntilBothTracksOfAReachedStepAreTaken) {
    const auto step = Workbook().FightModeConfigsManagement().GetPassConfigByIndex(1, 1);
    EXPECT_FALSE(logic_.CheckPassRewardNoneReceive(1));
    db_.OnDevUpdateForceFightNormal(step->Chapter, step->ConditionCount);
    // The check still answers true on the second round, when one track has been taken and the
    // other has not. Claiming the same track twice is refused.
    for (const bool paid : {false, true}) {
        EXPECT_TRUE(logic_.CheckPassRewardNoneReceive(1));
        EXPECT_TRUE(db_.OnUpdatePassRewardInfo(paid, 1, 1));
        EXPECT_FALSE(db_.OnUpdatePassRewardInfo(paid, 1, 1));
    }
    EXPECT_FALSE(logic_.CheckPassRewardNoneReceive(1));

    // The stage cleared in the first chapter of the story must not open steps of the second.
    db_.OnUpdateStoryModeStage(2, 1, 3);
    EXPECT_TRUE(logic_.GetPassRewardAvailable(1, 4));
    EXPECT_FALSE(logic_.GetPassRewardAvailable(1, 5));
}

TEST_F(SavedGame, ADailyGiftReturnsWhenItsWindowEnds) {
    for (int i = 0; i < Workbook().FindDailyAdsRewardConfig(1)->DailyLimit; ++i) {
        EXPECT_TRUE(logic_.IsAvailableGetDailyReward(1));
        db_.OnUpdateDailyAdsRewardInfo(1);
    }
    EXPECT_FALSE(logic_.IsAvailableGetDailyReward(1));
    // The clock is set to the refresh time itself, so the window counts as over at that moment and
    // not one tick later.
    game_.SetClock(logic_.GetUserDailyAdsRewardsInfo(1)->RefreshTime);
    EXPECT_TRUE(logic_.IsAvailableGetDailyReward(1));
    db_.OnUpdateDailyAdsRewardInfo(1);
    // The count starts again at 1 for the new window and does not go on from the daily limit.
    EXPECT_EQ(logic_.GetUserDailyAdsRewardsInfo(1)->Count, 1);
}

TEST_F(SavedGame, MysteryBoardsWrapRoundAndOpenEachBoxOnce) {
    const auto board = logic_.MysteryBoxInfo();
    // The loop runs once more than there are phases, so the board can only end on 1 by wrapping
    // round. With three phases, for example, there are four updates.
    for (int i = 0; i <= Workbook().MysteryBoxConfigs().SystemConfig->Phase; ++i) db_.OnUpdateMysteryBoxList(false);
    EXPECT_EQ(board->Phase, 1);
    // Positions -1 and the list size lie just outside the board and are ignored. The second 0 is a
    // repeat and must not be recorded again.
    for (const int position : {-1, 0, 0, static_cast<int>(board->BoxList.size())})
        db_.OnUpdateMysteryBoxAcquire(position);
    EXPECT_THAT(board->Acquire, ElementsAre(0));
}

TEST_F(SavedGame, MarkedKindsFireOnceEachInTheirOrder) {
    std::string fired;
    logic_.OnUpdateUserGhost().Add([&] { fired += "g"; });
    logic_.OnUpdateUserPossessions().Add([&] { fired += "p"; });
    logic_.OnUpdateUserEquipItem().Add([&] { fired += "e"; });
    using enum EventNotifyType;
    // Ghosts are marked first but possessions fire first, so the order belongs to the kinds and
    // not to marking or registration. The double mark fires once, and NumValues, which is no real
    // kind, is ignored.
    for (const auto kind : {UpdateGhost, UpdatePossessions, UpdatePossessions, NumValues}) logic_.NeedEventUpdate(kind);
    logic_.OnFireEventNotify();
    // The first call cleared the marks, so this one adds nothing.
    logic_.OnFireEventNotify();
    EXPECT_EQ(fired, "pg");
}

TEST(IdleRewards, EveryDropIsPaidAndGoldDoublesOnce) {
    using Type = InGameRewardType;
    UserIdleRewardInfo pile;
    // Five separate drops of one ghost each have to merge into a single entry of five.
    for (int i = 0; i < 5; ++i) pile.AddReward(4, 5, {Type::Ghost, 7, 1});
    pile.AddReward(1, 1, {Type::Gold, 0, 100});
    pile.OnExecuteAdsGoldsReward();
    pile.OnExecuteAdsGoldsReward();
    // Gold, jewels and skeins are listed even when their count is zero, ahead of the ghosts. The
    // second advert changes nothing, so 100 gold ends at 200 and not 400.
    EXPECT_EQ(pile.CurrentRewards(),
              (std::vector<InGameRewardInfo>{{Type::Gold, 0, 200}, {Type::Jewel}, {Type::Skein}, {Type::Ghost, 7, 5}}));
}

TEST(WithoutAGame, QueriesAnswerNothingAndNothingIsWritten) {
    const LogCapture log;
    TestPlayer game(TestPlayer::Game::None);
    const NetClientLogic& logic = game.Logic();
    EXPECT_TRUE(logic.IsNewbiUser());
    EXPECT_FALSE(logic.FindUserActiveHeroChar() || logic.FightNormalInfo() || logic.GetUserCostumeInfo(1));
    EXPECT_EQ(logic.GetUserHigiestHeroLevel(), 1);
    // Without a game the answer is -1, which sets it apart from a real count of zero uses.
    EXPECT_EQ(logic.GetUserExchangeItemCount(1, 1), -1);
    // Still a new user after a relaunch, so none of the queries may have caused a save.
    game.Relaunch();
    EXPECT_TRUE(game.Logic().IsNewbiUser());
}

}  // namespace
}  // namespace Quondel
