/*
 * Moves a test game's clock about and checks what the game makes of it: refills, daily and weekly
 * resets, seasons, idle rewards, and clocks that run ahead or are set back. The fixture holds one
 * player; SetClock moves the time while the game runs, Relaunch moves it across a restart, and the
 * two often have to agree. Tests write state through Db(), then read it back through Logic() or
 * Amount(). Expected numbers mostly come from the loaded workbook, so they follow its settings.
 * The clock itself sits in the TimeManager singleton, which the game and the tests share. Web
 * replies and boss end times are checked without a game.
 */
#include <array>

#include <gmock/gmock.h>

#include "base/FunctionRef.h"
#include "config/workbook/GameConfigLoader.h"
#include "playerdata/time/TimeManager.h"
#include "playerdata/time/TimerLogic.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"

namespace Quondel {
namespace {

using enum PossessionType;

constexpr int DailyEvent = 1;
constexpr int WeeklyEvent = 2;

class GameTime : public testing::Test {
protected:
    // The count may be a fraction, which lets a test stop between two refills. With an interval of
    // 30 minutes, 2.5 gives 75 minutes.
    static TimeSpan CandyIntervals(double count) {
        return TimeSpan::FromMinutes(Workbook().AppConfig().CandyChargeInterval * count);
    }

    // The event must exist for the player, as the pointer is used unchecked. Y is the count
    // reached so far, such as 9 after nine kills.
    int Progress(int event, EventQuestCondition condition) {
        return game_.Logic().GetUserGaugeEventInfo(event)->GetQuestStatus(condition).Y;
    }

    // Makes a single jump rather than many small ticks, so a timer that has missed several
    // intervals sees only one late tick.
    void Wait(TimeSpan span) { game_.SetClock(game_.Now() + span); }

    // Relies on the answer arriving before the call returns: the callback writes to a local, which
    // is read straight after. If no answer comes, the result is false, the same as a refusal.
    bool ClaimAttendance() {
        bool isPaid = false;
        game_.Logic().OnExecuteGetAttendanceReward([&](bool ok, int, int, const auto&) { isPaid = ok; });
        return isPaid;
    }

    /// The clock a day back, on today again and on tomorrow, from a day whose gift is taken: only the last is a day
    /// that the game has not seen.
    struct ClockMove {
        const char* Name;
        DateTime Time;
        bool IsNewDay;
    };
    // "Today again" adds two hours, so `today` has to be earlier than 22:00 or that move would
    // itself land on a new day.
    static std::array<ClockMove, 3> BackAndRightAgain(DateTime today) {
        return {{{"a day back", today.AddDays(-1), false},
                 {"today again", today.AddHours(2), false},
                 {"tomorrow", today.AddDays(1), true}}};
    }

    /// Moves the clock by `move` and checks that the day's limits and its attendance gift come again only on a new day.
    void ExpectADayBegunOnlyWhenNew(const ClockMove& move, FunctionRef<void(DateTime)> moveClock) {
        SCOPED_TRACE(move.Name);
        // Emptied first, so that tickets found after the move can only have come from a day that
        // began.
        game_.SetAmount(SweepTicket, 0);
        moveClock(move.Time);
        EXPECT_EQ(game_.Amount(SweepTicket), move.IsNewDay ? Workbook().AppConfig().SweepTicketMaxAmount : 0);
        // The claim also takes the new day's gift, which leaves the state the next move starts
        // from. The gift of the first day must be taken before the first call.
        EXPECT_EQ(ClaimAttendance(), move.IsNewDay);
    }

