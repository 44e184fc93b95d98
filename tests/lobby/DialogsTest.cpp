/*
 * Drives the lobby's dialogs as a player would: attendance calendar, daily gift, idle rewards,
 * candy, shop, prize draws, exchanges, cloud summary, notices, settings and the fatal error
 * screen. A test first puts amounts and records into the running game, then opens a dialog or
 * places a view, lets it settle, and taps and reads what the screen shows. Much of it checks both
 * sides of a limit, such as a price and one less. The tests of the idle bonus put a scripted roll
 * in force before the dialog opens.
 */
#include "base/BuildSettings.h"
#include "config/progress/DailyRewardsConfigManagement.h"
#include "lobby/dialogs/AttendanceRewardPopupDialog.h"
#include "lobby/dialogs/BuyCandyPopupDialog.h"
#include "lobby/dialogs/CommonNoticePopupDialog.h"
#include "lobby/dialogs/GameSettingPopupDialog.h"
#include "lobby/dialogs/GetIdleRewardPopupDialog.h"
#include "lobby/dialogs/LoadGameDataPopupDialog.h"
#include "lobby/dialogs/shop/IngameShopPopupDialog.h"
#include "lobby/dialogs/shop/LotteryPopups.h"
#include "lobby/shop/ExchangeItemBoxUi.h"
#include "playerdata/records/PlayerGameDbSet.h"
#include "playerdata/records/Workbook.h"
#include "support/ScriptedRolls.h"
#include "support/TestScene.h"

namespace Quondel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct LobbyDialogs : TestScene {
    void Settle() { game_.Run(0.6f); }
    static bool CanTap(std::string_view path) { return Sight::IsTappable(*Sight::Find(path).at(0)); }

    /// The same game, with just these drops of gold waiting.
    void PileUpGold(int drops) {
        auto& idle = const_cast<UserIdleRewardInfo&>(*game_.Logic().GetIdleRewardStatus());
        // The rewards are replaced rather than added to, so a drop count is absolute: 6 drops make
        // 60 gold whatever lay there before. The event at the end tells open views to look again.
        idle.ClearRewards();
        for (int i = 0; i < drops; ++i) idle.AddReward(1, 1, {InGameRewardType::Gold, 0, 10});
        game_.Logic().OnFireEventNow(EventNotifyType::UpdateIdleReward);
    }
};

TEST_F(LobbyDialogs, TheCalendarMarksEachDayAndShowsWhatWasDrawnToday) {
    // On the seventh day six cells lie behind and the last is today's.
    game_.Db().OnUpdateAttendanceRewardInfo(1, 7);
    AttendanceRewardPopupDialog::OpenPopup(true, {{InGameRewardType::Ghost, 2, 1}});
    Settle();
    EXPECT_EQ(Sight::Find("CompleteBase").size(), 6u);
    EXPECT_TRUE(Shows("Reward07/GetBase"));
    EXPECT_THAT(TextsOf("Reward07/Base_TypeB"), Contains(HasSubstr("Pip")));
    Tap("Ok");

    // The cells are used again, after a claim that failed.
    game_.Db().OnUpdateAttendanceRewardInfo(2, 3);
    // With the claim failed, day 3 gets no mark for today, while the four days after it stay
    // marked as ahead.
    AttendanceRewardPopupDialog::OpenPopup(false, {});
    Settle();
    EXPECT_EQ(Sight::Find("DisBase").size(), 4u);
    EXPECT_EQ(Sight::Find("DayCount").size(), 7u);
    EXPECT_FALSE(Shows("GetBase"));
}

TEST_F(LobbyDialogs, EveryCalendarCellIsLabelledWithItsOwnDayBehindAndAheadOfToday) {
    game_.Db().OnUpdateAttendanceRewardInfo(1, 3);
    AttendanceRewardPopupDialog::OpenPopup(true, {});
    Settle();
    // Each cell shows one face, whose label names the cell's day.
    const auto labels = Sight::Find("DayCount");
    ASSERT_EQ(labels.size(), 7u);
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        // Labels are matched to days by position, so the cells must be found in the order of their
        // days.
        EXPECT_EQ(labels[day - 1]->Get<Text>()->Value, Format("DAY{0}", day));
        // Three steps up lead from the label through its face to the cell, which holds all three
        // faces.
        const Node& cell = *labels[day - 1]->Parent()->Parent()->Parent();
        EXPECT_EQ(cell.At("CompleteBase").IsActiveInHierarchy(), day < 3) << "claimed before today";
        EXPECT_EQ(cell.At("GetBase").IsActiveInHierarchy(), day == 3) << "today";
        EXPECT_EQ(cell.At("DisBase").IsActiveInHierarchy(), day > 3) << "ahead";
    }
}

