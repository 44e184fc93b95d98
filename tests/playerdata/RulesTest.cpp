/*
 * Exercises the player-data rules of a game (purchases, level-ups, claims, fights, ads, sign-in
 * and cloud backup) against a simulated player, once through the logic alone and once in a scene
 * that shows messages. Most tests follow one pattern: set the purse or the clock, snapshot what
 * the player holds, run an operation with a recording callback, then compare the snapshot and the
 * recorded yes/no answers. Those answers pile up in one list until they are taken, so each check
 * has to drain whatever came before it. Network reachability and the config tables are reached
 * through free functions rather than the fixtures, so a test sets the former explicitly and puts
 * back any table row it edits. Tests that relaunch the game check that a result was saved and not
 * merely held in memory.
 */
#include <functional>
#include <stdexcept>

#include <gmock/gmock.h>

#include "app/DebugFlagChecker.h"
#include "base/Random.h"
#include "config/Const_Values.h"
#include "config/text/GameText.h"
#include "framework/dialogs/MessageBox.h"
#include "playerdata/handover/FightResultLogic.h"
#include "playerdata/handover/FightStageLevelStatus.h"
#include "services/backend/Database.h"
#include "services/backend/LocalBackend.h"
#include "services/games/GameCenterLogic.h"
#include "support/LogCapture.h"
#include "support/ScriptedRolls.h"
#include "support/TestPlayer.h"
#include "support/TestScene.h"

namespace Quondel {
namespace {

using enum PossessionType;
using Mode = FightPlayMode;
using Kind = InGameRewardType;
using testing::ElementsAre;

// SetPurse, Holdings and Purse all walk this list, so a currency left out of it would be neither
// reset nor compared. The random test draws an index from 0 to 7 into it, so that bound has to
// follow the number of entries.
constexpr PossessionType Currencies[] = {Jewel, Gold, Candy, Hammer, Skein, SweepTicket, AdvanceHammer, AdvanceSkein};
// Number of the common item that pays for mystery boxes.
constexpr int BoxKey = 10001;

// Fixture for the tests that need no screen. It owns the player and the answer list, and the
// callbacks it hands out write into that list through this, so they are only good while the test
// is running.
class GameRules : public testing::Test {
protected:
    /// A callback for any operation, which notes whether each answer was a yes.
    auto Note() {
        // Only the first argument counts. A string or list is a yes when it is not empty; anything
        // else is converted to bool, so a null pointer is a no. An operation that answers (true,
        // false) is therefore recorded as a single true; use NoteBoth where the second answer
        // matters.
        return [this](const auto& first, const auto&...) {
            if constexpr (requires { first.empty(); }) {
                answers_.push_back(!first.empty());
            } else {
                answers_.push_back(static_cast<bool>(first));
            }
        };
    }
    // One finished operation leaves two entries here, in argument order, so two attempts are
    // checked against four values.
    Delegate<void(bool, bool)> NoteBoth() {
        return [this](bool first, bool second) { answers_.insert(answers_.end(), {first, second}); };
    }
    // Empties the list while returning it, so the next check sees only what was answered since.
    std::vector<bool> TakeAnswers() { return std::exchange(answers_, {}); }

    /// Makes the ad offers whose chance is drawn, with draws that come up.
    void DrawLuckyAdOffers(NetClientLogic::FightResult result = nullptr) {
        // The draws are steered by this object merely being alive, so it has to be a named local
        // that outlasts both calls below; a temporary would be gone before the first draw.
        const ScriptedRolls rolls{0, 0};
        Logic().MakeIdleRewardAdsOffer();
        if (result) Logic().MakeFightNormalResultGoldsAdsOffer(*result);
    }

    /// The same game, with just these drops of gold waiting while the player is away.
    void PileUpIdleGold(int drops) {
        // Writes straight into the live pile behind its read-only accessor. Old drops are cleared
        // first, so six drops mean exactly six entries of 10 gold, 60 in all, whatever had
        // gathered before.
        auto& idle = const_cast<UserIdleRewardInfo&>(*Logic().GetIdleRewardStatus());
        idle.ClearRewards();
        for (int i = 0; i < drops; ++i) idle.AddReward(1, 1, {Kind::Gold, 0, 10});
    }

    // Tests that relaunch call this again each time instead of keeping the reference, so they hold
    // even if a relaunch builds a new logic object.
    NetClientLogic& Logic() { return game_.Logic(); }
    UserGameDbAccessor& Db() { return game_.Db(); }
    const ShopProductConfig& Product(int number) { return Require(Workbook().FindShopProduct(number)); }
    // Tests name a weapon by its unique number from the tables, such as 101, while the operations
    // take the number of the player's own row. This translates one into the other, and the weapon
    // must already be held.
    int WeaponId(int uniqueId) { return Require(Logic().FindUserEquipItemByUniqueID(uniqueId)).Id; }
    // Overwrites all the listed currencies rather than adding to them, so a test starts from a
    // known purse whatever a new player is given.
    void SetPurse(int amount) {
        for (const PossessionType type : Currencies) game_.SetAmount(type, amount);
    }

    /// Every count and level that can be paid or granted.
    std::vector<int> Holdings() {
        // Two snapshots are compared whole. A newly gained ghost, item, weapon or hero lengthens
        // the list, so it shows as a change even if its numbers are zero. Play counts, claim marks
        // and achievement progress are not in here; tests that care about those check them
        // separately.
        std::vector<int> all;
        for (const PossessionType type : Currencies) all.push_back(game_.Amount(type));
        const PlayerGameDbSet& db = Db().Dbset();
        for (const auto& ghost : db.Ghosts) all.push_back(ghost->Count);
        for (const auto& item : db.CommonItems) all.push_back(item->Count);
        // Both numbers are needed: composing weapons moves the counts, while levelling one up
        // moves only its level.
        for (const auto& weapon : db.EquipItems) all.insert(all.end(), {weapon->Count, weapon->Level});
        for (const auto& hero : db.Heros) all.insert(all.end(), {hero->Level, hero->ArrowAdvanceLevel});
        return all;
    }

    // Builds a finished fight with fixed spoils, which later checks rely on: 40 kills in total, 35
    // in the current stage, 100 gold and 7 skein. Two defence fights, for example, must leave 14
    // skein in an empty purse.
    NetClientLogic::FightResult Fight(FightPlayMode mode, int chapter, int stage, bool isWon) {
        FightResultLogic result;
        result.TryInit({.Mode = mode,
                        .PartNumber = 1,
                        .ChapterNumber = chapter,
                        .StageNumber = stage,
                        .AccumulateKillMonster = 40,
                        .CurrentStageKillMonster = 35,
                        .AcquireGold = 100,
                        .AcquireSkein = 7,
                        .IsClearStage = isWon});
        // At most one of these branches runs, adding the part of the result that belongs to its
        // mode. A story fight matches none of them and goes out as TryInit left it.
        if (mode == Mode::FightNormal) result.BuildNormalMode(Logic());
        if (mode == Mode::FightChallenge) result.BuildChallengeMode(Logic());
        if (mode == Mode::FightBoss) result.BuildBossMode();
        if (mode == Mode::FightDefence) result.BuildDefenceMode();
        return result.Result();
    }

    // Gives the player a backend account, which the leaderboard and backup tests need first. A
    // failed ASSERT in here ends only this helper, not the test that called it.
    void Register() {
        Logic().OnExecuteTryRegisterBackendAndGameCenterSign(true, false, Note());
        // The answer comes some time after the call, so the game has to run before it can be
        // checked.
        game_.Run(3);
        ASSERT_THAT(TakeAnswers(), ElementsAre(true));
    }