    // Declared before the game, so it is constructed first and destroyed last, and is there for
    // whatever the game logs while starting or closing.
    LogCapture log_;
    TestPlayer game_;
};

// Dates are compared, not spans of 24 hours: 23:59 on the 27th is only some 18 hours before the
// clock's 18:00 and has passed, while 0:00 on the 28th has not. 28 November shares its day number
// with the clock's date, so the month has to count too.
TEST_F(GameTime, OnlyAnEarlierCalendarDayHasPassed) {
    game_.SetClock(DateTime(2027, 12, 28, 18, 0));
    const std::pair<DateTime, bool> cases[] = {
        {DateTime::MinValue(), true},    {DateTime(2027, 12, 27, 23, 59), true}, {DateTime(2027, 11, 28), true},
        {DateTime(2027, 12, 28), false}, {DateTime(2027, 12, 29), false},        {DateTime(2028, 1, 2), false},
    };
    for (const auto& [time, passed] : cases) EXPECT_EQ(TimeManager::IsOneDayPasses(time), passed) << time.ToString();
    // From 18:00 to midnight is 6 hours; the tolerance is 3.6 seconds.
    EXPECT_NEAR(TimeManager::FindReamin24h().TotalHours(), 6, 0.001);
}

TEST_F(GameTime, TheWebTimeCorrectsAClockThatIsAMinuteOut) {
    TimeManager& time = TimeManager::Instance();
    std::vector<bool> answers;
    const auto sync = [&] { time.OnExecuteTrySyncServerTime([&](bool ok) { answers.push_back(ok); }); };
    Platform::Current().IsNetworkReachable = false;
    sync();
    Platform::Current().IsNetworkReachable = true;
    sync();
    game_.Step(3);
    // Nothing steps the game after this call, so its answer has to come within the call itself.
    sync();
    EXPECT_THAT(answers, testing::ElementsAre(false, true, true));

    // The threshold is one minute: 59 seconds out is left alone, 60 seconds is corrected.
    // game_.Now() stays on the uncorrected clock, which is why the corrected time reads as 60
    // seconds behind it.
    time.ApplyServerTime(game_.Now().AddSeconds(59));
    EXPECT_EQ(TimeManager::Now(), game_.Now());
    time.ApplyServerTime(game_.Now().AddSeconds(-60));
    // The correction has to outlast Clear, and the config's clock has to show it as well.
    time.Clear();
    EXPECT_EQ(TimeManager::Now(), game_.Now().AddSeconds(-60));
    EXPECT_EQ(ConfigContext::Current().Now(), TimeManager::Now());
}

// Of the dates tried, 31 December 2099 is still accepted and the very next day is refused; at the
// other end 2019 is too early. A refusal leaves the clock and the sync flag as they were and logs
// one warning.
TEST_F(GameTime, AWebTimeOutsideReasonIsRefusedAndSaidSoOnce) {
    TimeManager& time = TimeManager::Instance();
    for (const DateTime webTime :
         {DateTime(9999, 12, 31), DateTime(2100, 1, 1), DateTime(1, 1, 1), DateTime(2019, 12, 31)}) {
        SCOPED_TRACE(webTime.ToString());
        EXPECT_FALSE(time.ApplyServerTime(webTime));
        EXPECT_EQ(TimeManager::Now(), game_.Now());
        EXPECT_FALSE(time.IsSyncTimeFromServer());
        EXPECT_THAT(log_.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("is refused")));
    }
    EXPECT_TRUE(time.ApplyServerTime(DateTime(2099, 12, 31)));
    EXPECT_EQ(TimeManager::Now().Date(), DateTime(2099, 12, 31));
}

// A reply that parses but lacks the field gives no time and logs nothing. JSON that is cut off
// also gives no time, but logs one error.
TEST(WebTime, IsReadFromTheReplyAndABrokenOneSaysWhatItWas) {
    LogCapture log;
    EXPECT_EQ(TimeManager::ReadWebTime(R"({"CurrentUTC": "2027-03-02 09:00"})"), DateTime(2027, 3, 2, 9, 0));
    EXPECT_EQ(TimeManager::ReadWebTime(R"({"Time": "2027-03-02 09:00"})"), std::nullopt);
    EXPECT_EQ(TimeManager::ReadWebTime(""), std::nullopt);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(TimeManager::ReadWebTime(R"({"CurrentUTC": )"), std::nullopt);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("web time page")));
}