TEST_F(LobbyDialogs, ADailyGiftIsOfferedOnceMoreBelowItsLimitAndCountsDownAtIt) {
    const auto& gift = Require(Workbook().FindDailyAdsRewardConfig(1));
    ASSERT_EQ(gift.DailyLimit, 3);
    Place(R"(<DailyGiftCell gift="1"/>)");
    // Two of the three gifts are taken, which leaves the 1 in the label.
    for (int taken = 0; taken < gift.DailyLimit - 1; ++taken) game_.Db().OnUpdateDailyAdsRewardInfo(1);
    game_.Run(1.1f);
    EXPECT_THAT(TextsOf("Left"), ElementsAre("Free 1 / 3"));
    EXPECT_TRUE(Shows("Claim/Content/Ads"));
    EXPECT_FALSE(Shows("Used"));

    Tap("Claim");
    Tap("ok");
    EXPECT_EQ(game_.Logic().GetUserDailyAdsRewardsInfo(1)->Count, gift.DailyLimit);
    EXPECT_FALSE(Shows("Claim"));
    EXPECT_TRUE(Shows("Used"));
    EXPECT_THAT(TextsOf("Left"), ElementsAre(testing::MatchesRegex("Free 00:[0-9][0-9]")));
}

TEST_F(LobbyDialogs, TheIdlePileGrowsWithTheDropsAndRaisesItsAlarmOnce) {
    Place(R"(<Use template="Prefab/Lobby/IdleRewardView"/>)");
    // The alarm shows at 49 drops and is gone at 50, where the twinkles begin. The steps climb in
    // one view, so each also checks what the step before left behind.
    const struct {
        int Drops;
        std::vector<std::string> Shown;
    } steps[] = {
        {0, {}},
        {5, {"Glow"}},
        {29, {"Gold1", "Glow"}},
        {49, {"Gold1", "Glow", "Alarm"}},
        {50, {"Gold1", "Glow", "Twinkles"}},
        {100, {"Gold1", "Gold10", "Glow", "Twinkles", "Rays"}},
    };
    for (const auto& [drops, expected] : steps) {
        PileUpGold(drops);
        // The names stand in the same order as in the steps above, since the vectors are compared
        // in order.
        std::vector<std::string> shown{"Gold1", "Gold10", "Glow", "Twinkles", "Rays", "Alarm"};
        std::erase_if(shown, [](const std::string& name) { return !Shows(name); });
        EXPECT_EQ(shown, expected) << drops;
        EXPECT_EQ(CanTap("Claim"), drops > 0);
    }
}

TEST_F(LobbyDialogs, TheIdleBonusNeedsEnoughDropsAndALuckyRoll) {
    const float chance = Workbook().AppConfig().IdleRewardGoldChancePercent;
    // Five drops are too few even for a roll of 0. With six, a roll of 0 wins and one equal to the
    // chance already loses, so the roll must lie below it.
    const struct {
        int Drops;
        float Roll;
        bool Offered;
    } cases[] = {{5, 0, false}, {6, 0, true}, {6, chance, false}};
    for (const auto& [drops, roll, offered] : cases) {
        PileUpGold(drops);
        {
            // The scripted roll lasts only for the opening, so the offer has to be decided there
            // and not later.
            const ScriptedRolls rolls{roll};
            GetIdleRewardPopupDialog::OpenPopup();
        }
        Settle();
        EXPECT_EQ(Shows("Offer"), offered) << drops << " drops, roll " << roll;

        const int gold = game_.Amount(PossessionType::Gold);
        Tap("Collect");
        EXPECT_EQ(game_.Amount(PossessionType::Gold), gold + 10 * drops);
    }
}

