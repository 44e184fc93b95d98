/*
 * Plays the lobby's event dialogs as a player would, and checks what they show against the event's
 * record and the player's goods. A test first sets the clock and writes to the record that the
 * logic holds, then opens a popup by its event number, taps nodes by path and reads the texts
 * back. What it writes reaches the screen when the dialog opens or refreshes, so a write comes
 * before the opening or is followed by a wait. The numbers of events, quests and weapons, and the
 * amounts, come from the workbook, so a change of its data can change what is expected here.
 */
#include "config/events/EventConfigs.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/ScrollView.h"
#include "lobby/dialogs/events/DayQuestEventDialog.h"
#include "lobby/dialogs/events/EventQuestDialogs.h"
#include "playerdata/records/UserGaugeEventInfo.h"
#include "playerdata/records/Workbook.h"
#include "support/TestScene.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The shipped week-long event: seven days of four quests, and five steps on a gauge of 250 points.
constexpr int WelcomeWeek = 3;

// Helpers shared by the event tests; the fixtures for the stamp card and the market add their own
// opening on top of these.
struct EventDialogs : TestScene {
    // Game time has to pass before a check, since a tap or a change of the clock shows its effect
    // in the frames that follow.
    void Settle(float seconds = 0.6f) { game_.Run(seconds); }

    // The logic hands the record out as const. The cast lets a test write to that same record, so
    // the dialog reads the changed start, points or quests without the logic taking part. The
    // record must exist, as the pointer is dereferenced unchecked.
    UserGaugeEventInfo& Record(int eventIndex = WelcomeWeek) {
        return const_cast<UserGaugeEventInfo&>(*game_.Logic().GetUserGaugeEventInfo(eventIndex));
    }

    void OpenWelcomeWeek() {
        GaugeEventPopupDialog::OpenPopup(WelcomeWeek, "WelcomeWeekPopup");
        Settle();
    }

    // Counts the nodes that match the path, as an int so that it compares with plain literals
    // without a signed and unsigned mix.
    static int Count(std::string_view path) { return static_cast<int>(Sight::Find(path).size()); }
};

TEST_F(EventDialogs, DaysOpenAtMidnightHoweverLateTheEventBegan) {
    // Starting at 23:00 leaves one hour of the first day, so counting days in spans of 24 hours
    // and counting them by date give different answers.
    const DateTime lateEvening = game_.Now().Date() + TimeSpan::FromHours(23);
    game_.SetClock(lateEvening);
    Record().EventStartTime = lateEvening;
    OpenWelcomeWeek();
    EXPECT_TRUE(Shows("Day1/OnBtn"));
    EXPECT_TRUE(Shows("Day2/LockBtn"));

    // 23:00 plus 61 minutes is 00:01 of the next date. Only about an hour of the event has passed,
    // yet its second day must be open and its third still locked.
    game_.SetClock(lateEvening + TimeSpan::FromMinutes(61));
    // The dialog stays open and has to notice the new day by its own refresh, so the wait is half
    // a second longer than the time between refreshes.
    Settle(GaugeEventPopupDialog::RefreshSeconds + 0.5f);
    EXPECT_FALSE(Shows("Day2/LockBtn"));
    EXPECT_TRUE(Shows("Day3/LockBtn"));
    // The open day is not chosen for the player while the dialog stays open.
    EXPECT_TRUE(Shows("Day1/OnBtn"));
}

TEST_F(EventDialogs, AQuestPaysOnceAndItsPointsFillTheGauge) {
    OpenWelcomeWeek();
    ASSERT_TRUE(Shows("Quest/BtnGet"));
    EXPECT_THAT(TextsOf("Gauge/Label"), ElementsAre("0"));
    // Taken before the claim, so that the later check asks for one button fewer and does not
    // depend on how many quests are ready at the start.
    const int claimable = Count("BtnGet");
    Tap("Quest[1]/BtnGet");
    EXPECT_TRUE(Shows("QuestReward"));
    EXPECT_THAT(TextsOf("QuestReward/Points"), ElementsAre("10"));
    Tap("QuestReward/Btn_Ok");
    EXPECT_FALSE(Shows("QuestReward"));
    EXPECT_EQ(Count("BtnGet"), claimable - 1);
    EXPECT_EQ(Count("BtnComplete"), 1);
    EXPECT_THAT(TextsOf("Gauge/Label"), ElementsAre("10"));
    // The label alone could be right while the record was not, so the points are checked in both.
    EXPECT_EQ(Record().CurrentPoint, 10);
}