TEST_F(GameTime, ATimerThatStopsItselfDoesNotDisturbTheOthers) {
    std::string fired;
    auto once = std::make_shared<TimerLogic>(TimeSpan::FromSeconds(10));
    const auto steady = std::make_shared<TimerLogic>(TimeSpan::FromSeconds(10));
    once->Listener.Add([&] {
        // The exchange empties `once` before the timer stops, while the temporary keeps the object
        // alive until the end of this statement. The timer is thus stopped and let go by the test
        // in the middle of its own tick.
        std::exchange(once, nullptr)->StopLogic();
        fired += "o";
    });
    steady->Listener.Add([&] { fired += "s"; });
    once->StartupLogic(game_.Now());
    steady->StartupLogic(game_.Now());

    // At 25 seconds both timers fire once, although two intervals have gone by. The steady one
    // then counts its 10 seconds from that tick: at 34 it is silent, at 36 it fires. Counting from
    // its start would have made it due at 30.
    for (const int seconds : {25, 9, 2}) {
        Wait(TimeSpan::FromSeconds(seconds));
        fired += ".";
    }
    EXPECT_EQ(fired, "os..s.");
    EXPECT_EQ(TimeManager::Instance().TimerLogicCount(), 1);
}

TEST_F(GameTime, CandyRefillsWhilePlayingAndWhileAway) {
    const int full = Workbook().AppConfig().CandyChargeCount;
    const auto remaining = [&] { return game_.Logic().GetPossessionChargeLogic(Candy)->RemainInterval(); };
    EXPECT_EQ(game_.Amount(Candy), full);
    // A full stock has no refill running, so there is no remaining time to give.
    EXPECT_FALSE(remaining());

    game_.SetAmount(Candy, 0);
    Wait(CandyIntervals(2.5));
    EXPECT_EQ(game_.Amount(Candy), 1) << "a late tick pays once";

    // Away time pays each whole interval: 3.5 adds 3 to the 1 already there. The half left over is
    // dropped, or the 0.6 that follows would make 1.1 and pay at once.
    game_.Relaunch(CandyIntervals(3.5));
    EXPECT_EQ(game_.Amount(Candy), 4);
    game_.Relaunch(CandyIntervals(0.6));
    EXPECT_EQ(game_.Amount(Candy), 4);
    // The 0.6 spent away paid nothing but still counts: with this 0.5 it makes 1.1 intervals,
    // hence one more candy.
    Wait(CandyIntervals(0.5));
    EXPECT_EQ(game_.Amount(Candy), 5) << "the interval that was running goes on";

    game_.Relaunch(TimeSpan::FromDays(400));
    EXPECT_EQ(game_.Amount(Candy), full);
    EXPECT_FALSE(remaining());
}

TEST_F(GameTime, AWorkbookThatFailsToLoadRefillsCandyEveryHalfHourUpToTen) {
    // Has to come before the relaunch, since the workbook is read when the game starts. The JSON
    // is cut off on purpose.
    game_.AddContent(std::string(GameConfigLoader::GameConfigFilePath) + ".json", R"({"ConfigInfo": )");
    game_.Relaunch();
    // Stops the test here, because the half hour and the limit of ten below hold only without an
    // AppConfig. CandyIntervals cannot be used for the same reason, so the waits are in plain
    // minutes.
    ASSERT_FALSE(Workbook().HasAppConfig());

    game_.SetAmount(Candy, 8);
    Wait(TimeSpan::FromMinutes(29));
    EXPECT_EQ(game_.Amount(Candy), 8);
    Wait(TimeSpan::FromMinutes(1));
    EXPECT_EQ(game_.Amount(Candy), 9);
    // Two more half hours would bring 9 to 11; the limit holds it at 10.
    for (int more = 0; more < 2; ++more) Wait(TimeSpan::FromMinutes(30));
    EXPECT_EQ(game_.Amount(Candy), 10);
    EXPECT_THAT(log_.TakeErrors(), testing::ElementsAre(testing::HasSubstr("data/gameconfig")));
}