TEST_F(LobbyDialogs, TheIdleBonusDoublesTheGoldShownAndIsThenGone) {
    PileUpGold(6);
    {
        const ScriptedRolls rolls{0};
        GetIdleRewardPopupDialog::OpenPopup();
    }
    Tap("WatchAd");
    ASSERT_TRUE(player_.WaitUntil([] { return Shows("Message"); }, 30));
    // Six drops of 10 gold, doubled.
    EXPECT_THAT(TextsOf("Gold"), ElementsAre("120"));
    EXPECT_FALSE(Shows("Offer"));

    // Taken after the ad, so the whole 120 must come from the collecting and none from the ad
    // itself.
    const int gold = game_.Amount(PossessionType::Gold);
    player_.Tap("ok");
    Tap("Collect");
    EXPECT_EQ(game_.Amount(PossessionType::Gold), gold + 120);
}

TEST_F(LobbyDialogs, FreeCandyStopsAtFifty) {
    game_.SetAmount(PossessionType::Candy, 50);
    BuyCandyPopupDialog::OpenPopup();
    Settle();
    EXPECT_FALSE(CanTap("WatchAd"));

    // From 49 one ad brings the candy to exactly 50, and the button shuts in the dialog that is
    // still open.
    game_.SetAmount(PossessionType::Candy, 49);
    Tap("WatchAd");
    ASSERT_TRUE(player_.WaitUntil([] { return Shows("Message"); }, 30));
    EXPECT_EQ(game_.Amount(PossessionType::Candy), 50);
    EXPECT_FALSE(CanTap("WatchAd"));
}

TEST_F(LobbyDialogs, ADrawOneShortSaysWhatIsShortAndExactlyThePriceLeavesNone) {
    const ShopProductConfig& draw = Require(Workbook().FindShopProduct(101));
    game_.SetAmount(draw.PriceUnit, draw.Price - 1);
    IngameShopPopupDialog::OpenPopup(nullptr);
    Settle();
    player_.Drag("Scroll", {0, 1050});
    game_.Run(1);
    Tap("WeaponDraw1/One/Buy");
    // The shortage is told at the press, before the yes or no question; a package further down
    // asks first and refuses afterwards.
    EXPECT_FALSE(Shows("YesNoMessageBox"));
    EXPECT_THAT(TextsOf("Message"), Contains(HasSubstr("Not enough")));
    EXPECT_EQ(game_.Amount(draw.PriceUnit), draw.Price - 1);
    game_.Run(2);

    game_.SetAmount(draw.PriceUnit, draw.Price);
    Tap("WeaponDraw1/One/Buy");
    Tap("YesNoMessageBox/yes");
    EXPECT_EQ(game_.Amount(draw.PriceUnit), 0);
    EXPECT_TRUE(Shows("LotteryGetItemRandomPopup01"));
}

/// The places of a reveal that show, named P1... or F1..., as they stand on the canvas.
std::vector<Rect> ShownPlaces(std::string_view within, std::string_view letter) {
    std::vector<Rect> places;
    // Places are gathered by number, not by position; the row check relies on this, as it takes
    // the first and last of a row for its ends.
    for (int place = 1; place <= 10; ++place) {
        for (const Ref<Node>& node : Sight::Find(Format("{0}/{1}{2}", within, letter, place))) {
            places.push_back(node->WorldBounds());
        }
    }
    return places;
}