TEST_F(EventDialogs, EachGaugeStepNamesTheGradeOfAWeaponOnlyAndDrawsItOverItsGround) {
    OpenWelcomeWeek();
    const auto& weapon = Require(Workbook().GameItemDirector().TryGetEquipItemInfoBaseConfig(403));
    // The second step is the weapon among the first four, and its expected grade is read from the
    // workbook's weapon 403. The fifth step also gives a weapon, but has its own view and is
    // checked with it.
    EXPECT_THAT(TextsOf("Step2/Reward/GradeMent"), ElementsAre(weapon.GradeString()));
    EXPECT_TRUE(Shows("Step2/Reward/WeaponIconBG"));
    for (const char* plain : {"Step1", "Step3", "Step4"}) {
        EXPECT_FALSE(Shows(std::string(plain) + "/Reward/GradeMent")) << plain;
        EXPECT_FALSE(Shows(std::string(plain) + "/Reward/WeaponIconBG")) << plain;
    }
}

TEST_F(EventDialogs, PointsPastTheLastStepKeepTheGaugeFullAndTheLastStepHasItsOwnView) {
    // 300 points against a gauge of 250 would give a fill of 1.2; the image must stop at 1, and
    // all five steps must be ready to claim.
    Record().CurrentPoint = 300;
    OpenWelcomeWeek();
    EXPECT_FLOAT_EQ(Sight::Find("Gauge/Fill").at(0)->Get<Image>()->FillAmount(), 1.f);
    EXPECT_EQ(Count("GetItemBtn"), 5);

    // A step's reward comes in a box, and shows once the box is tapped.
    Tap("Step2/GetItemBtn");
    EXPECT_TRUE(Shows("GaugeReward/Box"));
    EXPECT_FALSE(Shows("GaugeReward/GetPopup"));
    EXPECT_FALSE(Shows("LastReward"));
    Tap("GaugeReward/Box");
    EXPECT_FALSE(Shows("GaugeReward/Box"));
    EXPECT_TRUE(Shows("GaugeReward/GetPopup/Base/Reward/Grade")) << "a weapon over the ground of its grade";
    Tap("GaugeReward/Btn_Ok");
    EXPECT_FALSE(Shows("GaugeReward"));
    EXPECT_TRUE(Shows("Step2/CompleteItem"));

    // Counted after the second step has paid its weapon, so that the one weapon more at the end
    // can come only from the fifth step.
    const int weapons = static_cast<int>(game_.Logic().GetUserEquipItemList().size());
    Tap("Step5/GetItemBtn");
    EXPECT_TRUE(Shows("LastReward"));
    const auto& grand = Require(Workbook().GameItemDirector().TryGetEquipItemInfoBaseConfig(1206));
    EXPECT_THAT(TextsOf("LastReward/Reward/Name"), ElementsAre(grand.Name()));
    EXPECT_THAT(TextsOf("LastReward/Reward/GradeName"), ElementsAre(grand.GradeString()));
    EXPECT_TRUE(Shows("LastReward/Reward/Cell/Grade"));
    EXPECT_EQ(static_cast<int>(game_.Logic().GetUserEquipItemList().size()), weapons + 1);
    Tap("LastReward/Btn_Ok");
    // Two of the five steps are now claimed, which leaves three buttons and two marks.
    EXPECT_EQ(Count("GetItemBtn"), 3);
    EXPECT_EQ(Count("CompleteItem"), 2);
}

TEST_F(EventDialogs, TheQuestsEndIntoTheGaugeAndARestartBringsThemBack) {
    OpenWelcomeWeek();
    // One minute past the end of the quests the dialog must stay open, because the gauge can still
    // be claimed until the later RewardAvailableTime.
    game_.SetClock(Record().EventEndTime() + TimeSpan::FromMinutes(1));
    Settle(GaugeEventPopupDialog::RefreshSeconds + 0.5f);
    EXPECT_TRUE(Shows("QuestEnd"));
    EXPECT_FALSE(Shows("Quests"));
    EXPECT_TRUE(Shows("Day1/LockBtn"));
    EXPECT_THAT(TextsOf("LeftTime"), ElementsAre(HasSubstr("6d")));

    // A repeating event starts again for a player who keeps the lobby open.
    Record().EventStartTime = game_.Now();
    Settle(GaugeEventPopupDialog::RefreshSeconds + 0.5f);
    EXPECT_FALSE(Shows("QuestEnd"));
    EXPECT_TRUE(Shows("Quests"));
    EXPECT_TRUE(Shows("Quest"));
}