TEST_F(GameTime, ANewDayResetsTheDailyCounters) {
    // Over an ordinary midnight, the turn of the year, and exactly one month; while playing, and while closed.
    const std::tuple<DateTime, DateTime, bool> cases[] = {
        {DateTime(2027, 3, 2, 23, 58), DateTime(2027, 3, 3), false},
        {DateTime(2027, 12, 31, 23, 58), DateTime(2028, 1, 1), false},
        {DateTime(2028, 2, 5), DateTime(2028, 3, 5), false},
        {DateTime(2028, 12, 31, 23, 58), DateTime(2029, 1, 1), true},
    };
    // The cases run forward in time, as a day earlier than one already seen would not begin. From
    // 5 February to 5 March the day number is the same, so a check of that number alone would miss
    // the change.
    for (const auto& [before, after, isClosed] : cases) {
        SCOPED_TRACE(after.ToString());
        game_.SetClock(before);
        game_.SetAmount(SweepTicket, 0);
        game_.Db().OnUpdateBossModeDayPlay(false);
        game_.Db().OnUpdateFightDefencePlayCount(-1);
        game_.Db().OnUpdateChallengeMode({.ChapterNumber = 1,
                                          .AccumulateKillMonster = 9,
                                          .IsClearStage = true,
                                          .Part = FightResultInfo::Challenge{.PartNumber = 1}});
        game_.Db().OnApplyUserEventGaugeStatus(EventQuestCondition::KillMonster, 9);
        // A minute's restart within the same day shows that the counters survive saving and
        // loading, so the resets below are due to the new day.
        game_.Relaunch(TimeSpan::FromMinutes(1));
        EXPECT_EQ(game_.Amount(SweepTicket), 0);
        EXPECT_EQ(Progress(DailyEvent, EventQuestCondition::KillMonster), 9);

        isClosed ? game_.Relaunch(after - game_.Now()) : game_.SetClock(after);
        NetClientLogic& logic = game_.Logic();
        EXPECT_EQ(game_.Amount(SweepTicket), Workbook().AppConfig().SweepTicketMaxAmount);
        EXPECT_EQ(logic.BossModeInfo()->TodayPlay, 0);
        EXPECT_EQ(logic.DefenceModeInfo()->RemainPlayCount, Workbook().DefenceModeConfigs().BaseConfig->DailyPlayCount);
        EXPECT_EQ(logic.GetUserChallengeModePartInfo(1)->RemainPlayCount,
                  Workbook().StageConfigsDirector().GetPartConfig(1)->DailyPlayCount);
        EXPECT_EQ(logic.GetUserGhostCaptureRewardInfo()->CaptureCount, 0);
        EXPECT_EQ(Progress(DailyEvent, EventQuestCondition::KillMonster), 0);
        // The counters are cleared first and the login of the new day is counted after, which
        // leaves 1 and not 0.
        EXPECT_EQ(Progress(DailyEvent, EventQuestCondition::DailyLogin), 1);
    }
}

TEST_F(GameTime, AWeeklyEventLastsItsWeekAndThenRunsFromMondays) {
    // Day of March 2027, the day its week began, and the logins counted. The player starts on Tuesday the 2nd.
    const std::array<int, 3> days[] = {{2, 2, 1},  {3, 2, 2},   {8, 2, 3},  {9, 8, 1},
                                       {14, 8, 2}, {15, 15, 1}, {28, 22, 1}};
    // The first week lasts seven days from the player's start, so Monday the 8th still belongs to
    // it; on the 9th the event has moved to the week of the 8th. Logins count days on which the
    // game saw the clock, not days gone by: the 28th has 1, though its week began on the 22nd.
    for (const auto& [day, weekStart, logins] : days) {
        game_.SetClock(DateTime(2027, 3, day, 12, 0));
        EXPECT_EQ(game_.Logic().GetUserGaugeEventInfo(WeeklyEvent)->EventStartTime, DateTime(2027, 3, weekStart))
            << day;
        EXPECT_EQ(Progress(WeeklyEvent, EventQuestCondition::DailyLogin), logins) << day;
    }
}