/// Fails unless the places stand in rows of five from the top, each row with its middle at `x`, and the rows
/// together with their middle at `middle` where one is given. A twentieth of a place is close enough.
void ExpectCentred(const std::vector<Rect>& places, float x, std::optional<Vec2> middle = std::nullopt) {
    // Needs at least one place; both calls follow a check of the count, which is never 0 in the
    // draws below.
    const float near = places.front().Width() / 20;
    std::vector<std::vector<Vec2>> rows;
    for (const Rect& place : places) {
        // A place opens a new row when its height differs from that of the row's first by more
        // than the tolerance.
        if (rows.empty() || std::abs(rows.back().front().y - place.Centre().y) > near) rows.emplace_back();
        rows.back().push_back(place.Centre());
    }
    // The box spans the centres of the places, not their edges, and starts as a single point.
    Rect all{places.front().Centre(), places.front().Centre()};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(Format("row {0}", row + 1));
        const bool isLast = row + 1 == rows.size();
        // The last row holds what is left: 7 places give (7 - 1) % 5 + 1 = 2, and 10 give 5 where
        // a plain remainder would give 0.
        EXPECT_EQ(rows[row].size(), isLast ? (places.size() - 1) % 5 + 1 : 5u);
        EXPECT_NEAR((rows[row].front().x + rows[row].back().x) / 2, x, near);
        // Heights grow upwards, so a lower row has the smaller y.
        if (row > 0) {
            EXPECT_LT(rows[row].front().y, rows[row - 1].front().y) << "below the row before";
        }
        for (const Vec2& place : rows[row]) all = {glm::min(all.Min, place), glm::max(all.Max, place)};
    }
    if (middle) {
        EXPECT_NEAR(all.Centre().x, middle->x, near);
        EXPECT_NEAR(all.Centre().y, middle->y, near);
    }
}

TEST_F(LobbyDialogs, AShortDrawStandsTogetherInTheMiddleOfTheBurstWithNoEmptyPlace) {
    const auto& ghosts = Workbook().GhostCollectionDirector().Ghosts;
    const auto& weapons = Workbook().GameItemDirector().EquipItemInfoBaseConfigs;
    // A number that the workbook lacks leaves no place, as if the draw were shorter.
    constexpr int Unknown = 987654;
    // Prizes are positions in the workbook's lists, apart from Unknown, which is handed over as
    // the number itself. In the last draw seven are asked for and six show, as a row of five and
    // one below it.
    const struct {
        bool Ghosts;
        bool Ticket;
        std::vector<int> Prizes;
        std::size_t Shown;
    } draws[] = {
        {true, true, {0, 1, 2}, 3},
        {true, false, {0, 1, 2, 3, 4, 5, 6}, 7},
        {true, true, {0, Unknown, 1}, 2},
        {false, true, {0, 1, 2}, 3},
        {false, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10},
        {false, false, {3}, 1},
        {false, true, {0, 1, 2, 3, 4, Unknown, 5}, 6},
    };
    for (const auto& [isGhosts, isTicket, prizes, shown] : draws) {
        SCOPED_TRACE(Format("{0} {1} of {2}", isTicket ? "a ticket's" : "a product's", isGhosts ? "ghosts" : "weapons",
                            prizes.size()));
        for (const int prize : prizes) {
            const bool isKnown = prize != Unknown;
            if (isGhosts) {
                game_.Logic().AddIngameRewardGhostRandomList(isKnown ? ghosts.at(prize)->UniqueNumber : prize);
            } else {
                game_.Logic().AddIngameRewardEquipItemRandomList(isKnown ? weapons.at(prize)->Id : prize);
            }
        }
        // The dialog takes its prizes from the lists filled above, so they are filled before it
        // opens. A prize left from the pass before would upset the counts.
        const bool opened = isGhosts ? LotteryGetRandomGhostPopup::OpenPopup(1, isTicket) != nullptr
                                     : LotteryGetRandomEquipItemPopup::OpenPopup(1, isTicket) != nullptr;
        ASSERT_TRUE(opened);
        game_.Run(2);
        // Measured while the prizes are covered and used again after the opening, so the rays'
        // middle is the middle for both.
        const float x = Sight::Find("Covered/Rays").at(0)->WorldBounds().Centre().x;
        if (isGhosts) {
            const std::vector<Rect> faces = ShownPlaces("Faces", "F");
            ASSERT_EQ(faces.size(), shown) << "covered faces";
            ExpectCentred(faces, x);
        }

        Tap("Open");
        game_.Run(3);
        const std::vector<Rect> places = ShownPlaces("Prizes", "P");
        ASSERT_EQ(places.size(), shown);
        ExpectCentred(places, x, Sight::Find("Stage/Burst").at(0)->WorldBounds().Centre());
        // Every glow and twinkle belongs to a prize.
        EXPECT_EQ(Sight::Find(isGhosts ? "Prizes/Halo" : "Prizes/Glow").size(), shown);
        EXPECT_EQ(Sight::Find("Prizes/Deco").size(), shown);
        Tap("OK");
        EXPECT_FALSE(Shows("Prizes"));
    }
}

