/*
 * Opens the defence mode's entry, mission, pass and ranking dialogs and compares what they show
 * with the player's defence record. A test writes straight into that record, lets the game run,
 * and then reads texts and badges. A change made while a dialog is open shows at its next refresh,
 * which comes every three seconds, hence the runs of 3.1 seconds. Loading a scene is replaced by
 * noting its name, so a start can be checked without leaving the lobby.
 */
#include "lobby/dialogs/defence/FightDefenceLeaderBoardPopupDialog.h"
#include "lobby/dialogs/defence/FightDefenceModeMainPopupDialog.h"
#include "lobby/dialogs/defence/FightDefenceModeMissionPopupDialog.h"
#include "playerdata/records/Workbook.h"
#include "support/TestScene.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct DefenceDialogs : TestScene {
    DefenceDialogs() {
        PX::SceneLogic::Hooks().LoadLevel = [this](Ref<PX::SceneLogic>, const std::string& scene) {
            loaded.push_back(scene);
        };
        // As the title scene leaves it.
        game_.Logic().OnFireCheckVersionConfig(VersionChecksum());
    }

    UserFightDefenceModeInfo& Record() { return const_cast<PlayerGameDbSet&>(game_.Db().Dbset()).FightDefenceInfo; }
    void Settle() { game_.Run(0.6f); }
    static std::string TextAt(std::string_view path) { return Sight::Find(path).at(0)->Get<Text>()->Value; }

    /// How often the dialog redraws in that many seconds, while the record changes what `shown` reads every frame.
    int Redraws(float seconds, FunctionRef<std::string()> shown, FunctionRef<void()> change) {
        // Since the record changes before each frame, a redraw yields a new text, and a frame
        // without one leaves the old text standing. Two redraws within one frame count once. At 60
        // steps a second, 15 seconds are 900 frames.
        int redraws = 0;
        std::string last = shown();
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            change();
            game_.Step();
            if (const std::string now = shown(); now != last) {
                ++redraws;
                last = now;
            }
        }
        return redraws;
    }

    std::vector<std::string> loaded;
};

TEST_F(DefenceDialogs, TheEntryShowsTheBestWaveAndThePlaysAndSpendsOneToStart) {
    Record().StageNumber = 7;
    // False beforehand, so that a true value proves the callback ran; the test of the closed
    // service starts from true for the same reason.
    bool opened = false;
    FightDefenceModeMainPopupDialog::TryOpenPopup([&](bool ok) { opened = ok; });
    Settle();
    ASSERT_TRUE(opened);
    EXPECT_EQ(TextAt("Best"), "WAVE 007");
    EXPECT_EQ(TextAt("PlayCount"), "3/3");
    EXPECT_FALSE(Shows("MissionNew"));

    // A mission done while the dialog is open raises its badge.
    Record().MissionProgress[1] = 50;
    game_.Run(3.1f);
    EXPECT_TRUE(Shows("MissionNew"));

    Tap("Start");
    EXPECT_THAT(loaded, ElementsAre("FightDefenceScene"));
    EXPECT_EQ(game_.Logic().DefenceModeInfo()->RemainPlayCount, 2);
}

TEST_F(DefenceDialogs, WithoutPlaysTheStartIsGreyAndPaysNothing) {
    Record().RemainPlayCount = 0;
    FightDefenceModeMainPopupDialog::TryOpenPopup();
    Settle();
    EXPECT_EQ(TextAt("PlayCount"), "0/3");
    player_.Tap("Start");
    Settle();
    EXPECT_TRUE(loaded.empty());
}

TEST_F(DefenceDialogs, TheEntryStaysShutForAServiceDown) {
    VersionChecksum version;
    version.DefenceModeAvailable = false;
    game_.Logic().OnFireCheckVersionConfig(version);
    bool opened = true;
    FightDefenceModeMainPopupDialog::TryOpenPopup([&](bool ok) { opened = ok; });
    Settle();
    EXPECT_FALSE(opened);
    EXPECT_FALSE(Shows("Best"));
    EXPECT_THAT(TextsOf("ShortTimeMessageBox"), ElementsAre(HasSubstr("maintenance")));
}

TEST_F(DefenceDialogs, AFinishedGroupShowsItsLastMissionDoneAndAFreshOneIsClaimedOnce) {
    const auto& missions = *Workbook().DefenceModeConfigs().MissionGroups().FindGroup(1);
    const int last = static_cast<int>(missions.size());
    // The value is the number of the last mission claimed in group 1: the size of the group means
    // finished, 0 means none, and the claim below turns 0 into 1.
    Record().MissionRewardInfo[1] = last;
    FightDefenceModeMissionPopupDialog::OpenPopup();
    Settle();
    EXPECT_THAT(TextsOf("Season"), ElementsAre(HasSubstr("Season ends in")));
    // The row is found once and read again after the refresh, so the refresh must fill the
    // existing node rather than build a new one.
    const Node& row = *Sight::Find("Inbase").at(0)->Parent();
    EXPECT_TRUE(Shows("BtnComplete"));
    EXPECT_EQ(row.At<Text>("Inbase/GaugeBase/Gauge/Desc").Value, "100%");
    EXPECT_EQ(row.At<Text>("Inbase/RewardItem/ItemNum").Value, std::to_string(missions.Get(last)->RewardCount));
    EXPECT_FALSE(row.At<Text>("Inbase/Info").Value.empty());

    // The same row, for a group begun again.
    Record().MissionRewardInfo[1] = 0;
    // Three above the goal, and still the gauge stops at 100.00%. An open mission is written with
    // two decimals, a finished group as plain 100%.
    Record().MissionProgress[1] = missions.Get(1)->ConditionCount + 3;
    game_.Run(3.1f);
    EXPECT_FALSE(Shows("BtnComplete"));
    EXPECT_EQ(row.At<Text>("Inbase/GaugeBase/Gauge/Desc").Value, "100.00%");

    const int skeins = game_.Amount(PossessionType::Skein);
    Tap("BtnGet");
    EXPECT_EQ(game_.Amount(PossessionType::Skein) - skeins, missions.Get(1)->RewardCount);
    EXPECT_EQ(TextAt("Reward/InBase/Base/RewardItem/ItemNum"), std::to_string(missions.Get(1)->RewardCount));
    Tap("Btn_OK");
    EXPECT_FALSE(Shows("Reward/InBase"));
    EXPECT_EQ(game_.Logic().DefenceModeInfo()->GetMissionRewardInfo(1), 1);

    // A new season closes the dialog.
    Record().SeasonNum += 1;
    game_.Run(3.1f);
    EXPECT_FALSE(Shows("Inbase"));
}