TEST_F(GameTime, ANewSeasonClearsTheDefenceMissionsOnce) {
    // Held across the clock moves below, so a new season has to change this same object rather
    // than put another in its place.
    const auto defence = game_.Logic().DefenceModeInfo();
    const int season = defence->SeasonNum;
    const DateTime end = defence->VersionEndDate;
    game_.Db().OnUpdateFightDefence({.ChapterNumber = 1, .StageNumber = 7, .AccumulateKillMonster = 60});

    game_.SetClock(end.AddMinutes(-1));
    EXPECT_EQ(defence->GetMissionProgress(1), 60);
    EXPECT_TRUE(game_.Db().OnUpdateDefenceMissionRewardInfo(1, 1));
    EXPECT_FALSE(game_.Db().OnUpdateDefenceMissionRewardInfo(1, 1));

    // The end time itself already belongs to the new season; a minute earlier the missions still
    // stood. Progress and claimed rewards are cleared, but the stage reached is kept.
    game_.SetClock(end);
    EXPECT_EQ(defence->SeasonNum, season + 1);
    EXPECT_EQ(defence->GetMissionProgress(1), 0);
    EXPECT_EQ(defence->GetMissionRewardInfo(1), 0);
    EXPECT_EQ(defence->StageNumber, 7);
}

TEST_F(GameTime, AClockSetBackGivesAndTakesNothing) {
    game_.SetAmount(Candy, 2);
    game_.SetAmount(SweepTicket, 0);
    game_.Db().OnUpdateFightDefence({.ChapterNumber = 1, .AccumulateKillMonster = 60});
    game_.Db().OnApplyUserEventGaugeStatus(EventQuestCondition::KillMonster, 9);

    // Goes back over a month and a year, then a further 40 days across a restart, so both the
    // running game and a fresh start meet saved times that lie in the future.
    game_.SetClock(DateTime(2026, 12, 31));
    game_.Relaunch(TimeSpan::FromDays(-40));
    game_.Step(2);
    EXPECT_EQ(game_.Amount(Candy), 2);
    EXPECT_EQ(game_.Amount(SweepTicket), 0);
    EXPECT_EQ(game_.Logic().GetIdleRewardStatus()->CurrentRewardCount(), 0);
    EXPECT_EQ(game_.Logic().DefenceModeInfo()->GetMissionProgress(1), 60);
    EXPECT_EQ(Progress(DailyEvent, EventQuestCondition::KillMonster), 9);
    EXPECT_EQ(Progress(WeeklyEvent, EventQuestCondition::DailyLogin), 1);
}

TEST_F(GameTime, AClockSetBackADayAndForwardAgainStartsNoDay) {
    game_.SetAmount(SweepTicket, 0);
    game_.Db().OnUpdateBossModeDayPlay(false);
    game_.Db().OnUpdateGhostCaptureRewardGaugeInfo(3);
    const DateTime today = game_.Now();

    game_.SetClock(today.AddDays(-1));
    // A capture made while the clock is a day back adds to the same count, so 3 becomes 4 and is
    // not started over.
    game_.Db().OnUpdateGhostCaptureRewardGaugeInfo(1);
    game_.SetClock(today.AddHours(2));
    game_.Relaunch(TimeSpan::FromMinutes(1));
    EXPECT_EQ(game_.Amount(SweepTicket), 0);
    EXPECT_EQ(game_.Logic().BossModeInfo()->TodayPlay, 1);
    EXPECT_EQ(game_.Logic().GetUserGhostCaptureRewardInfo()->CaptureCount, 4);

    game_.SetClock(today.AddDays(1));
    EXPECT_EQ(game_.Amount(SweepTicket), Workbook().AppConfig().SweepTicketMaxAmount);
    EXPECT_EQ(game_.Logic().GetUserGhostCaptureRewardInfo()->CaptureCount, 0);
}

TEST_F(GameTime, AClockSetBackAndRightAgainAcrossStartsBeginsOnlyTheDaysThatCome) {
    // The gift of today must be gone, or the claims expected to fail would succeed.
    ASSERT_TRUE(ClaimAttendance());
    // Each a start of the game at that time.
    for (const ClockMove& move : BackAndRightAgain(game_.Now())) {
        // Relaunch takes a span, so each target is turned into its distance from the clock at that
        // moment. The targets themselves are all reckoned from the first day, as the loop's range
        // is evaluated once.
        ExpectADayBegunOnlyWhenNew(move, [&](DateTime time) { game_.Relaunch(time - game_.Now()); });
    }
}

