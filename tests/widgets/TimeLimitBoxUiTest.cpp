/*
 * Checks that a box with a start time stays hidden before it and appears afterwards.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TestPlayer.h"

namespace Quondel {
namespace {

TEST(TimeLimitBoxUi, ComesBackFromHidingWhenItsTimeHasCome) {
    LogCapture log;
    TestPlayer game;
    const Ref<Node> box = game.Build(R"(<Node><TimeLimitBoxUi LimitStartTimeString="2027-03-02 10:00"/></Node>)");
    EXPECT_FALSE(box->IsActive());

    // Exactly the start time, so reaching the limit is already enough.
    game.SetClock(DateTime(2027, 3, 2, 10, 0));
    game.Run(1);
    EXPECT_TRUE(box->IsActive());
}

}  // namespace
}  // namespace Quondel