TEST_F(LobbyDialogs, APackageGreysOnlyOnceBoughtUpAndAPressThatTheRulesRefuseSaysSo) {
    const LevelingPackageConfig& package = Require(Workbook().FightModeConfigsManagement().GetLevelPackageConfig(1));
    const ShopProductConfig& product = Require(Workbook().FindShopProduct(package.Product));
    // The hero reaches the package's level first, so that the price, one short, is the reason for
    // the refusal.
    game_.Logic().DevOnFireHeroLevel(1, package.Level, nullptr);
    game_.SetAmount(product.PriceUnit, product.Price - 1);
    IngameShopPopupDialog::OpenPopup(nullptr);
    Settle();

    // One short of the price, the button still answers; the refusal follows the question.
    ASSERT_TRUE(CanTap("Packages/Buy"));
    Tap("Packages/Buy");
    Tap("YesNoMessageBox/yes");
    EXPECT_THAT(TextsOf("OkMessageBox"), Contains(Translate("shop/msg/cannotbuy"_key)));
    Tap("OkMessageBox/ok");
    EXPECT_EQ(game_.Amount(product.PriceUnit), product.Price - 1);

    game_.SetAmount(product.PriceUnit, product.Price);
    Tap("Packages/Buy");
    Tap("YesNoMessageBox/yes");
    EXPECT_THAT(TextsOf("OkMessageBox"), Contains(Translate("shop/msg/buyitemresult"_key)));
    Tap("OkMessageBox/ok");
    EXPECT_EQ(game_.Amount(product.PriceUnit), 0);
    EXPECT_THAT(TextsOf("Packages/Ment"), ElementsAre("0/1 times left"));
    EXPECT_FALSE(CanTap("Packages/Buy"));
}

TEST_F(LobbyDialogs, AnExchangeWithoutACountedLimitSaysSoAndOneUsedUpIsShut) {
    const auto shipped = Workbook().FindItemExchangeListConfigs(1).at(0);
    ASSERT_TRUE(shipped);
    // With the price in hand, the limit and the number taken decide whether the cell is open.
    game_.Db().OnUpdateCommonItem(shipped->Price.Identity, shipped->Price.Count);
    const Ref<ExchangeItemBoxUi> cell = Place("<ExchangeCell/>").Get<ExchangeItemBoxUi>();
    // Limits of 0 and -1 both read as no limit, yet 0 shuts the offer and -1 leaves it open even
    // after 5. A counted limit shows what is left: 3 - 2 = 1.
    const struct {
        int Limit;
        int Taken;
        std::string Shown;
        bool IsOpen;
    } cases[] = {
        {0, 0, "No limit", false},
        {-1, 5, "No limit", true},
        {3, 3, "Left : 0/3", false},
        {3, 2, "Left : 1/3", true},
    };
    for (int row = 0; const auto& [limit, taken, shown, isOpen] : cases) {
        SCOPED_TRACE(row);
        auto offer = std::make_shared<ItemExchangeListConfig>(*shipped);
        // A new index for each row, 100 to 103, keeps the taken counts apart. The count is stored
        // before the cell is set up, so that the cell finds it.
        offer->Index = 100 + row++;
        offer->ExchangeCount = limit;
        game_.Db().OnUpdateExchangeItemCount(offer->Group, offer->Index, taken);
        cell->TryInit(offer, nullptr);
        game_.Run(0.1f);
        EXPECT_THAT(TextsOf("Limit"), ElementsAre(shown));
        EXPECT_EQ(CanTap("Exchange"), isOpen);
        EXPECT_EQ(Shows("Exchange/Dis"), !isOpen);
    }
}