TEST_F(GameTime, AClockSetBackADayAndRightAgainPaysOnlyTheTimeReallyAway) {
    // A copy, because a relaunch loads the workbook again.
    const LobbyIdleRewardInfoConfig settings = *Workbook().FightModeConfigsManagement().LobbyIdleRewardInfo;
    const TimeSpan away = TimeSpan::FromSeconds(settings.DropInterval * 2.5);
    game_.Relaunch(TimeSpan::FromDays(-1));
    game_.SetAmount(Gold, 10);  // played while the clock is behind
    // Only the 2.5 intervals past the original time count, and they pay 2. Reckoned from the save
    // made a day back, the whole day would be paid as well.
    game_.Relaunch(TimeSpan::FromDays(1) + away);
    EXPECT_EQ(game_.Logic().GetIdleRewardStatus()->CurrentRewardCount(), 2);
}

TEST_F(GameTime, AStartWithTheClockUpToTwoDaysAheadHoldsItsDaysBackAndOneFurtherAheadIsForgotten) {
    const LobbyIdleRewardInfoConfig settings = *Workbook().FightModeConfigsManagement().LobbyIdleRewardInfo;
    // How far ahead the clock was at one start, and whether the next day on the right clock is still held back.
    const std::pair<double, bool> cases[] = {{1, true}, {2, true}, {3, false}, {31, false}};
    for (const auto& [daysAhead, isHeldBack] : cases) {
        SCOPED_TRACE(daysAhead);
        const TimeSpan ahead = TimeSpan::FromDays(daysAhead);
        // With the clock one day ahead on the 2nd, the 3rd is seen and its gift taken. Back on the
        // 2nd, the next day to begin is the 4th, hence daysAhead + 1, and the real 3rd brings
        // nothing.
        game_.Relaunch(ahead);
        ASSERT_TRUE(ClaimAttendance());
        game_.Relaunch(-ahead);
        game_.SetAmount(SweepTicket, 0);
        // Takes whatever has piled up, so the count read a day later starts from zero.
        game_.Logic().TryGetUserIdleReward(nullptr);
        EXPECT_EQ(game_.Logic().NextDayWhileClockIsBehind(),
                  isHeldBack ? std::optional(game_.Now().Date().AddDays(daysAhead + 1)) : std::nullopt);

        game_.Relaunch(TimeSpan::FromDays(1));
        EXPECT_EQ(game_.Amount(SweepTicket), isHeldBack ? 0 : Workbook().AppConfig().SweepTicketMaxAmount);
        EXPECT_EQ(ClaimAttendance(), !isHeldBack);
        EXPECT_EQ(game_.Logic().GetIdleRewardStatus()->CurrentRewardCount(), isHeldBack ? 0 : settings.MaxRewardsCount);
        // Moves past each day this case has seen, at most 31 ahead, so that nothing is held back
        // in the next case.
        game_.Relaunch(TimeSpan::FromDays(40));
    }
}

TEST_F(GameTime, WithinOneRunOnlyADayLaterThanAnySeenBeginsADay) {
    std::vector<DateTime> daysBegun;
    // Listens to the event itself: three moves of the clock may raise it only once, for tomorrow.
    TimeManager::Instance().OnChangeUpdateDateDay.Add([&](DateTime now) { daysBegun.push_back(now.Date()); });
    ASSERT_TRUE(ClaimAttendance());
    const DateTime today = game_.Now();
    // Each a move of the clock while the game runs.
    for (const ClockMove& move : BackAndRightAgain(today)) {
        ExpectADayBegunOnlyWhenNew(move, [&](DateTime time) { game_.SetClock(time); });
    }
    EXPECT_THAT(daysBegun, testing::ElementsAre(today.AddDays(1).Date()));
}