// Each opening, event or claim asks for a refresh; only one stays pending, so the dialogs redraw every three seconds.
TEST_F(DefenceDialogs, TheDialogsKeepOneRefreshPendingHoweverOftenTheyAreRedrawn) {
    FightDefenceModeMainPopupDialog::TryOpenPopup();
    Settle();
    player_.Press(Key::Back);
    Settle();
    ASSERT_FALSE(Shows("Best"));
    FightDefenceModeMainPopupDialog::TryOpenPopup();
    Settle();
    // The calls come 0.7 seconds apart, so refreshes that piled up would fall at different moments
    // and be counted as extra redraws.
    for (int event = 0; event < 3; ++event) {
        Scenes::FindAll<FightDefenceModeMainPopupDialog>().at(0)->OnUpdateView();
        game_.Run(0.7f);
    }
    const int mainRedraws = Redraws(
        15, [] { return TextAt("Best"); }, [this] { ++Record().StageNumber; });
    // 15 seconds at one redraw every 3 seconds make 5; a second pending refresh would raise the
    // count.
    EXPECT_EQ(mainRedraws, 5);

    // Two claims, and then the first group's last mission, counted every frame.
    Record().MissionProgress[2] = 1;
    Record().MissionProgress[3] = 1;
    Record().MissionRewardInfo[1] = 4;
    Tap("Missions");
    for (int claim = 0; claim < 2; ++claim) {
        Tap("BtnGet");
        Tap("Btn_OK");
    }
    ASSERT_FALSE(Shows("BtnGet"));
    // The texts of the rows are joined into one, so a change in any row counts, and rows that
    // change in the same frame count as one redraw.
    const auto gauges = [] {
        std::string all;
        for (const auto& text : Sight::Find("Gauge/Desc")) all += text->Get<Text>()->Value;
        return all;
    };
    const int missionRedraws = Redraws(15, gauges, [this] { ++Record().MissionProgress[1]; });
    EXPECT_EQ(missionRedraws, 5);
}

TEST_F(DefenceDialogs, ItsPassButtonOpensTheDefencePassAndItsBadgeFollowsTheRewardsLeft) {
    const int group = Workbook().DefenceModeConfigs().BaseConfig->PassGroupNumber;
    const auto& first = *Workbook().FightModeConfigsManagement().GetPassConfigByIndex(group, 1);
    // One wave short of the first step's condition, so the badge must stay off; the exact count
    // further down must raise it.
    Record().StageNumber = first.ConditionCount - 1;
    FightDefenceModeMainPopupDialog::TryOpenPopup();
    Settle();
    EXPECT_FALSE(Shows("Pass/PassNew"));

    // A wave reached while the dialog is open raises the badge at its next refresh.
    Record().StageNumber = first.ConditionCount;
    game_.Run(3.1f);
    ASSERT_TRUE(Shows("Pass/PassNew"));

    Tap("Pass");
    ASSERT_TRUE(Shows(Format("PassPopupDialog{0:D2}", group)));
    // The amounts below are counted in skeins, which holds only while the first free reward is
    // one.
    ASSERT_EQ(first.FreeReward.Reward, InGameRewardType::Skein);
    const int skeins = game_.Amount(PossessionType::Skein);
    Tap("Step[1]/FreePass/Get");
    Tap("RewardView/Btn_Ok");
    // Checked before the cash reward is claimed, whose gain could otherwise mix with this one.
    EXPECT_EQ(game_.Amount(PossessionType::Skein) - skeins, first.FreeReward.Count);
    Tap("Step[1]/CashPass/Get");
    Tap("RewardView/Btn_Ok");
    Tap(Format("PassPopupDialog{0:D2}/Close", group));
    game_.Run(3.1f);
    EXPECT_TRUE(Shows("Best"));
    EXPECT_FALSE(Shows("Pass/PassNew"));
}

TEST_F(DefenceDialogs, TheRankingShowsThePlayersOwnRow) {
    bool opened = false;
    FightDefenceLeaderBoardPopupDialog::TryOpenPopup([&](bool ok) { opened = ok; });
    Settle();
    ASSERT_TRUE(opened);
    EXPECT_TRUE(Shows("Mine"));
    EXPECT_THAT(TextsOf("Mine"), testing::Contains(HasSubstr("-")));
}

}  // namespace
}  // namespace Quondel