TEST_F(LobbyDialogs, TheCloudSummaryAnswersOnceAndRefusesANewerBuildsGame) {
    const auto save = std::make_shared<PlayerGameDbSet>();
    std::vector<bool> answers;
    const auto open = [&] {
        LoadGameDataPopupDialog::OpenPopup(save, [&](bool load) { answers.push_back(load); });
        Settle();
    };

    open();
    // Back gives no answer and leaves the dialog open: four openings must end in four answers.
    player_.Press(Key::Back);
    Tap("Yes");
    // A version alone, not later than this build's, has no build number to refuse it by.
    save->MetaData.AppVersion = BuildSettings::Version;
    open();
    Tap("Yes");
    // Nor has one whose build number cannot be read.
    save->MetaData.AppVersion = Format("{0} x", BuildSettings::Version);
    open();
    Tap("Yes");
    save->MetaData.AppVersion = "9.0.00 9999";
    open();
    EXPECT_FALSE(CanTap("Yes"));
    Tap("Cancel");
    EXPECT_THAT(answers, ElementsAre(true, true, true, false));
}

TEST_F(LobbyDialogs, TheCloudSummaryEndsEachLineAndShowsTheSavesChapterBesideItsStage) {
    auto save = std::make_shared<PlayerGameDbSet>(game_.Db().Dbset());
    save->FightNormalInfo.ChapterNumber = 2;
    save->FightNormalInfo.StageNumber = 7;
    save->UserGameInfo.Possessions.AddPossessionOf(PossessionType::Gold, 12345);
    // A hero at a level without a row has no lines.
    auto unlevelled = std::make_shared<UserHeroCharInfo>(*save->Heros.at(0));
    // Set on a copy, so the first hero keeps its level and its two lines in the summary.
    unlevelled->Level = 9999;
    save->Heros.push_back(unlevelled);
    LoadGameDataPopupDialog::OpenPopup(save, [](bool) {});
    Settle();
    EXPECT_THAT(TextsOf("Summary"), ElementsAre("Vidadez grade : C\nVidadez level : 1\nGold : 12,345\nCollections : "
                                                "0\nStage : Chapter 2 - 7\n"));
    Tap("Cancel");
}

TEST_F(LobbyDialogs, ANoticeShowsTheSectionsOfItsRecordInOrder) {
    // The middle name matches no section and is passed over without disturbing the order.
    const NoticePopupOpenSystemConfig notice{
        .Index = 4, .PopupName = "NewsPopup", .ViewNames = {"Coupon", "Unknown", "Welcome"}};
    CommonNoticePopupDialog::OpenPopup("NewsPopup", std::make_shared<NoticePopupOpenSystemConfig>(notice));
    Settle();

    std::vector<std::string> sections;
    for (const Node& section : Sight::Find("Stories").at(0)->Children()) {
        if (section.IsActive()) sections.push_back(section.Name);
    }
    EXPECT_THAT(sections, ElementsAre("Coupon", "Welcome"));
    // The record's index is remembered under the popup's name.
    EXPECT_EQ(Platform::Current().Preferences.GetInt("userlastNewsPopup"), 4);
}

TEST_F(LobbyDialogs, DeletingTheDataAsksFirstAndThenQuits) {
    GameSettingPopupDialog::OpenPopup();
    Tap("Delete");
    Tap("no");
    EXPECT_FALSE(NetClientLogic::UserDataFileSaveActiveNone());

    Tap("Delete");
    Tap("yes");
    // The flag is up before the notice is confirmed; the quit is awaited only after that, for up
    // to 2 seconds.
    EXPECT_TRUE(NetClientLogic::UserDataFileSaveActiveNone());
    player_.Tap("ok");
    EXPECT_TRUE(player_.WaitUntil([this] { return game_->IsQuitRequested(); }, 2));
}

TEST_F(LobbyDialogs, AFatalErrorCoversTheOpenDialog) {
    GameSettingPopupDialog::OpenPopup();
    PX::SceneLogic::OnFireFatalError("Out of <candy>");
    game_.Run(1);
    // The angle brackets must come through as plain text, not be taken for markup.
    EXPECT_THAT(TextsOf("FatalErrorScreenUI"), Contains("Out of <candy>"));
    // The button is still in the tree, but no point of it can be reached past the cover.
    EXPECT_FALSE(Sight::ReachablePoint(*Sight::Find("Delete").at(0)));

    player_.Tap("Exit");
    EXPECT_TRUE(game_->IsQuitRequested());
}

}  // namespace
}  // namespace Quondel