TEST_F(GameTime, AStartWithTheClockFarAheadHoldsNothingBackOnceTheClockIsRight) {
    const TimeSpan ahead = TimeSpan::FromDays(365.0 * 70);
    game_.Relaunch(ahead);
    EXPECT_TRUE(ClaimAttendance());
    // Claimed while the clock is far ahead, so the next refresh is stored decades away. Back on
    // the right time it must be no further off than the reward's own limit, given in hours.
    game_.Logic().OnExecuteGetDailyRewards(1, nullptr);

    game_.Relaunch(-ahead);
    const TimeSpan window = TimeSpan::FromHours(Workbook().FindDailyAdsRewardConfig(1)->LimitTime);
    EXPECT_LE(game_.Logic().GetUserDailyAdsRewardsInfo(1)->RefreshTime - game_.Now(), window)
        << "the shop counts down to the next free gift";
    game_.SetClock(game_.Now().AddDays(1));
    EXPECT_TRUE(ClaimAttendance());
    game_.Db().OnApplyUserEventGaugeStatus(EventQuestCondition::KillMonster, 9);
    EXPECT_EQ(Progress(DailyEvent, EventQuestCondition::KillMonster), 9);
    // The weekly event has to start over on the right clock: one login on the return and one on
    // the next day.
    EXPECT_EQ(Progress(WeeklyEvent, EventQuestCondition::DailyLogin), 2);
}

TEST_F(GameTime, CandyRefillsAgainOnceAClockThatRanAheadIsBack) {
    const TimeSpan ahead = TimeSpan::FromDays(30);
    // The refill starts while the clock is a month ahead, and the right time is back: on the next launch, or at once.
    for (const bool isRelaunched : {true, false}) {
        SCOPED_TRACE(isRelaunched);
        game_.SetClock(game_.Now() + ahead);
        game_.SetAmount(Candy, 0);
        // The refill began at a time now a month in the future. It has to be reckoned from the
        // right time again, or the 1.2 intervals waited below would pay nothing.
        isRelaunched ? game_.Relaunch(-ahead) : game_.SetClock(game_.Now() - ahead);
        Wait(CandyIntervals(1.2));
        EXPECT_EQ(game_.Amount(Candy), 1);
    }
}

TEST_F(GameTime, IdleRewardsPileUpByWholeIntervalsToTheirLimits) {
    const LobbyIdleRewardInfoConfig settings = *Workbook().FightModeConfigsManagement().LobbyIdleRewardInfo;
    // Nothing is collected between calls, so the pile carries over, but a part interval does not:
    // 0.8 gives 0, and the 3.8 after it gives 3, where 4.6 in one go would give 4.
    const auto pileAfter = [&](double intervals) {
        game_.Relaunch(TimeSpan::FromSeconds(settings.DropInterval * intervals));
        return game_.Logic().GetIdleRewardStatus()->CurrentRewardCount();
    };
    EXPECT_EQ(pileAfter(0.8), 0);
    EXPECT_EQ(pileAfter(3.8), 3);
    EXPECT_EQ(pileAfter(1e6), settings.MaxRewardsCount);
    for (const auto& [group, count] : game_.Logic().GetIdleRewardStatus()->GroupCount) {
        // Groups are numbered from 1 and the limits are indexed from 0. Each group keeps to its
        // own limit besides the one on the whole pile.
        EXPECT_LE(count, settings.DropLimit.at(group - 1));
    }
}

// Only the weekday of the rotation's start matters, not its date. With a Monday rotation,
// Wednesday 29 December runs to Sunday 2 January at 23:59; an attempt begun on the Monday gets the
// full week, and one begun that Sunday at 20:00 ends the same evening.
TEST(BossAttempt, EndsOnTheEveOfTheRotationsWeekday) {
    const DateTime monday(2026, 1, 5);
    const DateTime friday(2026, 1, 9);
    const std::array<DateTime, 3> cases[] = {
        {DateTime(2027, 12, 29, 10, 0), monday, DateTime(2028, 1, 2, 23, 59)},
        {DateTime(2027, 12, 27), monday, DateTime(2028, 1, 2, 23, 59)},
        {DateTime(2028, 1, 2, 20, 0), monday, DateTime(2028, 1, 2, 23, 59)},
        {DateTime(2027, 12, 29), friday, DateTime(2027, 12, 30, 23, 59)},
    };
    for (const auto& [now, rotationStart, end] : cases) {
        UserBossModeInfo boss;
        boss.OnStart(1, 1, 100, now, rotationStart);
        EXPECT_EQ(boss.EndTime, end) << now.ToString();
    }
}

}  // namespace
}  // namespace Quondel
