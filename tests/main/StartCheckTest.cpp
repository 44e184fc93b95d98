/*
 * Runs the title under a StartCheck and compares the failure text it leaves, which is empty when
 * the start passed. Each test prepares its content before CheckedStart, since the check begins
 * there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Ref.h"
#include "engine/EngineTime.h"
#include "engine/scene/Scenes.h"
#include "main/StartCheck.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

namespace Quondel {
namespace {

using testing::HasSubstr;

/// Starts the title under a check, and steps until the game is asked to quit or the check's time is well past.
std::string CheckedStart(TestGame& game) {
    const StartCheck check(*game);
    Scenes::Load("StartScene");
    // Counts 60 steps to a second and goes two seconds past the limit: with a limit of 30 that is
    // at most 32 * 60 = 1920 steps, so a check that doesn't quit can't hang the test.
    for (int frame = 0; frame < (StartCheck::TimeLimit + 2) * 60 && !game->IsQuitRequested(); ++frame) game.Step();
    EXPECT_TRUE(game->IsQuitRequested()) << "the check should always end the game";
    return check.Failure();
}

TEST(StartCheck, PassesOnceTheTitleOffersANewGame) {
    TestGame game;
    EXPECT_EQ(CheckedStart(game), "");
    EXPECT_LT(EngineTime::UnscaledNow(), 5) << "it should quit as soon as the offer is drawn";
}

TEST(StartCheck, FailsWhenAPictureIsBroken) {
    LogCapture log;
    TestGame game;
    game.AddContent("Art/Logo.svg", "<svg width=\"8\" height=\"8\"><blink/></svg>");
    EXPECT_THAT(CheckedStart(game), HasSubstr("logged"));
    EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("Art/Logo")));
}

TEST(StartCheck, FailsWhenTheTitleRefusesTheWorkbook) {
    TestGame game;
    const std::string workbook =
        ReadFile(Require(Resources::Find("data/gameconfig", TextResource::Extensions)).OnDisk).value();
    // A blank at the end leaves the JSON's meaning as it was, yet the title has to refuse the
    // changed file.
    game.AddContent("data/gameconfig.json", workbook + " ");
    EXPECT_THAT(CheckedStart(game), HasSubstr("did not offer to play within 30 seconds"));
}

}  // namespace
}  // namespace Quondel