TEST_F(EventDialogs, TheEventClosesOnceWithOneNoticeHoweverOftenItWasRefreshed) {
    // A claim and each change of day refresh the dialog; none of those refreshes may leave a timer of its own
    // behind, or the ones that fall due together each close the dialog with a notice.
    Record().EventStartTime = game_.Now() - TimeSpan::FromDays(2);
    OpenWelcomeWeek();
    EXPECT_TRUE(Shows("Day3/OnBtn"));
    Tap("Day1/OffBtn");
    Tap("Quest[1]/BtnGet");
    Tap("QuestReward/Btn_Ok");
    for (const std::string_view day : {"Day2/OffBtn", "Day3/OffBtn", "Day1/OffBtn"}) {
        // The short waits keep the three changes of day close together, so that timers left behind
        // by them would also fall due close together.
        player_.Tap(day);
        Settle(0.1f);
    }
    game_.SetClock(Record().RewardAvailableTime() + TimeSpan::FromMinutes(1));
    int notices = 0;
    bool shown = false;
    // Watches for twice the refresh time in steps of 0.1 seconds, so that a refresh falls within
    // the loop and a second closing would be seen as well. The check inside the loop catches two
    // notices on screen at once.
    for (float t = 0; t < 2 * GaugeEventPopupDialog::RefreshSeconds; t += 0.1f) {
        Settle(0.1f);
        const int now = Count("ShortTimeMessageBox");
        EXPECT_LE(now, 1);
        // Counts a notice when it appears and not for every step that it stays: shown holds the
        // state of the step before, so one notice seen over ten steps adds 1.
        if (now > 0 && !shown) ++notices;
        shown = now > 0;
    }
    EXPECT_FALSE(Shows("WelcomeWeekPopup"));
    EXPECT_EQ(notices, 1);

    // An event whose rewards are over must not stay on screen when it is opened again either.
    GaugeEventPopupDialog::OpenPopup(WelcomeWeek, "WelcomeWeekPopup");
    Settle(3);
    EXPECT_FALSE(Shows("WelcomeWeekPopup"));
}

TEST_F(EventDialogs, TheFestivalDatesItsDaysAndShowsEveryRewardOfAStep) {
    constexpr int LanternFestival = 4;
    // The record is written before the opening, so the dialog starts on the second day. The labels
    // 03/01 and 03/02 also rest on the date at which the test's clock stands.
    Record(LanternFestival).EventStartTime = game_.Now() - TimeSpan::FromDays(1);
    Record(LanternFestival).CurrentPoint = 60;
    EventQuestManyDayPopupDialog::OpenPopup(LanternFestival, "LanternFestivalPopup");
    Settle();
    ASSERT_TRUE(Shows("LanternFestivalPopup"));
    // Ten days from yesterday, the second chosen, the third locked.
    EXPECT_EQ(Count("LanternFestivalPopup/Day"), 10);
    EXPECT_THAT(TextsOf("Day[1]/OffBtn"), ElementsAre("03/01"));
    EXPECT_THAT(TextsOf("Day[2]/OnBtn"), ElementsAre("03/02"));
    EXPECT_TRUE(Shows("Day[3]/LockBtn"));
    EXPECT_EQ(Count("Quest"), 3);

    Tap("Step1/GetItemBtn");
    // The first step gives two rewards, so two slots are filled and the third must be hidden, not
    // left empty on screen.
    EXPECT_TRUE(Shows("GaugeReward/InBase/Base/Slot1"));
    EXPECT_TRUE(Shows("GaugeReward/InBase/Base/Slot2"));
    EXPECT_FALSE(Shows("GaugeReward/InBase/Base/Slot3"));
    EXPECT_THAT(TextsOf("Slot2/Count"), ElementsAre("1,500"));
}

/// The shipped stamp card: twelve squares, one for each day's visit.
constexpr int StampCard = 5;

struct StampCardDialog : EventDialogs {
    void OpenStampCard() {
        EventQuestAttendancePopupDialog::OpenPopup(StampCard, "StampCardPopup");
        Settle();
    }
    // Replaces the count of daily logins in the quest status. The old entry is removed first, so
    // that there is one entry for this condition and a reader cannot find the old count before the
    // new one. X holds the condition's number, and the second value the days.
    void SetVisits(int days) {
        auto& status = Record(StampCard).QuestStatus;
        const int login = ToNumber(EventQuestCondition::DailyLogin);
        std::erase_if(status, [&](const Int2& entry) { return entry.X == login; });
        status.push_back({login, days});
    }
    // 1 is the top of the card, and the value falls towards 0 as the card scrolls down.
    static float ScrollPosition() { return Sight::Find("Card").at(0)->Get<ScrollView>()->Position().y; }
};

