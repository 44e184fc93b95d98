/*
 * Starts a timed buff through the game logic, moves its end and the game clock, and reads the
 * remaining time from the open dialog.
 */
#include "fight/modes/dialogs/FightInstantBuffPopupDialog.h"
#include "playerdata/records/ItemRecords.h"
#include "support/TestScene.h"

namespace Quondel {
namespace {

using testing::ElementsAre;

struct InstantBuffDialog : TestScene {
    UserFightInstantBuffInfo& StartAdsBuff() {
        bool started = false;
        game_.Logic().OnExecuteActivateFightInstantBuffs([&](bool ok) { started = ok; });
        game_.Run(1);
        EXPECT_TRUE(started);
        // The live record is returned writable, so a test can set the end time directly.
        return const_cast<UserFightInstantBuffInfo&>(*game_.Logic().GetUserFightInstantBuffInfo(1));
    }
};

TEST_F(InstantBuffDialog, TheTimeLeftCountsWholeMinutesAndEndsInADash) {
    UserFightInstantBuffInfo& buff = StartAdsBuff();
    if (Shows("OkMessageBox")) player_.Tap("OkMessageBox/ok");
    // Minutes are not turned into hours, so an hour and a half reads as 90.
    buff.Time = game_.Now() + TimeSpan::FromMinutes(90) + TimeSpan::FromSeconds(5.5);
    FightInstantBuffPopupDialog::OpenPopup();
    game_.Run(0.6f);
    EXPECT_THAT(TextsOf("Ads/InBase/TimeMentBase/Time"), ElementsAre("90 min 5 s left"));
    EXPECT_THAT(TextsOf("Paid/InBase/TimeMentBase/Time"), ElementsAre("-"));

    game_.SetClock(buff.Time);
    // The dialog renews its text only at intervals, so one whole interval has to pass after the
    // clock jumps to the end.
    game_.Run(FightInstantBuffPopupDialog::RefreshSeconds + 0.1f);
    EXPECT_THAT(TextsOf("Ads/InBase/TimeMentBase/Time"), ElementsAre("-"));
}

}  // namespace
}  // namespace Quondel
