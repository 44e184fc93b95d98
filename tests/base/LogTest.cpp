/*
 * Captures the log to check how Guard reports a failure and how a Hold delays warnings. Guard
 * turns an exception into one error line and returns false. Taking captured lines also removes
 * them, so each check sees only what was logged since the last.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "support/LogCapture.h"

namespace Quondel {
namespace {

TEST(Log, AFailureIsOneLineThatSaysWhatFailedWhereAndWhatItCameFrom) {
    LogCapture log;
    Log::Guard("reading the stage", [] { throw std::runtime_error("no such file"); });
    Log::Guard(
        "the sweep", [] { throw std::runtime_error("plain"); }, Log::Inner::Named);
    Log::Guard(
        "the sweep",
        [] {
            try {
                throw std::out_of_range("monster 7");
            } catch (...) {
                // This must run inside the catch block, because it attaches the exception being
                // handled as the inner one.
                std::throw_with_nested(std::runtime_error("the wave"));
            }
        },
        Log::Inner::Named);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("msg=[no such file], trace=[reading the stage]",
                                                       "msg=[plain], trace=[the sweep] inner= []",
                                                       "msg=[the wave], trace=[the sweep] inner= [monster 7]"));
}

TEST(Log, AHoldLogsWhatItKeptWhenItEndsUnlessItWasDroppedEvenWhenTheWorkFails) {
    LogCapture log;
    {
        Log::Hold hold;
        hold.Keep([] { Log::Warning("first try"); });
        hold.Drop();
        // The exception leaves Keep before Guard logs it, so the error appears at once while the
        // warning stays held until the scope ends.
        EXPECT_FALSE(Log::Guard("the second try", [&] {
            hold.Keep([] {
                Log::Warning("second try");
                throw std::runtime_error("broken");
            });
        }));
        Log::Warning("beside it");
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("msg=[broken], trace=[the second try]"));
        EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre("beside it"));
    }
    // "first try" was dropped and "beside it" was already taken, which leaves only the second
    // warning.
    EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre("second try"));
}

}  // namespace
}  // namespace Quondel