TEST_F(StampCardDialog, AStampPaysItsSquareAndCountsTenInTheTally) {
    OpenStampCard();
    EXPECT_EQ(Count("Square/Btn_Get"), 1);
    EXPECT_EQ(Count("Square/DisBase"), 11);
    // Twelve squares at ten points each make the 120; one stamp later the tally reads 10.
    EXPECT_THAT(TextsOf("Tally"), ElementsAre("0 / 120"));
    const int gold = game_.Amount(PossessionType::Gold);
    Tap("Square[1]/Btn_Get");
    EXPECT_TRUE(Shows("Reward/InBase"));
    EXPECT_THAT(TextsOf("Reward/InBase/Base/Reward/Count"), ElementsAre("500"));
    // The gold is already paid while the reward view is open, so closing that view is not what
    // pays.
    EXPECT_EQ(game_.Amount(PossessionType::Gold), gold + 500);
    Tap("Reward/Btn_Ok");
    EXPECT_FALSE(Shows("Reward/InBase"));
    EXPECT_TRUE(Shows("Square[1]/CompleteBase"));
    EXPECT_FALSE(Shows("Btn_Get"));
    EXPECT_THAT(TextsOf("Tally"), ElementsAre("10 / 120"));
    // The squares keep their places.
    EXPECT_THAT(TextsOf("Square[1]/ListNum"), ElementsAre("1"));
}

TEST_F(StampCardDialog, TheNextDayIsReadyToStampOnceMidnightPasses) {
    OpenStampCard();
    // The second visit is put in the record while the card is open. From there the clock is the
    // one thing that changes, and the card must offer the square without being opened again.
    SetVisits(2);
    EXPECT_FALSE(Shows("Square[2]/Btn_Get"));
    // Midnight at the start of today plus 24 hours and one minute, which is 00:01 tomorrow
    // whatever the time is now.
    game_.SetClock(game_.Now().Date() + TimeSpan::FromHours(24) + TimeSpan::FromMinutes(1));
    Settle();
    EXPECT_TRUE(Shows("Square[2]/Btn_Get"));
}

TEST_F(StampCardDialog, TheCardOpensAtTheFirstRowLeftToStamp) {
    const struct {
        int Stamped;
        // Squares stand four to a row, so twelve make three rows, and the card opens at 1 - row /
        // 3, where row is the number stamped divided by 4 and rounded down. Three stamped gives
        // row 0 and 1, four gives row 1 and about 0.67, nine gives row 2 and about 0.33.
        float Position;
    } cases[] = {{0, 1}, {3, 1}, {4, 1 - 1.f / 3}, {9, 1 - 2.f / 3}};
    for (const auto& [stamped, position] : cases) {
        // The cases share one record, so the stamps of the case before are cleared first. The
        // quests of the card are numbered from 50101, one for each square.
        Record(StampCard).CompleteQuest.clear();
        for (int i = 1; i <= stamped; ++i) Record(StampCard).CompleteQuest.push_back(50100 + i);
        OpenStampCard();
        EXPECT_NEAR(ScrollPosition(), position, 0.01f) << stamped;
        // Closed, so that the next case opens the card anew and the opening position is worked out
        // again.
        Tap("StampCardPopup/Close");
    }
}

TEST_F(StampCardDialog, ACardOfFewerThanFourSquaresOpensAtTheTop) {
    auto& event = const_cast<EventConfig&>(*Workbook().EventQuestConfigManagement().FindEventConfig(StampCard));
    auto& squares = *event.GaugeEventQuestConfigs.Find(1);
    // The resize below changes the config that the workbook itself holds, so the whole list is
    // kept for putting back.
    const auto all = squares;
    squares.resize(3);
    Record(StampCard).CompleteQuest = {50101, 50102};
    OpenStampCard();
    // Three squares do not fill a row: 3 / 4 is 0 in whole numbers, so a position worked out by
    // dividing by full rows has nothing to divide by. The card must still open at 1.
    EXPECT_FLOAT_EQ(ScrollPosition(), 1);
    EXPECT_THAT(TextsOf("Tally"), ElementsAre("20 / 30"));
    // Must be reached on every path: an ASSERT placed between the resize and this line would
    // return early and leave the card at three squares.
    squares = all;
}

