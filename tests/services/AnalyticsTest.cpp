/*
 * Checks what AnalyticsService and MobileAnalytics send by reading it back from the captured log,
 * where the local service writes a line for each event. A test switches the service on, makes its
 * calls and compares the lines that Sent returns, in order. Because Sent moves a mark through the
 * log, each call sees only what is new, and SwitchOn calls it once to drop the lines of the start
 * itself.
 */
#include <gmock/gmock.h>

#include "base/Text.h"
#include "services/ServiceClients.h"
#include "services/analytics/AnalyticsSDK.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/MobileAnalytics.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Quondel::PX::Analytics {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using enum FightPlayMode;

class AnalyticsTest : public testing::Test {
protected:
    static AnalyticsService& Service() { return *AnalyticsService::Instance(); }

    void SwitchOn() {
        ExtraLibrary::AnalyticsSDK::InitStartup();
        engine.Step(2);
        Sent();
    }

    /// What the local service has logged since the last call.
    std::vector<std::string> Sent() {
        constexpr std::string_view Prefix = "Analytics: ";
        // The exchange hands the old mark to substr and moves it to the end of the log in one
        // step. A line "Analytics: herolevel_1=7" comes back as "herolevel_1=7"; lines without the
        // prefix are skipped.
        const std::string news = log.All().substr(std::exchange(seen, log.All().size()));
        std::vector<std::string> sent;
        for (const std::string_view line : Split(news, '\n')) {
            if (line.starts_with(Prefix)) sent.emplace_back(line.substr(Prefix.size()));
        }
        return sent;
    }

    LogCapture log;
    TestEngine engine;
    std::size_t seen = 0;
};

TEST_F(AnalyticsTest, EventsAreDroppedUntilTheCheckHasPassed) {
    ExtraLibrary::AnalyticsSDK::InitStartup();
    Service().OnInitUserGameID("early");
    Service().WriteUserLevel(1, 6);
    EXPECT_THAT(Sent(), IsEmpty());
    engine.Step(2);
    EXPECT_THAT(log.All(), HasSubstr("OnTokenReceived"));
    Sent();

    // One level change makes three entries. In the stage event below, chapter 3 becomes part of
    // the name, padded to "03", and stage 5 is the value.
    Service().WriteUserLevel(1, 7);
    Service().WriteFightNormalClearStage(3, 5);
    EXPECT_THAT(Sent(), ElementsAre("level_up(level=7)", "PX_USER_LEVEL(main_level=7)", "herolevel_1=7",
                                    "PX_FIGHT_NORMAL(normal_chapter_03=5)"));
}

TEST_F(AnalyticsTest, AFailedCheckLeavesEverythingOff) {
    struct Incomplete : LocalAnalytics {
        void CheckDependencies(Delegate<void(std::string_view)> answer) override { answer("too old"); }
    };
    // Has to be in place before SwitchOn, which starts the check that this service fails.
    ServiceClients::Current().Analytics = std::make_unique<Incomplete>();
    SwitchOn();
    Service().WriteUserLevel(1, 7);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(log.All(), Not(HasSubstr("OnTokenReceived")));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("too old")));
}

TEST_F(AnalyticsTest, PlaysAreSentInBatchesAndLastAtQuit) {
    SwitchOn();
    // Two normal fights and one boss fight are reported. The defence fight sends nothing, and the
    // two values that are no mode are ignored.
    for (const FightPlayMode mode : {FightNormal, FightBoss, FightNormal, FightDefence, NumValues, FightPlayMode{-1}}) {
        Service().OnUpdateFightPlayCount(mode, 1);
    }
    Service().WriteStatisticsConfirm();
    // The first confirm used up the counts, so a second one adds no lines.
    Service().WriteStatisticsConfirm();
    EXPECT_THAT(Sent(), ElementsAre("PX_FIGHT_NORMAL(normal_fight_cnt=2)", "PX_FIGHT_BOSS(boss_fight_cnt=1)"));

    Service().OnUpdateFightPlayCount(FightChallenge, 1);
    engine->Quit();
    // Counted after Quit, so it is not sent; only the challenge fight from before gets out.
    Service().OnUpdateFightPlayCount(FightNormal, 1);
    Service().WriteStatisticsConfirm();
    EXPECT_THAT(Sent(), ElementsAre("PX_FIGHT_CHALLENGE(challenge_fight_cnt=1)"));
}

TEST_F(AnalyticsTest, ABagSendsItsIntegersFirstAndNothingWhenEmpty) {
    SwitchOn();
    AnalyticsParameter bag;
    // A zero leaves no entry, so the bag still counts as empty and its event is not sent.
    bag.OnUpdate("nothing", 0);
    ExtraLibrary::MobileAnalytics::WriteEvent("empty", bag);
    bag.OnUpdateFromDouble("time", 1.5);
    bag.OnUpdate("kills", 2);
    // Updates of one key add up: 2 + 3 gives kills=5, which is written before the time although
    // the time was set first.
    bag.OnUpdate("kills", 3);
    ExtraLibrary::MobileAnalytics::WriteEvent("fight", bag);
    EXPECT_THAT(Sent(), ElementsAre("fight(kills=5, time=1.5)"));
}

}  // namespace
}  // namespace Quondel::PX::Analytics