    // Members are built in this order and destroyed in reverse, so the log is already being
    // captured when the player starts up and still is when it is torn down.
    LogCapture log_;
    TestPlayer game_;
    std::vector<bool> answers_;
};

// Runs each operation twice, before and after its one missing condition is met. The first run must
// answer no and change nothing, the second must answer yes and change something. Apart from the
// purse and the network, state carries over from case to case.
TEST_F(GameRules, EachOperationIsRefusedWithoutChangeUntilItsConditionIsMet) {
    NetClientLogic& logic = Logic();
    const auto rich = [&] { SetPurse(100'000); };
    const auto online = [] { Platform::Current().IsNetworkReachable = true; };
    // Grants the whole set of ghosts once; the collection case repeats it five times to gather
    // enough of the one it levels up.
    const auto ghosts = [&] { logic.DevOnFireAllAcquireGhost(nullptr); };
    // A single weapon is enough to level but not to compose. The compose case adds two more,
    // making the three that one step up takes.
    Db().OnExecuteAddUserEquipItem(101, 1);
    const int weapon = WeaponId(101);
    // A case marked IsOffline makes its first attempt without network, and its MeetCondition then
    // has to bring the network back itself.
    const struct {
        const char* Name;
        std::function<void()> Operation;
        std::function<void()> MeetCondition;
        bool IsOffline = false;
    } cases[] = {
        {"fight", [&] { logic.OnFireStartFightNormalPlay(1, Note()); }, [&] { game_.SetAmount(Candy, 1); }},
        {"extra play", [&] { logic.OnExecuteChargeChallengeModePlayCount(1, Note()); }, rich},
        {"shop", [&] { logic.OnExecuteBuyShopProduct(Product(102), Note()); }, rich},
        {"hero level", [&] { logic.OnExecuteHeroLevelup(1, Note()); }, rich},
        {"costume level", [&] { logic.OnExecuteLevelUpHeroCostume(1, 1, Note()); }, rich},
        {"arrow advance", [&] { logic.OnExecuteAdvanceUserBaseArrow(1, Note()); }, rich},
        {"costume advance", [&] { logic.OnExecuteAdvanceUserCostume(1, 1, Note()); }, rich},
        {"weapon level", [&] { logic.OnExecuteLevelupUserEquipItem(weapon, Note()); }, rich},
        {"compose", [&] { logic.OnExecuteUpgradeUserEquipItem(weapon, Note()); },
         [&] { Db().OnExecuteAddUserEquipItem(101, 2); }},
        {"collection", [&] { logic.OnExecuteGhostCollectionLevelUp(1, Note()); },
         [&] {
             for (int i = 0; i < 5; ++i) ghosts();
         }},
        {"achievement", [&] { logic.OnExecuteGetAchievementReward(AchievementType::StageClear, 1, Note()); },
         [&] { logic.OnApplyAchievementStatus(AchievementType::StageClear, 4); }},
        {"gauge", [&] { logic.OnExecuteGaugeEventRewards(3, 1, Note()); },
         [&] { Db().OnUpdateUserGaugeEventQuestStatus(3, 1, 50); }},
        {"capture", [&] { logic.TryGetUserGhostCaptureReward(0, Note()); },
         [&] { Db().OnUpdateGhostCaptureRewardGaugeInfo(10'000); }},
        {"box", [&] { logic.TryGetMysteryBoxList(), logic.OnExecuteMysteryBoxGetReward(0, Note()); },
         [&] { Db().OnUpdateCommonItem(BoxKey, 100); }},
        {"free candy", [&] { logic.OnExecuteGetCandyFreeAds(Note()); }, online, true},
        {"double gold",
         [&] {
             // A new result is made for each attempt, and its offer is drawn before the ad is
             // asked for. The first attempt lacks both the network and a hero of level 30; meeting
             // the condition supplies the two together.
             const auto result = Fight(Mode::FightNormal, 1, 1, true);
             DrawLuckyAdOffers(result);
             logic.OnExecuteFightNormalResultGolds(result, Note());
         },
         [&] { online(), logic.DevOnFireHeroLevel(1, 30, nullptr); }, true},
        {"idle bonus", [&] { logic.OnExecuteIdleRewardAds(Note()); },
         [&] { online(), PileUpIdleGold(6), DrawLuckyAdOffers(); }, true},
    };
    for (const auto& [name, operation, meetCondition, isOffline] : cases) {
        SCOPED_TRACE(name);
        // Set for each case, because an offline case would otherwise leave its setting to the next
        // one.
        Platform::Current().IsNetworkReachable = !isOffline;
        SetPurse(0);
        auto before = Holdings();
        operation();
        EXPECT_EQ(Holdings(), before);
        meetCondition();
        // Taken again because meeting the condition can itself change the holdings, as filling the
        // purse does. Compared with the older snapshot, the check below would pass even if the
        // operation did nothing.
        before = Holdings();
        operation();
        EXPECT_NE(Holdings(), before);
        EXPECT_THAT(TakeAnswers(), ElementsAre(false, true));
    }
}

// Each sale is tried with one unit too little and then with exactly the price. The second try also
// proves that the refusal did not use up the offer, since the same offer must still be sold.
TEST_F(GameRules, ExactlyThePriceBuysAndLeavesNothingAndOneLessIsRefusedWithoutChange) {
    NetClientLogic& logic = Logic();
    const auto& charges = Workbook().AppConfig().FightChallengeModeChargeJewelAmount;
    const ShopProductTimeLimitConfig& timed = Require(Workbook().ShopProductTimeLimitList().at(0));
    const LevelingPackageConfig& package = Require(Workbook().FightModeConfigsManagement().GetLevelPackageConfig(1));
    ItemExchangeListConfig exchange;
    // A row made by hand, so that its price is known here: 250 gold for 3 jewels, whatever the
    // tables hold.
    std::tie(exchange.Group, exchange.Index, exchange.ExchangeCount) = std::tuple(1, 4, -1);
    exchange.Price = {InGamePriceType::Gold, 0, 250};
    exchange.Reward = {Kind::Jewel, 0, 3};
    // The timed offer's wait is running, so it is sold for its price.
    logic.OnExecuteBuyTimeLimitProduct(timed, true, NoteBoth());
    // A chapter won before, with plays left, can be swept.
    logic.OnExecuteFightChallengeModeResult(Fight(Mode::FightChallenge, 1, 1, true), Note());
    // The set-up above has already left three answers, two from the timed offer and one from the
    // fight, which would spoil the first case's check.
    TakeAnswers();

    // Ask reads the offer and Take carries it out, and both must agree. A timed purchase reports
    // whether it was bought in its second argument, so its callback picks that one out; for the
    // package the first is recorded.
    const struct {
        const char* Name;
        PossessionType Currency;
        int Price;
        std::function<Offer()> Ask;
        std::function<void()> Take;
    } cases[] = {
        {"product", Product(301).PriceUnit, Product(301).Price, [&] { return logic.ShopProductOffer(Product(301)); },
         [&] { logic.OnExecuteBuyShopProduct(Product(301), Note()); }},
        {"timed offer", Product(timed.Product).PriceUnit, Product(timed.Product).Price,
         [&] { return logic.TimeLimitProductOffer(timed); },
         [&] { logic.OnExecuteBuyTimeLimitProduct(timed, false, [&](bool, bool isBought) { Note()(isBought); }); }},
        {"level package", Product(package.Product).PriceUnit, Product(package.Product).Price,
         [&] { return logic.LevelPackageOffer(package); },
         [&] { logic.OnExecuteBuyLevelPackageProduct(package, [&](bool isBought, bool) { Note()(isBought); }); }},
        {"exchange", Gold, 250, [&] { return logic.ExchangeItemOffer(exchange); },
         [&] { logic.OnExecuteExchangeItem(exchange, Note()); }},
        {"challenge play", Jewel, charges.at(0), [&] { return logic.ChallengeModeChargeOffer(1); },
         [&] { logic.OnExecuteChargeChallengeModePlayCount(1, Note()); }},
        {"sweep", SweepTicket, 1, [&] { return logic.ChallengeModeSweepOffer(1, 1); },
         [&] { logic.OnExecuteSweepChallegeMode(1, 1, Note()); }},
        {"normal fight", Candy, Workbook().AppConfig().FightNormalUseCandyCount,
         [&] { return logic.FightNormalPlayOffer(); }, [&] { logic.OnFireStartFightNormalPlay(1, Note()); }},
    };
    for (const auto& [name, currency, price, ask, take] : cases) {
        SCOPED_TRACE(name);
        // With a price of zero the purse would be set to minus one below, and the refusal would
        // prove nothing.
        ASSERT_GT(price, 0);
        // All other currencies are emptied, so nothing but the named one can pay.
        SetPurse(0);
        game_.SetAmount(currency, price - 1);
        const Offer refused = ask();
        EXPECT_EQ(refused.Refusal, std::optional("shop/msg/notenough"_key));
        const auto before = Holdings();
        take();
        EXPECT_EQ(Holdings(), before);

        game_.SetAmount(currency, price);
        const Offer offer = ask();
        EXPECT_TRUE(offer.IsAllowed());
        // An offer that states no single price is compared with the expected price itself and so
        // passes; only a stated price is really checked here. The zero balance after the purchase
        // covers the rest.
        EXPECT_EQ(offer.Price.value_or(InGamePriceInfo{.Count = price}).Count, price);
        take();
        EXPECT_EQ(game_.Amount(currency), 0);
        EXPECT_THAT(TakeAnswers(), ElementsAre(false, true));
    }
}

// Makes each claim, relaunches, then claims again. The second claim must answer no and leave the
// holdings as they were, so the mark that a claim is used up has to be stored with the save.
TEST_F(GameRules, AClaimPaysOnceEvenAcrossARelaunch) {
    const auto step = Workbook().FightModeConfigsManagement().GetPassConfigByIndex(1, 1);
    const auto package = Workbook().FightModeConfigsManagement().GetLevelPackageConfig(1);
    const std::pair<const char*, std::function<void()>> claims[] = {
        {"coupon", [&] { Logic().OnExecuteUseIngameCoupon("trickortreat", Note()); }},
        {"quest", [&] { Logic().OnExecuteGaugeEventQuests(1, 1, 10101, Note()); }},
        {"pass",
         [&] {
             // Pushes the player's progress to what the pass step asks for. It runs before both
             // claims, so the second refusal is due to the step being taken, not to a lack of
             // progress.
             Db().OnDevUpdateForceFightNormal(step->Chapter, step->ConditionCount);
             Logic().TryGetStageClearPassReward(true, Require(step), Note());
         }},
        {"attendance", [&] { Logic().OnExecuteGetAttendanceReward(Note()); }},
        {"mission", [&] { Logic().OnExecuteAcquireDefenceMissionReward(1, 1, Note()); }},
        {"package", [&] { Logic().OnExecuteBuyLevelPackageProduct(Require(package), Note()); }},
    };
    // The package is bought rather than given, so the purse has to cover its price.
    SetPurse(100'000);
    for (const auto& [name, claim] : claims) {
        SCOPED_TRACE(name);
        const auto before = Holdings();
        claim();
        const auto after = Holdings();
        EXPECT_NE(after, before);
        // A mark held only in memory would vanish here, and the claim below would pay a second
        // time.
        game_.Relaunch();
        claim();
        EXPECT_EQ(Holdings(), after);
        EXPECT_THAT(TakeAnswers(), ElementsAre(true, false));
    }
}

// Tries a box one key short and then with the exact number, and checks that it is then marked as
// taken.
TEST_F(GameRules, ABoxOpensForExactlyItsKeysAndOneKeyLessLeavesItShut) {
    // The box tests ask for the list before they touch a box, as does each box operation in the
    // tables of cases.
    Logic().TryGetMysteryBoxList();
    Db().OnUpdateCommonItem(BoxKey, 100);
    const Offer offer = Logic().MysteryBoxOffer(0);
    ASSERT_TRUE(offer.Price);
    const int price = offer.Price->Count;
    // The amount is a change, not a new total. With a price of 30 it is 30 - 1 - 100 = -71, which
    // takes the 100 keys down to 29, one too few.
    Db().OnUpdateCommonItem(BoxKey, price - 1 - 100);
    EXPECT_EQ(Logic().MysteryBoxOffer(0).Refusal, std::optional("shop/msg/notenough"_key));
    const auto keys = [&] {
        // The item's row may be null, which counts as no keys.
        const auto held = Logic().GetUserCommonItemInfo(BoxKey);
        return held ? held->Count : 0;
    };
    Logic().OnExecuteMysteryBoxGetReward(0, Note());
    EXPECT_EQ(keys(), price - 1);

    // The one key that was lacking, so the purse of keys now holds exactly the price.
    Db().OnUpdateCommonItem(BoxKey, 1);
    Logic().OnExecuteMysteryBoxGetReward(0, Note());
    EXPECT_EQ(keys(), 0);
    EXPECT_EQ(Logic().MysteryBoxOffer(0).Refusal, std::optional(NetClientLogic::Taken));
    EXPECT_THAT(TakeAnswers(), ElementsAre(false, true));
}

TEST_F(GameRules, ABoxThatTheTablesFillWithNothingCostsNoKeysAndStaysShut) {
    Logic().TryGetMysteryBoxList();
    Db().OnUpdateCommonItem(BoxKey, 100);
    // Takes all reward groups out of the live tables, so the box has nothing to draw from. The
    // rows are moved into shipped and must be put back.
    auto& sets = const_cast<Rows<const MysteryBoxGroupConfig>&>(Workbook().MysteryBoxConfigs().MysteryBoxGroupConfigs);
    const auto shipped = std::exchange(sets, {});
    Logic().OnExecuteMysteryBoxGetReward(0, Note());
    // Restored before the checks, as Workbook() does not belong to the fixture and an emptied
    // table could reach the tests that follow.
    sets = shipped;
    EXPECT_THAT(TakeAnswers(), ElementsAre(false));
    EXPECT_EQ(Require(Logic().GetUserCommonItemInfo(BoxKey)).Count, 100);
    // The refused box must stay open for a later try, not just be free of charge.
    EXPECT_FALSE(Logic().MysteryBoxInfo()->IsAcquired(0));
}

// Follows a claim through its three states: not yet reached, offered with a payout, and taken. The
// operation is tried in the first two, so the offer's word is compared with what the operation
// really does.
TEST_F(GameRules, AClaimIsOfferedOnceReachedPaysWhatItOffersAndIsThenTaken) {
    NetClientLogic& logic = Logic();
    const PassRewardConfig& step = Require(Workbook().FightModeConfigsManagement().GetPassConfigByIndex(1, 1));
    const auto event = Workbook().EventQuestConfigManagement().FindEventConfig(1);
    // The quest is looked up by its number, and the same row then serves both the offer and the
    // claim. Its progress comes from one counted ad.
    const auto quest = FindRow(Require(event).GaugeEventQuestConfigs.Get(1), &EventQuestConfig::Id, 10106);
    const struct {
        const char* Name;
        std::function<Offer()> Ask;
        std::function<void()> Reach;
        std::function<void()> Take;
    } cases[] = {
        {"achievement", [&] { return logic.AchievementRewardOffer(AchievementType::StageClear, 1); },
         [&] { logic.OnApplyAchievementStatus(AchievementType::StageClear, 4); },
         [&] { logic.OnExecuteGetAchievementReward(AchievementType::StageClear, 1, Note()); }},
        {"gauge", [&] { return logic.GaugeEventRewardOffer(3, 1); },
         [&] { Db().OnUpdateUserGaugeEventQuestStatus(3, 1, 50); },
         [&] { logic.OnExecuteGaugeEventRewards(3, 1, Note()); }},
        {"quest", [&] { return logic.GaugeEventQuestOffer(1, Require(quest)); },
         [&] { logic.OnExecuteGaugeEventStatus(EventQuestCondition::ShowAds, 1); },
         [&] { logic.OnExecuteGaugeEventQuests(1, 1, quest->Id, Note()); }},
        {"capture", [&] { return logic.GhostCaptureRewardOffer(0); },
         [&] { Db().OnUpdateGhostCaptureRewardGaugeInfo(10'000); },
         [&] { logic.TryGetUserGhostCaptureReward(0, Note()); }},
        {"pass", [&] { return logic.PassRewardOffer(false, step); },
         [&] { Db().OnDevUpdateForceFightNormal(step.Chapter, step.ConditionCount); },
         [&] { logic.TryGetStageClearPassReward(false, step, Note()); }},
    };
    for (const auto& [name, ask, reach, take] : cases) {
        SCOPED_TRACE(name);
        SetPurse(0);
        EXPECT_EQ(ask().Refusal, std::optional(NetClientLogic::NotYet));
        // Claimed too early on purpose; this is the false that the answers below begin with.
        take();
        reach();
        const Offer offer = ask();
        ASSERT_TRUE(offer.IsAllowed());
        // An empty payout would make the loop below check nothing and still pass.
        ASSERT_FALSE(offer.Payout.empty());
        take();
        for (const InGameRewardInfo& reward : offer.Payout) {
            if (reward.IsPossession()) {
                // The purse started at zero. At least, not exactly, because a payout may name the
                // same currency in more than one entry, and the total is then higher than each of
                // them.
                EXPECT_GE(game_.Amount(reward.AsPossession()), reward.Count);
            }
        }
        EXPECT_EQ(ask().Refusal, std::optional(NetClientLogic::Taken));
        EXPECT_THAT(TakeAnswers(), ElementsAre(false, true));
    }
}

// Sells, exchanges and awards rewards that come to nothing. All three ways must refuse, keep the
// price and leave the purchase or pass step unused.
TEST_F(GameRules, WhatGrantsNothingCostsNothing) {
    SetPurse(1000);
    const auto before = Holdings();
    for (const InGameRewardInfo dud : {InGameRewardInfo{Kind::GhostRandomS, 0, 1},
                                       {Kind::HeroChar, 1, 1},
                                       {Kind::Ghost, 999, 1},
                                       {Kind::RandomEquipItem, 999, 3}}) {
        // A copy, so the product can be given another content without touching the shared table.
        ShopProductConfig product = Product(101);
        // With a limit of one, a refused sale that was counted all the same would show in the
        // count checked after the loop.
        product.DuplicateCount = 1;
        product.ContainItems = {dud};
        Logic().OnExecuteBuyShopProduct(product, Note());
        ItemExchangeListConfig offer;
        offer.Price = {InGamePriceType::Gold, 0, 10};
        offer.Reward = dud;
        Logic().OnExecuteExchangeItem(offer, Note());
        Logic().TryGetStageClearPassReward(false, {.Group = 1, .Index = 1, .FreeReward = dud}, Note());
        EXPECT_THAT(TakeAnswers(), ElementsAre(false, false, false));
    }
    // The snapshot dates from before the loop, so this covers all the refused attempts together,
    // including any small charge that adds up.
    EXPECT_EQ(Holdings(), before);
    EXPECT_EQ(Logic().GetDuplicateShopProduct(101), 0);
    EXPECT_FALSE(Logic().GetUserPassInfo(1)->CheckRewardReceiveStatus(false, 1));
}

// A mission whose reward draws nothing must answer no and remain claimable. The proof is that the
// same mission pays as soon as its row is back to normal.
TEST_F(GameRules, AMissionWhoseDrawFindsNothingStaysOpen) {
    auto& mission =
        const_cast<DefenceModeMissionConfig&>(Require(Workbook().DefenceModeConfigs().FindMissionConfig(1, 1)));
    // A full copy of the row, because two of its fields are overwritten in place below.
    const DefenceModeMissionConfig shipped = mission;
    mission.RewardType = Kind::RandomEquipItem;
    mission.RewardIdentity = 999;
    Logic().OnExecuteAcquireDefenceMissionReward(1, 1, Note());
    // Put back before the second claim, which needs the real reward in order to succeed.
    mission = shipped;
    Logic().OnExecuteAcquireDefenceMissionReward(1, 1, Note());
    EXPECT_THAT(TakeAnswers(), ElementsAre(false, true));
}

TEST_F(GameRules, APurchaseIsPaidAndSavedThoughItsCallbackThrows) {
    // Exactly the price of product 301, in every currency. The jewels therefore end at 0, and the
    // 50 gold plus the 2000 bought make the 2050 expected below.
    SetPurse(50);
    Logic().OnExecuteBuyShopProduct(Product(301), [](bool) { throw std::runtime_error("broken screen"); });
    // The exception must not reach the caller; it ends up as one logged error that carries its
    // text.
    EXPECT_THAT(log_.TakeErrors(), ElementsAre(testing::HasSubstr("broken screen")));
    // What is read back afterwards is what had been saved by then, so the purchase must not wait
    // for its callback to succeed before it is stored.
    game_.KillAndRelaunch();
    EXPECT_EQ(game_.Amount(Jewel), 0);
    EXPECT_EQ(game_.Amount(Gold), 2050);
}

// Walks one offer through a sequence of purchases. Being bought and restarting the wait are
// separate results: an early purchase goes through but leaves the stored time alone.
TEST_F(GameRules, ATimeLimitedOfferRestartsItsWaitOnlyWhenTakenDue) {
    const ShopProductTimeLimitConfig& offer = Require(Workbook().ShopProductTimeLimitList().at(0));
    const int price = Product(offer.Product).Price;
    // Rows depend on those before them, because the clock moves on and never back. The hours since
    // the first purchase are 0, 1, 2, 14 and 14, so the last row finds the offer still due after
    // the failed try.
    const struct {
        const char* Name;
        int HoursLater;
        bool IsFree;
        int Jewels;
        bool IsBought;
        bool RestartsWait;
    } cases[] = {
        {"first free", 0, true, 0, true, true},         {"free but early", 1, true, 0, true, false},
        {"paid early", 1, false, price, true, false},   {"due but too poor", 12, false, price - 1, false, false},
        {"paid when due", 0, false, price, true, true},
    };
    // Starts at the default time, so the first purchase counts as a restart of the wait.
    DateTime stamp;
    for (const auto& [name, hoursLater, isFree, jewels, isBought, restartsWait] : cases) {
        SCOPED_TRACE(name);
        game_.SetClock(game_.Now().AddHours(hoursLater));
        game_.SetAmount(Jewel, jewels);
        Logic().OnExecuteBuyTimeLimitProduct(offer, isFree, NoteBoth());
        // The first answer is true even for a refusal; only the second tells whether the offer was
        // bought.
        EXPECT_THAT(TakeAnswers(), ElementsAre(true, isBought));
        EXPECT_EQ(game_.Amount(Jewel), isBought ? 0 : jewels);
        if (isBought) {
            // Each purchase must show its own single prize, not those of earlier purchases as
            // well.
            EXPECT_EQ(Logic().GetIngameRewardEquipItemRandomList().size(), 1u);
        }
        // Stores the present time stamp for the next row and hands back the previous one in the
        // same step.
        const DateTime before =
            std::exchange(stamp, Require(Logic().GetBuyTimeLimitProduct(offer.Product)).AcquireTime);
        EXPECT_EQ(stamp != before, restartsWait);
    }
}

// Makes one failing and one succeeding advance on each track. Both must cost the same, and only
// the second may raise the level.
TEST_F(GameRules, AnAdvanceIsPaidForWhetherItsRollSucceedsOrNot) {
    // Both tracks are lifted to level 2 first, so that the attempts below are for level 3.
    Db().OnExecuteAdvanceUserBaseArrow(1, 2);
    Db().OnExecuteCostumeAdvanceLevelUp(1, 2);
    const struct {
        std::function<void()> Attempt;
        // A reference into the player's live row, not a copy, so reading it after an attempt gives
        // the new level.
        const int& Level;
        PossessionType Material;
    } tracks[] = {
        {[&] { Logic().OnExecuteAdvanceUserBaseArrow(1, NoteBoth()); }, Logic().FindUserHeroChar(1)->ArrowAdvanceLevel,
         AdvanceHammer},
        {[&] { Logic().OnExecuteAdvanceUserCostume(1, 1, NoteBoth()); }, Logic().GetUserCostumeInfo(1)->AdvanceLevel,
         AdvanceSkein},
    };
    // On both tracks, level 3 costs six of the material and has a chance of 90%.
    for (const auto& [attempt, level, material] : tracks) {
        SetPurse(10'000);
        // One roll for each attempt. 90.5 is above the 90% chance and fails; 90 is equal to it and
        // still succeeds, which fixes the edge as inclusive.
        ScriptedRolls rolls{90.5f, 90};
        attempt();
        EXPECT_EQ(level, 2);
        attempt();
        EXPECT_EQ(level, 3);
        // Two attempts at six each, so the failed one was charged too.
        EXPECT_EQ(game_.Amount(material), 10'000 - 12);
        // Pairs of answers: whether the attempt was made, then whether it succeeded.
        EXPECT_THAT(TakeAnswers(), ElementsAre(true, false, true, true));
    }
}

// Every price is tried with exactly what it asks, which is taken to the last, and with one less of any part, which
// the offer refuses as the operation does, taking nothing.
TEST_F(GameRules, AnOfferTakesExactlyItsPriceAndRefusesOneLess) {
    NetClientLogic& logic = Logic();
    Db().OnExecuteAddUserEquipItem(101, 1);
    const int weapon = WeaponId(101);
    const struct {
        const char* Name;
        std::function<Offer()> Ask;
        std::function<void()> Take;
    } cases[] = {
        {"hero level", [&] { return logic.HeroLevelUpOffer(1); }, [&] { logic.OnExecuteHeroLevelup(1, Note()); }},
        {"weapon level", [&] { return logic.WeaponLevelUpOffer(weapon); },
         [&] { logic.OnExecuteLevelupUserEquipItem(weapon, Note()); }},
        {"costume level", [&] { return logic.CostumeLevelUpOffer(1, 1); },
         [&] { logic.OnExecuteLevelUpHeroCostume(1, 1, Note()); }},
        {"costume advance", [&] { return logic.CostumeAdvanceOffer(1); },
         [&] { logic.OnExecuteAdvanceUserCostume(1, 1, NoteBoth()); }},
        {"arrow advance", [&] { return logic.BaseArrowAdvanceOffer(1); },
         [&] { logic.OnExecuteAdvanceUserBaseArrow(1, NoteBoth()); }},
    };
    // Zero is the luckiest roll, so the two advance cases cannot fail by chance. The object has to
    // stay alive through the whole loop.
    const ScriptedRolls rolls{0, 0, 0, 0};
    for (const auto& [name, ask, take] : cases) {
        SCOPED_TRACE(name);
        SetPurse(0);
        const Offer priced = ask();
        // An offer with several costs lists them in Prices, and one with a single cost has it in
        // Price. Both become one list here so that the rest of the loop need not care.
        std::vector<InGamePriceInfo> prices = priced.Prices;
        if (prices.empty()) prices.push_back(Require(priced.Price));
        // With an empty purse the offer is refused, yet it must still state its price, which the
        // loop needs.
        ASSERT_FALSE(priced);

        // Leaves one part of the price short at a time. With two parts, the first round lacks one
        // of the first and has all of the second, and the next round the reverse. This works only
        // if the parts are in different currencies, since each amount is set, not added.
        for (std::size_t lacking = 0; lacking < prices.size(); ++lacking) {
            for (std::size_t i = 0; i < prices.size(); ++i) {
                game_.SetAmount(prices[i].AsPossession(), prices[i].Count - (i == lacking ? 1 : 0));
            }
            EXPECT_EQ(ask().Refusal, "shop/msg/notenough"_key);
            const auto before = Holdings();
            take();
            EXPECT_EQ(Holdings(), before);
            // Some of these operations answer once and others twice; in both cases the first
            // answer tells whether the attempt was made at all.
            EXPECT_FALSE(TakeAnswers().front());
        }

        // The purse may still be one short from the last round above, so each part is set again to
        // its exact amount.
        for (const InGamePriceInfo& price : prices) game_.SetAmount(price.AsPossession(), price.Count);
        EXPECT_TRUE(ask());
        take();
        EXPECT_TRUE(TakeAnswers().front());
        for (const InGamePriceInfo& price : prices) EXPECT_EQ(game_.Amount(price.AsPossession()), 0);
    }
}

// A ghost in an advance's price is a condition: it must be held, and it is kept.
TEST_F(GameRules, AnAdvanceTakesOnlyThePossessionsOfItsPrice) {
    const auto& items = Workbook().GameItemDirector();
    const int group = Require(items.FindCostumeItemConfig(1)).AdvanceLevelUpGroup;
    // The live row for the next advance, edited in place to ask for a ghost as well.
    auto& next = const_cast<HeroCostumeAdvanceLevelUpConfig&>(*items.FindCostumeAdvanceLevelUpConfig(group, 1));
    const auto kept = next.LevelUpCost;
    // Two of ghost 1, in addition to what the row already asks.
    next.LevelUpCost.push_back({InGamePriceType::Ghost, 1, 2});
    SetPurse(100'000);
    const ScriptedRolls rolls{0};

    // The purse is full, so the ghost is the one thing that can be lacking.
    EXPECT_FALSE(Logic().CostumeAdvanceOffer(1));
    Logic().DevOnFireAcquireGhost(1, 2, nullptr);
    EXPECT_TRUE(Logic().CostumeAdvanceOffer(1));
    Logic().OnExecuteAdvanceUserCostume(1, 1, NoteBoth());
    // The table is restored before the checks, one of which follows a pointer and could cut the
    // test short.
    next.LevelUpCost = kept;

    EXPECT_THAT(TakeAnswers(), ElementsAre(true, true));
    EXPECT_EQ(Logic().FindUserGhostChar(1)->Count, 2);
    // Each currency must have dropped by its listed price alone, which assumes that the row names
    // no currency twice.
    for (const InGamePriceInfo& price : kept) EXPECT_EQ(game_.Amount(price.AsPossession()), 100'000 - price.Count);
}

// Checks a costume one kill short of its feat, then at the feat, then already unlocked. Only the
// middle state may unlock it, and only after that may it be advanced.
TEST_F(GameRules, ACostumeCannotAdvanceUntilItsFeatUnlocksIt) {
    SetPurse(100'000);
    const auto before = Holdings();
    // 999 of the 1000 kills needed.
    Logic().OnApplyCostumeUnlockStatus(AchievementType::KillMonster, 999);
    EXPECT_FALSE(Logic().OnExecuteUnlockCostumeByCondition(2));
    Logic().OnExecuteAdvanceUserCostume(1, 2, Note());
    EXPECT_EQ(Holdings(), before);

    // Counting the last kill would unlock it on the spot; a feat that an update has lowered does not.
    const auto costume = std::const_pointer_cast<UserCostumeData>(Logic().GetUserCostumeInfo(2));
    costume->ConditionCount = 1000;
    bool wasShownUnlocked = false;
    // Reads the flag at the moment listeners are told, so the costume must be marked as unlocked
    // before the update is announced. Announced first, a screen would redraw the old state.
    Logic().OnUpdateUserCostumeInfo().Add([&] { wasShownUnlocked = costume->IsUnlocked; });
    EXPECT_TRUE(Logic().OnExecuteUnlockCostumeByCondition(2));
    EXPECT_TRUE(wasShownUnlocked);
    // A second unlock has nothing to do and answers no.
    EXPECT_FALSE(Logic().OnExecuteUnlockCostumeByCondition(2));
    Logic().OnExecuteAdvanceUserCostume(1, 2, Note());
    EXPECT_THAT(TakeAnswers(), ElementsAre(false, true));
}

TEST_F(GameRules, AnAdNeedsTheNetworkAndCountsUnlessItCarriesItsOwnReward) {
    SetPurse(0);
    // The plain ad works only online. The one that carries its own reward answers yes in both
    // rounds, so its 5 gold are paid twice and make the 10 below.
    for (const bool isOnline : {false, true}) {
        Platform::Current().IsNetworkReachable = isOnline;
        Logic().OnExecuteAdvertisement("rewarded", false, Note());
        Logic().OnExecuteAdvertisement("rewarded", {Kind::Gold, 0, 5}, false, Note());
        EXPECT_THAT(TakeAnswers(), ElementsAre(isOnline, true));
    }
    EXPECT_EQ(game_.Amount(Gold), 10);
    // Three requests were granted, but only the plain ad counts as an ad watched.
    EXPECT_EQ(Logic().GetUserGaugeEventInfo(1)->GetQuestStatus(EventQuestCondition::ShowAds).Y, 1);
}

/// The rules in a scene, where the player is told.
struct RulesInAScene : TestScene {
    // Covers the currencies alone, unlike Holdings in the other fixture.
    std::vector<int> Purse() {
        std::vector<int> all;
        for (const PossessionType type : Currencies) all.push_back(game_.Amount(type));
        return all;
    }
    // Takes a single bool, so operations with two answers need a callback of their own here.
    Delegate<void(bool)> Note() {
        return [this](bool answer) { answers_.push_back(answer); };
    }
    std::vector<bool> answers_;
};

// Each offer is taken twice, first with an ad that fails and then with one that works. The failure
// must pay nothing, show a message and leave the offer open, so that the second try succeeds.
TEST_F(RulesInAScene, AnAdThatFailsPaysNothingSaysSoAndLeavesTheOfferForTheNextTry) {
    NetClientLogic& logic = game_.Logic();
    // The double-gold offer is made only to a hero of level 30 or more.
    logic.DevOnFireHeroLevel(1, 30, nullptr);
    for (const PossessionType type : Currencies) game_.SetAmount(type, 0);
    // The first claim of a daily entry is free; the ad pays for the next.
    logic.OnExecuteGetDailyRewards(1, Note());
    ASSERT_THAT(std::exchange(answers_, {}), ElementsAre(true));
    // Piles up six drops afresh for each attempt, since the bonus needs a pile of a certain size.
    const auto idle = [&] {
        auto& pile = const_cast<UserIdleRewardInfo&>(*logic.GetIdleRewardStatus());
        pile.ClearRewards();
        for (int i = 0; i < 6; ++i) pile.AddReward(1, 1, {Kind::Gold, 0, 10});
    };
    FightResultLogic won;
    won.TryInit(
        {.Mode = Mode::FightNormal, .ChapterNumber = 1, .StageNumber = 1, .AcquireGold = 100, .IsClearStage = true});
    // One result serves both attempts, so a failed ad that marked it as paid would make the second
    // attempt fail.
    const auto fight = won.BuildNormalMode(logic).Result();
    // The two offers whose chance the rules draw are made with draws that come up.
    const auto lucky = [&] {
        const ScriptedRolls rolls{0, 0};
        logic.MakeFightNormalResultGoldsAdsOffer(*fight);
        logic.MakeIdleRewardAdsOffer();
    };
    const struct {
        const char* Name;
        std::function<void()> Offer;
    } offers[] = {
        {"rewarded", [&] { logic.OnExecuteAdvertisement("rewarded", true, Note()); }},
        {"with its reward",
         [&] {
             logic.OnExecuteAdvertisement("rewarded", {Kind::Gold, 0, 5}, true, Note());
         }},
        {"free candy", [&] { logic.OnExecuteGetCandyFreeAds(Note()); }},
        {"double gold", [&] { lucky(), logic.OnExecuteFightNormalResultGolds(fight, Note()); }},
        {"idle bonus", [&] { idle(), lucky(), logic.OnExecuteIdleRewardAds(Note()); }},
        {"daily gift", [&] { logic.OnExecuteGetDailyRewards(1, Note()); }},
        {"fight buff", [&] { logic.OnExecuteActivateFightInstantBuffs(Note()); }},
    };
    // Read anew on each call, so that the counts before and after an ad can be compared.
    const auto watched = [&] { return logic.GetUserGaugeEventInfo(1)->GetQuestStatus(EventQuestCondition::ShowAds).Y; };
    const auto buffTime = [&] {
        return game_.Db().GetUserFightInstantBuffInfo(Const_Values::FIGHT_INSTANT_ADS_BUFF_ID)->Time;
    };
    for (const auto& [name, offer] : offers) {
        SCOPED_TRACE(name);
        const int ads = watched();
        const auto purse = Purse();
        const DateTime buff = buffTime();
        // Holds for one ad only: the second offer below works without the flag being cleared.
        DebugFlagChecker::Current().FailNextAd = true;
        offer();
        EXPECT_EQ(Purse(), purse);
        EXPECT_EQ(watched(), ads);
        EXPECT_EQ(buffTime(), buff);
        // The message needs a moment of running before it is on the screen.
        game_.Run(0.5f);
        ASSERT_TRUE(Shows("Message"));
        EXPECT_THAT(TextsOf("Message"), ElementsAre(Translate("error/adfailed"_key)));
        // The check above accepts exactly one text, so this message has to be gone before the next
        // offer fails.
        game_.Run(3);

        // The same offer again, now with a working ad; it supplies the true in the answers below.
        offer();
        EXPECT_THAT(std::exchange(answers_, {}), ElementsAre(false, true));
    }
}

// Sells a package under each reason for refusal and then for real, comparing the words shown, the
// price taken and the package's own count.
TEST_F(RulesInAScene, APackageIsSoldAsTheShopSellsItsProductWithTheShopsWordsForARefusal) {
    NetClientLogic& logic = game_.Logic();
    const LevelingPackageConfig& package = Require(Workbook().FightModeConfigsManagement().GetLevelPackageConfig(1));
    const ShopProductConfig& product = Require(Workbook().FindShopProduct(package.Product));
    // Reads the package's count on each call, because the loop both sets it and checks it.
    const auto bought = [&] { return Require(logic.GetUserLevelPackageInfo(package.Id)).Count; };
    // The bought columns are the counts in place before the purchase. The offline row is also one
    // jewel short, so its message proves that the network is checked ahead of the price. Too few
    // jewels opens no message box.
    const struct {
        const char* Name;
        bool IsOnline;
        int Price;
        int ProductBought;
        int PackageBought;
        std::optional<TextKey> Said;
    } cases[] = {
        {"offline", false, product.Price - 1, 0, 0, "error/notreachable"_key},
        {"too few jewels", true, product.Price - 1, 0, 0, std::nullopt},
        {"its product bought up", true, product.Price, product.DuplicateCount, 0, "error/duplicate"_key},
        // The developers' console lifts a product's limit; the package's own count still holds.
        {"bought up, its product's limit lifted", true, product.Price, 0, package.Count, "error/duplicate"_key},
        {"bought", true, product.Price, 0, 0, std::nullopt},
    };
    for (const auto& [name, isOnline, jewels, productBought, packageBought, said] : cases) {
        SCOPED_TRACE(name);
        Platform::Current().IsNetworkReachable = isOnline;
        game_.SetAmount(product.PriceUnit, jewels);
        // Clears the product's count, so that the next call, which adds, ends at exactly the
        // wanted number.
        logic.DevOnFireRemoveDuplicateShopProduct(product.Product, nullptr);
        game_.Db().OnIncreaseDuplicateShopProduct(product.Product, productBought);
        // The amount is a change, so the present count is subtracted. Going from 0 to a limit of 1
        // adds 1, and going back to 0 for the last row adds -1.
        game_.Db().OnUpdateLevelPackageInfo(package.Id, packageBought - bought());
        bool isBought = false;
        logic.OnExecuteBuyLevelPackageProduct(package,
                                              [&](bool done, bool boughtToo) { isBought = done && boughtToo; });
        game_.Run(0.5f);

        ASSERT_EQ(Shows("OkMessageBox"), said.has_value());
        if (said) {
            // The box carries other texts too, so it only has to contain the expected one.
            EXPECT_THAT(TextsOf("OkMessageBox"), testing::Contains(Translate(*said)));
        }
        // No message alone does not mean a sale, as the row with too few jewels is refused without
        // a box. The full price is therefore part of the condition.
        EXPECT_EQ(isBought, !said && jewels == product.Price);
        EXPECT_EQ(game_.Amount(product.PriceUnit), isBought ? 0 : jewels);
        EXPECT_EQ(bought(), packageBought + (isBought ? 1 : 0));
        // Closes boxes until none is left; one that stayed open would be taken for the next case's
        // message.
        while (MessageBox::CloseLastMessageBox()) {
        }
        game_.Run(1);
    }
}

// Buys a play at each price in the day's list and then asks for one more. That last request must
// show the general error and change neither the jewels nor the plays.
TEST_F(RulesInAScene, AChallengePlayBoughtPastTheDaysLastPriceIsRefusedAsAnError) {
    NetClientLogic& logic = game_.Logic();
    const std::size_t prices = Workbook().AppConfig().FightChallengeModeChargeJewelAmount.size();
    game_.SetAmount(Jewel, 100'000);
    for (std::size_t play = 0; play < prices; ++play) logic.OnExecuteChargeChallengeModePlayCount(1, Note());
    // Both numbers are copied after the paid plays, so the comparison covers the refused request
    // alone.
    const int jewels = game_.Amount(Jewel);
    const int plays = logic.GetUserChallengeModePartInfo(1)->RemainPlayCount;
    logic.OnExecuteChargeChallengeModePlayCount(1, Note());
    game_.Run(0.5f);
    EXPECT_THAT(TextsOf("Message"), ElementsAre(Translate("error/default"_key)));
    EXPECT_EQ(game_.Amount(Jewel), jewels);
    EXPECT_EQ(logic.GetUserChallengeModePartInfo(1)->RemainPlayCount, plays);
    // One yes for each price and a no at the end; with two prices that is true, true, false.
    std::vector<bool> expected(prices, true);
    expected.push_back(false);
    EXPECT_EQ(answers_, expected);
}

TEST_F(GameRules, TheIdleBonusPaysOnceAndDoublesThePilesGold) {
    // The time spent away is what fills the pile, so the game comes back four hours later.
    game_.Relaunch(TimeSpan::FromMinutes(240));
    // Copied now, because the bonus changes what the pile pays out.
    const int gold = Logic().GetIdleRewardStatus()->GoldCount;
    ASSERT_GT(gold, 0);
    SetPurse(0);
    DrawLuckyAdOffers();
    // The second ad is refused, which keeps the jewels at the 20 of a single bonus.
    for (int ad = 0; ad < 2; ++ad) Logic().OnExecuteIdleRewardAds(Note());
    EXPECT_EQ(game_.Amount(Jewel), 20);
    // The first claim pays the doubled pile. The second also answers yes but finds nothing left,
    // so the gold stays at twice the pile.
    for (int claim = 0; claim < 2; ++claim) Logic().TryGetUserIdleReward(Note());
    EXPECT_EQ(game_.Amount(Gold), 2 * gold);
    EXPECT_THAT(TakeAnswers(), ElementsAre(true, false, true, true));
}

// Checks both edges of the offer, hero level 29 against 30 and gold 0 against some, and then that
// the ad pays only once.
TEST_F(GameRules, AResultsGoldAdNeedsGoldAndAHeroOfLevelThirtyAndPaysTwiceMoreOnce) {
    const struct {
        int Level;
        int Gold;
        bool IsOffered;
    } cases[] = {{29, 100, false}, {30, 0, false}, {30, 100, true}, {31, 7, true}};
    for (const auto& [level, gold, isOffered] : cases) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", gold " << gold);
        Logic().DevOnFireHeroLevel(1, level, nullptr);
        const auto result = Fight(Mode::FightNormal, 1, 1, true);
        // Overwrites the gold of the finished result, so each case controls it without another
        // kind of fight.
        result->AcquireGold = gold;
        EXPECT_EQ(Logic().IsAvailableFightNormalResultGoldsAds(*result), isOffered);

        game_.SetAmount(Gold, 0);
        DrawLuckyAdOffers(result);
        for (int ad = 0; ad < 2; ++ad) Logic().OnExecuteFightNormalResultGolds(result, Note());
        EXPECT_THAT(TakeAnswers(), ElementsAre(isOffered, false));
        EXPECT_EQ(game_.Amount(Gold), isOffered ? 2 * gold : 0);
        // The ad pays twice the gold on top of what the fight gave. For 100 gold the purse gains
        // 200 and the result shows 300; for 7 it is 14 and 21.
        EXPECT_EQ(Logic().GetFightNormalResultGolds(*result), isOffered ? 3 * gold : gold);
        EXPECT_FALSE(Logic().IsAvailableFightNormalResultGoldsAds(*result));
    }
}

TEST_F(GameRules, TheIdleBonusIsOfferedFromItsLeastPileUntilTaken) {
    // The smallest number of drops that earns the offer. It counts entries in the pile, not the
    // gold in them.
    const int least = Require(Workbook().FightModeConfigsManagement().LobbyIdleRewardInfo).GoldChanceMinCount;
    // One drop too few, so both the offer and the attempt below are refused.
    PileUpIdleGold(least - 1);
    EXPECT_FALSE(Logic().IsAvailableIdleRewardAds());
    Logic().OnExecuteIdleRewardAds(Note());
    PileUpIdleGold(least);
    EXPECT_TRUE(Logic().IsAvailableIdleRewardAds());
    DrawLuckyAdOffers();
    Logic().OnExecuteIdleRewardAds(Note());
    EXPECT_FALSE(Logic().IsAvailableIdleRewardAds());
    EXPECT_THAT(TakeAnswers(), ElementsAre(false, true));
}

// Uses up everything the shop has waiting, then brings back one thing at a time and checks the
// mark.
TEST_F(GameRules, TheShopIsMarkedWhileAnythingInItIsDue) {
    EXPECT_TRUE(Logic().HasShopRewardsWaiting()) << "a new player has every offer to take";
    // Stamps each timed offer as just bought, which starts its wait.
    for (const auto& offer : Workbook().ShopProductTimeLimitList()) Db().OnUpdateBuyTimeLimitItem(offer->Product);
    // Each update uses up one claim, so the inner loop ends when the gift's limit is reached.
    for (const auto& gift : Workbook().DailyRewardManagement().DailyAdsRewardsConfigs) {
        while (Logic().IsAvailableGetDailyReward(gift->UniqueNum)) Db().OnUpdateDailyAdsRewardInfo(gift->UniqueNum);
    }
    EXPECT_FALSE(Logic().HasShopRewardsWaiting());

    // Finds the item by what it does rather than by its number; the lambda gives the field that
    // the search compares.
    const auto ticket = std::ranges::find(Workbook().InGameCommonItemConfigs(), ItemType::GhostNormalTicket,
                                          [](const auto& item) { return item->ItemAttr; });
    Db().OnUpdateCommonItem((*ticket)->ItemNumber, 1);
    EXPECT_TRUE(Logic().HasShopRewardsWaiting());
    Db().OnUpdateCommonItem((*ticket)->ItemNumber, -1);
    EXPECT_FALSE(Logic().HasShopRewardsWaiting());

    const auto& offer = *Workbook().ShopProductTimeLimitList().front();
    game_.SetClock(game_.Now().AddHours(offer.LimitTime));
    // Daily gifts can come back as time passes as well, so the offer is asked on its own; the
    // shop's mark alone would not show what had lit it.
    EXPECT_TRUE(Logic().IsTimeLimitProductDue(offer));
    EXPECT_TRUE(Logic().HasShopRewardsWaiting());
}

TEST_F(GameRules, TheAdBuffLastsItsTimeAcrossARelaunch) {
    Logic().OnExecuteActivateFightInstantBuffs(Note());
    EXPECT_THAT(TakeAnswers(), ElementsAre(true));
    game_.Relaunch();
    const auto buff = Logic().GetUserFightInstantBuffInfo(1);
    EXPECT_FALSE(buff->IsPaid);
    // Thirty minutes, give or take one for the time that passes during the relaunch.
    EXPECT_NEAR((buff->Time - game_.Now()).TotalSeconds(), 30 * 60, 60);
}

// Each dialogue and tutorial step is accepted once, also after a relaunch.
TEST_F(GameRules, DialoguesAndTutorialStepsAreShownOnce) {
    // A story plays only if its number is above the highest shown so far. After 2, a repeat of 2
    // and the earlier 1 are refused, and 3 is new.
    for (const int story : {2, 2, 1, 3}) Logic().OnExecuteStoryModeStoryPlay(story, Note());
    EXPECT_THAT(TakeAnswers(), ElementsAre(true, false, false, true));

    Logic().OnExecuteClearTutorial(TutorialDefFlags::FirstLobby, Note());
    game_.KillAndRelaunch();
    Logic().OnExecuteClearTutorial(TutorialDefFlags::FirstLobby, Note());
    Logic().OnExecuteStoryModeStoryPlay(3, Note());
    EXPECT_THAT(TakeAnswers(), ElementsAre(true, false, false));
    EXPECT_FALSE(Logic().IsClearTutorial(TutorialDefFlags::ChallengeView));
}

// Runs each developer gift and reads its effect back after a relaunch, so a gift that is not saved
// at once fails here.
TEST_F(GameRules, DevelopersGiftsCostNothingAndAreSavedAtOnce) {
    SetPurse(100);
    // Order matters: the counts of ghost 3 and weapon 203 are checked before the gifts that hand
    // out the full sets and would raise them. Taking 500 gold from a purse of 100 must stop at 0.
    const std::pair<std::function<void()>, std::function<bool()>> cases[] = {
        {[&] { Logic().DevOnFireUserPossessionCount(Gold, -500, Note()); }, [&] { return game_.Amount(Gold) == 0; }},
        {[&] { Logic().DevOnFireHeroLevel(1, 9, Note()); }, [&] { return Logic().GetUserHigiestHeroLevel() == 9; }},
        {[&] { Logic().DevOnFireAcquireGhost(3, 4, Note()); },
         [&] { return Require(Logic().FindUserGhostChar(3)).Count == 4; }},
        {[&] { Logic().DevOnFireAllAcquireGhost(Note()); }, [&] { return Db().Dbset().Ghosts.size() == 24; }},
        {[&] { Logic().DevOnFireAcquireItem(203, 2, Note()); },
         [&] { return Require(Logic().FindUserEquipItemByUniqueID(203)).Count == 2; }},
        {[&] { Logic().DevOnFireAllAcquireItem(Note()); },
         [&] { return Logic().FindUserEquipItemByUniqueID(1106) != nullptr; }},
        {[&] { Logic().DevOnFireAcquireCommonItem(BoxKey, 7, Note()); },
         [&] { return Require(Logic().GetUserCommonItemInfo(BoxKey)).Count == 7; }},
        {[&] { Logic().DevOnFireBossModeChapterStage(1, 2, 900, 17, Note()); },
         [&] { return Logic().BossModeInfo()->Hp == 17; }},
    };
    for (const auto& [operation, holds] : cases) {
        operation();
        game_.KillAndRelaunch();
        // Each operation adds one answer, so the size names the failing case, counted from one.
        EXPECT_TRUE(holds()) << "case " << answers_.size();
    }
    EXPECT_EQ(TakeAnswers(), std::vector(std::size(cases), true));
    EXPECT_EQ(game_.Amount(Jewel), 100);
}

TEST_F(GameRules, DevelopersCanLiftLimitsAndSkipTheTutorial) {
    SetPurse(1000);
    // Product 501 may be bought once, so the second purchase is refused until the count is cleared
    // below.
    for (int buy = 0; buy < 2; ++buy) Logic().OnExecuteBuyShopProduct(Product(501), Note());
    Logic().DevOnFireRemoveDuplicateShopProduct(501, nullptr);
    Logic().OnExecuteBuyShopProduct(Product(501), Note());
    EXPECT_THAT(TakeAnswers(), ElementsAre(true, false, true));

    // Uses up one boss play, so that the reset has something to undo.
    Db().OnUpdateBossModeDayPlay(false);
    Logic().DevOnFireBossModePlayResetAction(nullptr);
    EXPECT_EQ(Logic().BossModeInfo()->TodayPlay, 0);

    Logic().DevFireSkipAllTutorial(nullptr);
    EXPECT_TRUE(Logic().IsClearTutorial(TutorialDefFlags::FirstLobby));
    EXPECT_TRUE(Logic().IsClearTutorial(TutorialDefFlags::ContentsView));
}

TEST_F(GameRules, DrawsShowOnlyTheirOwnPrizesAndMoveThePlayersGuarantee) {
    game_.SetAmount(Jewel, 50);
    // Three prizes granted outside the shop. They must neither appear in the list shown after the
    // purchase nor move the guarantee count, both of which are expected to be 1.
    Logic().OnProcAcquireIngameReward({Kind::EquipItemRandomCommon, 0, 3});
    {
        // The inner block ends the scripted rolls before the ghost draws further down, which are
        // not scripted.
        ScriptedRolls rolls{1, 99};
        Logic().OnExecuteBuyShopProduct(Product(101), nullptr);
    }
    EXPECT_EQ(Logic().GetIngameRewardEquipItemRandomList().size(), 1u);
    EXPECT_EQ(Logic().GetUserEquipItemGuaranteeInfo(1)->Count, 1);
    EXPECT_EQ(game_.Amount(Jewel), 0);

    std::vector<std::size_t> shown;
    // Notes how many ghosts each draw puts on show, at the moment the screen would be opened.
    NetClientLogic::Hooks().ShowGhostDraws = [&](int, bool isTicket) {
        EXPECT_TRUE(isTicket);
        shown.push_back(Logic().GetIngameRewardGhostRandomList().size());
    };
    // Thirteen tickets used in batches of at most ten: the first use shows 10, the second the
    // remaining 3, and the third has none left and shows nothing.
    Db().OnUpdateCommonItem(2, 13);
    for (int use = 0; use < 3; ++use) Logic().OnUseUserCommonItem(2, 1);
    EXPECT_THAT(shown, ElementsAre(10, 3));
}

// A coupon refused for its date must not be marked as used, or it would be lost once its window
// opens.
TEST_F(GameRules, ACouponTypedBeforeItsWindowPaysNothingAndIsStillGoodInItOnce) {
    const auto tickets = [&] {
        const auto stock = Logic().GetUserCommonItemInfo(1);
        return stock ? stock->Count : 0;
    };
    const DateTime today = game_.Now();
    // A date before the coupon's window; the clock goes back to the present for the next tries.
    game_.SetClock(DateTime(2025, 12, 31));
    Logic().OnExecuteUseIngameCoupon("fullmoon", Note());
    EXPECT_EQ(tickets(), 0);
    game_.SetClock(today);
    for (int use = 0; use < 2; ++use) Logic().OnExecuteUseIngameCoupon("fullmoon", Note());
    EXPECT_THAT(TakeAnswers(), ElementsAre(false, true, false));
    // One accepted use pays three tickets, so the second use inside the window added none.
    EXPECT_EQ(tickets(), 3);
}

TEST_F(GameRules, ADailyGiftThatIsUsedUpComesBackWithTheNextWindow) {
    ASSERT_EQ(Require(Workbook().FindDailyAdsRewardConfig(1)).DailyLimit, 3);
    // Five claims against a limit of three: three are paid and two refused.
    for (int claim = 0; claim < 5; ++claim) Logic().OnExecuteGetDailyRewards(1, Note());
    EXPECT_EQ(Require(Logic().GetUserDailyAdsRewardsInfo(1)).Count, 3) << "the window's free claim, then two ads";
    EXPECT_EQ(Logic().DailyRewardOffer(1).Refusal, std::optional(NetClientLogic::Taken));
    // An hour is enough to reach the next window, which starts the count again.
    game_.SetClock(game_.Now().AddHours(1));
    EXPECT_TRUE(Logic().DailyRewardOffer(1).IsAllowed());
    Logic().OnExecuteGetDailyRewards(1, Note());
    EXPECT_THAT(TakeAnswers(), ElementsAre(true, true, true, false, false, true));
}

TEST_F(GameRules, ADailyGiftWithNoRowForTheHerosLevelIsNotOfferedAndPaysNothing) {
    // The gift's table has a row for level 80 but none for 81, so this is the first level past its
    // end.
    Db().OnUpdateHeroChar(1, 81);
    const int jewels = game_.Amount(PossessionType::Jewel);
    EXPECT_FALSE(Logic().IsAvailableGetDailyReward(1));
    Logic().OnExecuteGetDailyRewards(1, Note());
    EXPECT_THAT(TakeAnswers(), ElementsAre(false));
    EXPECT_EQ(game_.Amount(PossessionType::Jewel), jewels);
    // A refused gift must not leave a claim record behind, as that would use up part of the day's
    // limit.
    EXPECT_FALSE(Logic().GetUserDailyAdsRewardsInfo(1));

    Db().OnUpdateHeroChar(1, 80);
    EXPECT_TRUE(Logic().IsAvailableGetDailyReward(1));
}

// Composes in a chain: three weapons of one kind make one of the next. Six of 101 give two of 102,
// which join the one already held and become a single 103.
TEST_F(GameRules, ComposingCarriesLevelsOverAndLosesNothingThatWasPaid) {
    SetPurse(100'000);
    Db().OnExecuteAddUserEquipItem(102, 1);
    Db().OnExecuteAddUserEquipItem(101, 6);
    // Two level-ups succeed, from 1 to 3, and the third is refused at the weapon's limit.
    for (int level = 0; level < 3; ++level) Logic().OnExecuteLevelupUserEquipItem(WeaponId(101), Note());
    EXPECT_THAT(TakeAnswers(), ElementsAre(true, true, false));

    std::vector<int> made;
    Logic().OnExecuteUpgradeAllEquipItem([&](const std::vector<int>& ids, const auto&) { made = ids; });
    EXPECT_THAT(made, ElementsAre(WeaponId(102), WeaponId(103)));
    // The level paid for on the 101 has travelled through two compositions.
    EXPECT_EQ(Logic().FindUserEquipItemByUniqueID(103)->Level, 3);
    Logic().OnExecuteLevelDownUserEquipItem(WeaponId(103), nullptr);
    // Taking the levels off again returns the full cost, so each currency is back at its starting
    // amount.
    for (const PossessionType type : Currencies) EXPECT_EQ(game_.Amount(type), 100'000);
}

TEST_F(GameRules, ANormalFightIsSavedAsItIsSettled) {
    game_.SetAmount(Gold, 0);
    const auto lost = Fight(Mode::FightNormal, 1, 5, false);
    // Checked before the result is handed in; the same fight made again later must no longer be a
    // record.
    EXPECT_TRUE(lost->PartOf<FightResultInfo::Normal>()->IsBestRecord);
    Logic().OnExecuteFightNormalResult(lost, Note());
    // A result for chapter 0 is refused, so the gold below is 100 from one fight and not 200.
    Logic().OnExecuteFightNormalResult(Fight(Mode::FightNormal, 0, 5, true), Note());
    EXPECT_THAT(TakeAnswers(), ElementsAre(true, false));
    game_.KillAndRelaunch();
    EXPECT_EQ(game_.Amount(Gold), 100);
    // The total kills of the one accepted fight.
    EXPECT_EQ(Logic().GetUserAchievementStatus(AchievementType::KillMonster)->Count, 40);
    EXPECT_FALSE(Fight(Mode::FightNormal, 1, 5, false)->PartOf<FightResultInfo::Normal>()->IsBestRecord);

    // The first claim pays 300 on top of the 100 already held; the second pays nothing.
    for (int claim = 0; claim < 2; ++claim) Logic().OnExecuteSingleStageRankReward(1, nullptr);
    EXPECT_EQ(game_.Amount(Gold), 400);
}

TEST_F(GameRules, AChallengePaysItsFirstClearOnceAndCanThenBeSwept) {
    // The live record, so the counts read from it later follow each operation.
    const auto part = Logic().GetUserChallengeModePartInfo(1);
    const int plays = part->RemainPlayCount;
    // A loss is accepted but uses up no play, and it does not open the chapter for sweeping.
    Logic().OnExecuteFightChallengeModeResult(Fight(Mode::FightChallenge, 1, 1, false), Note());
    Logic().OnExecuteSweepChallegeMode(1, 1, Note());
    EXPECT_EQ(part->RemainPlayCount, plays);

    // One jewel and, what matters here, one sweep ticket.
    SetPurse(1);
    Logic().OnExecuteFightChallengeModeResult(Fight(Mode::FightChallenge, 1, 1, true), Note());
    Logic().OnExecuteSweepChallegeMode(1, 1, Note());
    EXPECT_THAT(TakeAnswers(), ElementsAre(true, false, true, true));
    // The one jewel set above plus a first-clear reward of 40, which the sweep must not pay again.
    EXPECT_EQ(game_.Amount(Jewel), 41);
    EXPECT_EQ(game_.Amount(SweepTicket), 0);
    // The won fight and the sweep use one play each.
    EXPECT_EQ(part->RemainPlayCount, plays - 2);
}

TEST_F(GameRules, ABossKeepsItsWoundsUntilItFallsOrTheWeekEnds) {
    // Stays valid as a view of the boss through the results below; only the calls that ask again
    // let the logic notice a change of week.
    const auto boss = Logic().TryGetBossModeInfo();
    ASSERT_TRUE(boss && boss->IsActive());
    // A lost fight stores what the boss had left.
    Logic().OnExecuteFightBossModeResult(Fight(Mode::FightBoss, boss->Chapter, 1, false), boss->MaxHp, 17, nullptr);
    EXPECT_EQ(Logic().TryGetBossModeInfo()->Hp, 17);
    Logic().OnExecuteFightBossModeResult(Fight(Mode::FightBoss, boss->Chapter, 1, true), boss->MaxHp, 0, nullptr);
    // A win moves on to the next stage, where the boss is whole again.
    EXPECT_EQ(boss->Stage, 2);
    EXPECT_EQ(boss->Hp, boss->MaxHp);

    // Uses up the day's plays. After that a start is refused unless it is made through an ad,
    // which the next loop tries in that order.
    while (boss->TodayPlay < Workbook().BossModeConfigs().Config->DayPlayLimitCount)
        Db().OnUpdateBossModeDayPlay(false);
    for (const bool isAds : {false, true}) Logic().OnExecuteStartBossMode(boss->Chapter, 2, isAds, Note());
    EXPECT_THAT(TakeAnswers(), ElementsAre(false, true));
    // Seven days always reach a new week, which starts the boss at the first stage again.
    game_.SetClock(game_.Now().AddHours(7 * 24));
    EXPECT_EQ(Logic().TryGetBossModeInfo()->Stage, 1);
}

TEST_F(GameRules, TheStoryOnlyMovesForwards) {
    // Each pair is the stage cleared and the stage that must then be next. Clearing 1-3 leads to
    // 2-1, a replay of 1-1 changes nothing, and after 2-3 the story stays there and can no longer
    // be started.
    const std::pair<Int2, Int2> clears[] = {{{1, 1}, {1, 2}}, {{1, 3}, {2, 1}}, {{1, 1}, {2, 1}}, {{2, 3}, {2, 3}}};
    const auto story = Logic().StoryModeInfo();
    for (const auto& [cleared, next] : clears) {
        Logic().OnExecuteFightStoryModeResult(Fight(Mode::FightStoryMode, cleared.X, cleared.Y, true), nullptr);
        EXPECT_EQ((Int2{story->Chapter, story->Stage}), next);
        Logic().OnExecuteStartFightStoryMode(next.X, next.Y, Note());
    }
    EXPECT_THAT(TakeAnswers(), ElementsAre(true, true, true, false));
}

// Hands in one score without network and a lower one with it. The better, earlier score must be
// the one that is ranked.
TEST_F(GameRules, ADefenceScoreWaitsForTheNetworkAndThenRanks) {
    Register();
    SetPurse(0);
    Platform::Current().IsNetworkReachable = false;
    // Lost in stage 13, so twelve stages count at 1000 each, plus 35 kills: 12,035.
    Logic().OnExecuteFightDefenceResult(Fight(Mode::FightDefence, 1, 13, false), nullptr);
    Platform::Current().IsNetworkReachable = true;
    // A win in stage 3 is worth only 3,035, so the result expected below has to come from the
    // offline fight.
    Logic().OnExecuteFightDefenceResult(Fight(Mode::FightDefence, 1, 3, true), nullptr);
    game_.Run(2);
    int score = 0;
    Logic().OnTryGetFightDefenceThisPlayerLeaderBoard(
        [&](auto, auto entry) { score = entry.value().ReportStatistics; });
    game_.Run(2);
    EXPECT_EQ(score, 12'035);
    // Both fights pay their 7 skein, whether online or not.
    EXPECT_EQ(game_.Amount(Skein), 14);
}

TEST_F(GameRules, TheLeaderboardIsReadOnlyOnlineWithAnAccountAndThenKept) {
    // The network is there but no account yet, so this is refused at once.
    Logic().OnTryGetFightDefenceLeaderBoard(Note());
    EXPECT_THAT(TakeAnswers(), ElementsAre(false));
    Register();
    // A win counts its own stage, so stage 500 with 35 kills is 500,035.
    Logic().OnExecuteFightDefenceResult(Fight(Mode::FightDefence, 1, 500, true), nullptr);
    game_.Run(2);
    // The read without network fails, the one with it succeeds, and the board is then kept for the
    // check below.
    for (const bool isOnline : {false, true}) {
        Platform::Current().IsNetworkReachable = isOnline;
        Logic().OnTryGetFightDefenceLeaderBoard(Note());
        game_.Run(2);
    }
    EXPECT_THAT(TakeAnswers(), ElementsAre(false, true));
    EXPECT_EQ(Require(Logic().FightDefenceLeaderBoard()->Board).Leaderboard.at(0).ReportStatistics, 500'035);
}

TEST_F(GameRules, AManualSignInNeedsTheNetworkAndRegistersNothing) {
    // The identity must appear only in the round with network.
    for (const bool isOnline : {false, true}) {
        Platform::Current().IsNetworkReachable = isOnline;
        Logic().OnExecuteTryManualGameCenterSign(true, false, Note());
        game_.Run(3);
        EXPECT_EQ(GameCenter::GameCenterLogic::Instance()->HasIdentity(), isOnline);
    }
    // Signing in again with an identity already present is a yes as well, and it comes without
    // running the game.
    Logic().OnExecuteTryManualGameCenterSign(true, false, Note());
    EXPECT_THAT(TakeAnswers(), ElementsAre(false, true, true));
    EXPECT_EQ(Logic().UserBackendID(), "");
}

// Signs in directly with the game service, without asking for a registration; the account must
// follow by itself.
TEST_F(GameRules, SigningInRegistersTheAccountByItself) {
    GameCenter::GameCenterLogic::Instance()->SignInAsync(nullptr);
    game_.Run(3);
    EXPECT_NE(Logic().UserBackendID(), "");
}

TEST_F(GameRules, ABackupThatFailsSaysWhyInOneLine) {
    Register();
    // A second connection to the same backend file. Its exclusive transaction keeps the lock until
    // the object goes out of scope, so the backup cannot write.
    Database other(LocalBackend::File());
    other.Execute("BEGIN EXCLUSIVE");
    Logic().OnExecutePutInGameDataBackup(Note());
    game_.Run(2);
    EXPECT_THAT(TakeAnswers(), ElementsAre(false));
    // The reason has to be given in full yet without a line break, so that one failure stays one
    // entry in the log.
    EXPECT_THAT(
        log_.TakeErrors(),
        testing::Contains(testing::AllOf(
            testing::HasSubstr("the cloud backup was not stored: The backend is unavailable: database is locked"),
            testing::Not(testing::HasSubstr("\n")))));
}

// Stores a copy, reads it back, then deletes it. After that neither the cloud nor the player's own
// data may remain.
TEST_F(GameRules, TheCloudCopyComesBackUntilTheDataIsDeleted) {
    Register();
    game_.SetAmount(Gold, 777);
    Logic().OnExecutePutInGameDataBackup(Note());
    game_.Run(2);
    std::shared_ptr<PlayerGameDbSet> copy;
    // Keeps the copy itself, as Note would record only whether there was one.
    Logic().OnExecuteGetInGameDataBackup([&](auto db) { copy = db; });
    game_.Run(2);
    EXPECT_EQ(Require(copy).UserGameInfo.Possessions.GetPossessionOf(Gold), 777);

    // The deletion is refused without network and carried out with it.
    for (const bool isOnline : {false, true}) {
        Platform::Current().IsNetworkReachable = isOnline;
        Logic().OnExecutePushUserIngameDataRemoveToServer(Note());
        game_.Run(2);
    }
    // The copy is gone, so the callback gets a null pointer, which Note records as a no.
    Logic().OnExecuteGetInGameDataBackup(Note());
    game_.Run(2);
    EXPECT_THAT(TakeAnswers(), ElementsAre(true, false, true, false));
    // The local data went too: the game starts again as for a new player.
    game_.Relaunch();
    EXPECT_TRUE(Logic().IsNewbiUser());
}

// Fires random operations, many with arguments that fit nothing, and checks after each turn that
// the rules still hold: one answer, no change on a refusal, and amounts within their range.
TEST_F(GameRules, ThousandsOfRandomOperationsKeepTheGameSound) {
    // The seed is fixed, so a failure comes back at the same turn of the same build.
    Random dice(7);
    // Includes its upper end, as the generator's own bound does not: upTo(2) gives 0, 1 or 2.
    const auto upTo = [&](int most) { return dice.Int(0, most + 1); };
    // Returns a copy of the chosen entry. The list must not be empty, as there would be nothing to
    // choose from.
    const auto anyOf = [&](const auto& rows) { return rows[dice.Int(0, static_cast<int>(rows.size()))]; };
    // Chapters run from 0 to 2 and stages from 1 to 5, so some results name a chapter that does
    // not exist.
    const auto fight = [&](FightPlayMode mode) { return Fight(mode, upTo(2), 1 + upTo(4), upTo(1)); };
    // Each entry must answer exactly once before it returns, because the loop counts the answers
    // right after the call. Arguments reach past both ends on purpose: upTo(7) - 1, for instance,
    // runs from -1 to 6.
    const std::vector<std::function<void()>> operations = {
        [&] { Logic().OnFireStartFightNormalPlay(upTo(4), Note()); },
        [&] { Logic().OnCheckStartChallengeMode(1, upTo(4), Note()); },
        [&] { Logic().OnExecuteChargeChallengeModePlayCount(1, Note()); },
        [&] { Logic().OnExecuteSweepChallegeMode(1, upTo(3), Note()); },
        [&] { Logic().OnExecuteStartBossMode(Logic().TryGetBossModeInfo()->Chapter, upTo(9), upTo(1), Note()); },
        [&] { Logic().OnFireCheckStartFightDefencePlay(Note()); },
        [&] { Logic().OnExecuteActivateFightInstantBuffs(Note()); },
        [&] { Logic().OnExecuteFightNormalResult(fight(Mode::FightNormal), Note()); },
        [&] { Logic().OnExecuteFightChallengeModeResult(fight(Mode::FightChallenge), Note()); },
        [&] { Logic().OnExecuteFightBossModeResult(fight(Mode::FightBoss), 100, upTo(100), Note()); },
        [&] { Logic().OnExecuteFightStoryModeResult(fight(Mode::FightStoryMode), Note()); },
        [&] { Logic().OnExecuteFightDefenceResult(fight(Mode::FightDefence), Note()); },
        [&] { Logic().OnExecuteAcquireDefenceMissionReward(upTo(3), upTo(9), Note()); },
        [&] { Logic().OnExecuteBuyShopProduct(*anyOf(Workbook().ShopProducManagement().Products()), Note()); },
        [&] { Logic().OnExecuteBuyTimeLimitProduct(*anyOf(Workbook().ShopProductTimeLimitList()), true, Note()); },
        [&] { Logic().OnExecuteExchangeItem(*anyOf(Workbook().FindItemExchangeListConfigs(1)), Note()); },
        [&] { Logic().OnExecuteHeroLevelup(upTo(2), Note()); },
        [&] { Logic().OnExecuteGhostCollectionLevelUp(upTo(8), Note()); },
        [&] { Logic().OnExecuteChangeHeroCostume(1, upTo(5), Note()); },
        [&] { Logic().OnExecuteLevelUpHeroCostume(1, upTo(5), Note()); },
        [&] { Logic().OnExecuteAdvanceUserBaseArrow(upTo(2), Note()); },
        [&] { Logic().OnExecuteAdvanceUserCostume(1, upTo(5), Note()); },
        [&] { Logic().OnExecuteLevelupUserEquipItem(upTo(30), Note()); },
        [&] { Logic().OnExecuteLevelDownUserEquipItem(upTo(30), Note()); },
        [&] { Logic().OnExecuteUpgradeUserEquipItem(upTo(30), Note()); },
        [&] { Logic().OnExecuteUpgradeAllEquipItem(Note()); },
        [&] { Logic().OnExecuteEquipUserEquipItem(upTo(30), upTo(7) - 1, Note()); },
        [&] { Logic().OnExecuteUnEquipUserEquipItem(upTo(7) - 1, Note()); },
        [&] { Logic().OnExecuteGetAchievementReward(static_cast<AchievementType>(upTo(18)), upTo(5), Note()); },
        [&] { Logic().OnExecuteGaugeEventQuests(1, 1, 10100 + upTo(6), Note()); },
        [&] { Logic().OnExecuteGetAttendanceReward(Note()); },
        [&] { Logic().TryGetUserIdleReward(Note()); },
        [&] { Logic().TryGetUserGhostCaptureReward(upTo(7) - 1, Note()); },
        [&] { Logic().TryGetMysteryBoxList(), Logic().OnExecuteMysteryBoxGetReward(upTo(13) - 1, Note()); },
        [&] { Logic().OnExecuteIdleRewardAds(Note()); },
        [&] { Logic().OnExecuteGetDailyRewards(upTo(4), Note()); },
    };
    for (int turn = 1; turn <= 3000; ++turn) {
        SCOPED_TRACE(turn);
        // Every 50 turns one currency is reset, in about one case of four to the largest amount
        // allowed, which tests the upper limit, and otherwise to between 0 and 500.
        if (turn % 50 == 0)
            game_.SetAmount(Currencies[upTo(7)], upTo(3) == 0 ? PlayerPossessions::MaxAmount : upTo(500));
        // Moves the clock by -20 to 80 hours, so the rules also meet a clock that has been set
        // back.
        if (turn % 70 == 0) game_.SetClock(game_.Now().AddHours(upTo(100) - 20));
        if (turn % 90 == 0) Logic().OnUseUserCommonItem(1 + upTo(1), 1);
        // About one turn in ten is played without network.
        Platform::Current().IsNetworkReachable = upTo(9) > 0;

        // Taken after the disturbances above, so that a difference can only come from the
        // operation itself.
        const auto before = Holdings();
        anyOf(operations)();
        const auto answers = TakeAnswers();
        ASSERT_EQ(answers.size(), 1u);
        // A yes may change nothing, but a no must leave each count and level as it was.
        ASSERT_TRUE(answers[0] || Holdings() == before);
        ASSERT_THAT(Holdings(),
                    testing::Each(testing::AllOf(testing::Ge(0), testing::Le(PlayerPossessions::MaxAmount))));
        ASSERT_GE(Logic().DefenceModeInfo()->RemainPlayCount, 0);
        ASSERT_GE(Logic().GetUserChallengeModePartInfo(1)->RemainPlayCount, 0);
        // The five equipment slots stay in the list whether or not they are filled.
        ASSERT_EQ(Logic().GetUserEquipedItemList().size(), 5u);
        for (const auto& weapon : Logic().GetUserEquipItemList()) {
            ASSERT_LE(weapon->Level, Require(weapon->BaseConfig()).LevelLimit);
        }
        // The rest of the turn, a relaunch that must bring back the same holdings, runs ten times
        // in the 3000 turns.
        if (turn % 300 != 0) continue;
        // A full purse of candy, so that the refill has nothing to add.
        game_.SetAmount(Candy, 20);
        const auto saved = Holdings();
        game_.Relaunch();
        ASSERT_EQ(Holdings(), saved);
    }
}

}  // namespace
}  // namespace Quondel