/// The shipped market: a week of quests that pay cookies, common item 3, and the stalls of exchange group 1.
constexpr int CookieMarket = 6;

struct MarketDialog : EventDialogs {
    void OpenMarket() {
        EventQuestMultiTabPopupDialog::OpenPopup(CookieMarket, "CookieMarketPopup");
        Settle();
    }
};

TEST_F(MarketDialog, AQuestsRewardViewShowsOnlyWhatTheQuestPaid) {
    OpenMarket();
    ASSERT_TRUE(Shows("Quest[1]/BtnGet"));
    EXPECT_TRUE(Shows("Tabs/Quest/New"));
    Tap("Quest[1]/BtnGet");
    EXPECT_TRUE(Shows("QuestReward/InBase"));
    EXPECT_THAT(TextsOf("QuestReward/RewardItem00/Count"), ElementsAre("10"));
    EXPECT_FALSE(Shows("QuestReward/RewardItem01"));
    EXPECT_FALSE(Shows("QuestReward/RewardItem02"));
    Tap("QuestReward/Btn_Ok");
    // The badge goes once the claimed quest was the last one ready, and the counter at the top
    // shows the ten cookies that it paid.
    EXPECT_FALSE(Shows("Tabs/Quest/New"));
    EXPECT_THAT(TextsOf("Top/ItemCounter"), ElementsAre("10"));
}

TEST_F(MarketDialog, CookiesBuyAtTheStallsAndTheMarketReopensOnItsQuests) {
    bool granted = false;
    // The callback writes to a local by reference, and the next line reads it, so the grant has to
    // be answered before the call returns.
    game_.Logic().DevOnFireAcquireCommonItem(3, 300, [&](bool ok) { granted = ok; });
    ASSERT_TRUE(granted);
    OpenMarket();
    EXPECT_TRUE(Shows("Tabs/Exchange/New"));
    Tap("Tabs/Exchange/OffBtn");
    EXPECT_TRUE(Shows("Stalls"));
    EXPECT_FALSE(Shows("Quests"));
    Tap("Stall[3]/Exchange");
    EXPECT_TRUE(Shows("ExchangeReward/InBase"));
    EXPECT_FALSE(Shows("ExchangeReward/Reward/Grade")) << "a ghost lies on the plain cell";
    // The stall takes 60 of the 300 cookies, and its limit falls from five to four.
    EXPECT_THAT(TextsOf("Top/ItemCounter"), ElementsAre("240"));
    Tap("ExchangeReward/Btn_Ok");
    EXPECT_THAT(TextsOf("Stall[3]/Limit"), ElementsAre(HasSubstr("4/5")));

    // The weapon that a stall's draw gave lies over the ground of its grade.
    Tap("Stall[2]/Exchange");
    ASSERT_TRUE(Shows("ExchangeReward/InBase"));
    ASSERT_TRUE(Shows("ExchangeReward/Reward/Grade"));
    // A visible node can still have no picture, so the sprite of the ground is checked as well.
    EXPECT_TRUE(Sight::Find("ExchangeReward/Reward/Grade").at(0)->Get<Image>()->Sprite);
    Tap("ExchangeReward/Btn_Ok");

    Tap("CookieMarketPopup/Close");
    // The market was closed on its stalls; opened again, it must start on its quests and not on
    // the tab last used.
    OpenMarket();
    EXPECT_TRUE(Shows("Quests"));
    EXPECT_TRUE(Shows("Tabs/Quest/OnBtn"));
    EXPECT_FALSE(Shows("Stalls"));
}

TEST_F(MarketDialog, ACountFarBelowZeroLeavesTheMostThatAStallCanShow) {
    // Writes every index from 0 to 50, so that the third stall is among them without the test
    // knowing its index.
    for (int index = 0; index <= 50; ++index) {
        game_.Db().OnUpdateExchangeItemCount(1, index, std::numeric_limits<int>::min());
    }
    OpenMarket();
    Tap("Tabs/Exchange/OffBtn");
    // Five less the smallest int is 2147483653, which is more than an int holds. The number shown
    // must stop at 2147483647 and not wrap to a negative one.
    EXPECT_THAT(TextsOf("Stall[3]/Limit"), ElementsAre(HasSubstr("2147483647/5")));
}

}  // namespace
}  // namespace Quondel
