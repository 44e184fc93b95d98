/*
 * Plays the lobby's reward features as a player would: a test sets up the saved game, loads the
 * main scene, taps nodes by path, then compares what is on screen and what was paid with the
 * workbook's rows. LobbyEvents supplies the loading, tapping and looking, and the fixtures derived
 * from it add setup for one feature apiece. Progress and counts are mostly written straight into
 * the game's data, so a test loads the lobby again before it looks at a badge. Amounts are read
 * before a tap and compared after it, which also shows that nothing was paid twice. PassMark works
 * without the lobby and checks the badge control alone in a small scene.
 */
#include <gmock/gmock.h>

#include "app/QuickContent.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/layout/LineLayout.h"
#include "framework/dialogs/DialogUISystem.h"
#include "framework/ui/UIExtensions.h"
#include "lobby/MainSceneLogic.h"
#include "lobby/dialogs/events/AchievementPopupDialog.h"
#include "lobby/dialogs/events/PassPopupDialog.h"
#include "lobby/dialogs/events/SingleStageRankRewardPopupDialog.h"
#include "lobby/pages/NormalChapter.h"
#include "playerdata/records/Workbook.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"
#include "support/TestScene.h"

namespace Quondel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Both bases have a member called Run, and the one in testing::Test is private, so the
// using-declaration is needed for a plain Run(...) in the tests to mean the player's.
class LobbyEvents : public testing::Test, public TestPlayer {
protected:
    using TestPlayer::Run;

    // Runs before the test body, so the attendance reward is already taken and the first lobby's
    // guide already counts as cleared when the test loads its first scene.
    LobbyEvents() {
        Logic().OnExecuteGetAttendanceReward(nullptr);
        Db().OnUpdateClearTutorial(TutorialDefFlags::FirstLobby);
    }

    // May be called again in one test: loading the scene anew is how the tests make the lobby read
    // progress that they have just changed.
    void OpenLobby() {
        MainSceneLogic::LoadLevel(PX::SceneLogic::Current(), PageView::FightNormalView);
        Run(2);
        CloseDialogs();
    }

    /// The day's news, and any other dialog the lobby opened at its start.
    void CloseDialogs() {
        // The current dialog is asked for afresh on each pass, because closing one can bring up
        // another. The limit of five, at 0.6 seconds each, ends the loop after three seconds of
        // play even if a dialog refuses to close.
        for (int i = 0; i < 5 && PX::UI::DialogUISystem::Instance()->CurrentDialog(); ++i) {
            PX::UI::DialogUISystem::Instance()->CurrentDialog()->CloseDialog();
            Run(0.6f);
        }
    }

    // A path that matches nothing gives false, so a check that something is absent also passes on
    // a misspelt path. The tests usually check the same path as present at another point.
    static bool Shows(std::string_view path) { return !Sight::Find(path).empty(); }
    // Takes the first text of the first match. If the path finds nothing, at(0) throws and the
    // test fails there, so no separate check for presence is needed.
    static std::string TextAt(std::string_view path) { return Sight::TextsOf(*Sight::Find(path).at(0)).at(0); }
    // The 0.6 seconds let a dialog open or close before the next check. Tests that must catch a
    // moment in between call player_.Tap themselves and choose their own wait.
    void Tap(std::string_view path) {
        player_.Tap(path);
        Run(0.6f);
    }

    // Members are constructed after the bases and before the constructor's body, so the capture
    // covers the setup above but not what TestPlayer logs while it is constructed.
    LogCapture log_;
    Player player_{**this};
};

class AchievementDialog : public LobbyEvents {
protected:
    // Steps are looked up by their index, which starts at 1. The row is dereferenced unchecked, so
    // the index must exist in that type's list.
    static const AchievementConfig& Step(AchievementType type, int index) {
        return *Workbook().FightModeConfigsManagement().GetAchievementList(type)->Get(index);
    }
    // Walks the whole list and keeps the row visited last, so it relies on the list running in
    // step order and on its not being empty. The local shared_ptr ends with the call; the
    // reference stays good because the workbook's list holds the same row.
    static const AchievementConfig& LastStep(AchievementType type) {
        std::shared_ptr<const AchievementConfig> last;
        for (const auto& [index, step] : *Workbook().FightModeConfigsManagement().GetAchievementList(type)) last = step;
        return *last;
    }

    /// The texts of the row that shows that step, in the order of the list, and its place in the list from 1.
    static std::pair<int, std::vector<std::string>> RowOf(const AchievementConfig& step) {
        // A row is recognised by the step's description among its texts, so two steps with the
        // same description could not be told apart.
        const auto rows = Sight::Find("AchievementPopupDialog/Row");
        for (int place = 0; place < std::ssize(rows); ++place) {
            auto texts = Sight::TextsOf(*rows[place]);
            if (std::ranges::find(texts, step.Desc()) != texts.end()) return {place + 1, texts};
        }
        // Place 0 stands for a step that no row shows, since real places start at 1. Tests use it
        // to prove that a step has left the list.
        return {0, {}};
    }
    // Takes a place as RowOf returns it: place 2 and BtnGet make the path
    // AchievementPopupDialog/Row[2]/BtnGet.
    static bool RowShows(int place, std::string_view child) {
        return !Sight::Find(Format("AchievementPopupDialog/Row[{0}]/{1}", place, child)).empty();
    }
};

// Puts three achievements into three different states, partly done, reached and finished, and
// checks that their rows in one opened dialog differ as they should.
TEST_F(AchievementDialog, EachRowShowsItsNextStepHowFarItIsAndWhatCanBeDone) {
    using enum AchievementType;
    // 20 kills show as 40.0% further down, so this expects the first step to ask for 50.
    Db().OnApplyUserAchievementCount(KillMonster, 20);
    // A count past what 32 bits hold still reaches its step.
    Db().OnApplyUserAchievementCount(CollectGold, 3'000'000'000);
    const AchievementConfig& lastHammer = LastStep(CollectHammer);
    // The finished state needs both calls: the count that meets the last step, and that step's
    // index recorded as rewarded. With the count alone there would still be a reward to claim.
    Db().OnApplyUserAchievementCount(CollectHammer, lastHammer.ConditionParm());
    Db().OnUpdateUserAchievementReward(CollectHammer, lastHammer.Index);

    OpenLobby();
    Tap("Achievement");
    ASSERT_TRUE(Shows("AchievementPopupDialog"));

    const auto [killPlace, kill] = RowOf(Step(KillMonster, 1));
    EXPECT_THAT(kill, Contains("Step 1"));
    EXPECT_THAT(kill, Contains("40.0%"));
    // The two are joined by || inside EXPECT_FALSE, so the check fails if either button is on
    // show.
    EXPECT_FALSE(RowShows(killPlace, "BtnGet") || RowShows(killPlace, "BtnComplete"));

    const auto [goldPlace, gold] = RowOf(Step(CollectGold, 1));
    EXPECT_EQ(goldPlace, 1) << "a reached step leads the list";
    EXPECT_THAT(gold, Contains("100.0%"));
    EXPECT_TRUE(RowShows(goldPlace, "BtnGet"));

    const auto [hammerPlace, hammer] = RowOf(lastHammer);
    EXPECT_THAT(hammer, Contains("-"));
    EXPECT_THAT(hammer, Contains(Format("Step {0}", lastHammer.Index)));
    EXPECT_TRUE(RowShows(hammerPlace, "BtnComplete"));
    EXPECT_FALSE(RowShows(hammerPlace, "BtnGet"));
}

// Follows one achievement from no badge, through its claim, to the row's next step, and checks at
// the end that the jewels were paid once.
TEST_F(AchievementDialog, AClaimPaysWhatTheRowShowsOnceAndTheBadgeFollows) {
    using enum AchievementType;
    OpenLobby();
    EXPECT_FALSE(Shows("Achievement/New"));

    const AchievementConfig& first = Step(KillMonster, 1);
    // Uses exactly the count that the step asks for, which tests that meeting the condition is
    // enough.
    Db().OnApplyUserAchievementCount(KillMonster, first.ConditionParm());
    OpenLobby();
    ASSERT_TRUE(Shows("Achievement/New"));
    Tap("Achievement");

    const int jewels = Amount(PossessionType::Jewel);
    // The first row is the right one because a reached step leads the list, and this is the one
    // step reached.
    Tap("AchievementPopupDialog/Row[1]/BtnGet");
    ASSERT_TRUE(Shows("RewardView/Btn_Ok"));
    // ElementsAre compares the complete list of texts: the amount, with its thousands separators,
    // must be the single text in the reward cell.
    EXPECT_THAT(Sight::TextsOf(*Sight::Find("RewardView/RewardItem").at(0)),
                ElementsAre(Format("{0:N0}", first.Reward.Count)));
    EXPECT_EQ(Amount(PossessionType::Jewel) - jewels, first.Reward.Count);
    EXPECT_TRUE(Shows("RewardParticle"));

    Tap("RewardView/Btn_Ok");
    const auto [place, next] = RowOf(Step(KillMonster, 2));
    ASSERT_GT(place, 0) << "the row moves on to the next step";
    EXPECT_FALSE(RowShows(place, "BtnGet"));
    EXPECT_THAT(next, Contains("Step 2"));
    // The claimed step must have given its row up to the second step instead of staying beside it.
    EXPECT_EQ(RowOf(first).first, 0);

    // Scrolling the list puts the particle away.
    player_.Drag("AchievementPopupDialog/List", {0, 200});
    Run(0.3f);
    EXPECT_FALSE(Shows("RewardParticle"));

    Tap("AchievementPopupDialog/Close");
    EXPECT_FALSE(Shows("Achievement/New"));
    // Compared once more after the dialog is closed, so a second payment at any point since the
    // claim would show.
    EXPECT_EQ(Amount(PossessionType::Jewel) - jewels, first.Reward.Count);
}

class PassDialog : public LobbyEvents {
protected:
    // Writes through the const view that Logic() hands out, straight into the live progress. The
    // write announces nothing, so it belongs before the lobby is loaded.
    void Reach(int stage) {
        auto& progress = const_cast<UserFightNormalInfo&>(*Logic().FightNormalInfo());
        progress.ChapterNumber = 1;
        progress.StageNumber = stage;
    }
    // Puts the player exactly at the step's condition, in the chapter named by the row itself, so
    // it serves the passes of later chapters too.
    void Reach(const PassRewardConfig& step) {
        auto& progress = const_cast<UserFightNormalInfo&>(*Logic().FightNormalInfo());
        progress.ChapterNumber = step.Chapter;
        progress.StageNumber = step.ConditionCount;
    }
    /// Marks every reward of the pass received, reached or not.
    void ReceiveAll(int group) {
        for (const auto& [index, step] : *Workbook().FightModeConfigsManagement().GetPassGroupRewardList(group)) {
            // Each step has two rewards: false marks the free track and true the paid one, and
            // both must be marked before a step has nothing left.
            for (const bool paid : {false, true}) Db().OnUpdatePassRewardInfo(paid, group, index);
        }
    }
    // Reads from group 1, the pass that the first chapter's button opens in these tests.
    static const PassRewardConfig& Step(int index) {
        return *Workbook().FightModeConfigsManagement().GetPassConfigByIndex(1, index);
    }
    // Any overlap with the viewport counts, so a step that is half scrolled out is still in view.
    // The step's node must exist even when it is out of sight, or at(0) throws.
    static bool InView(int step) {
        return PX::UI::UIExtensions::Overlaps(*Sight::Find(Format("Step[{0}]", step)).at(0),
                                              *Sight::Find("Steps/Viewport").at(0));
    }
    // Needs the lobby's fight page to be open. The extra second comes on top of Tap's own wait, so
    // the list has settled before a test asks which steps are in view.
    void OpenPass() {
        Tap("ClearRewardPassPopupBtn");
        Run(1);
    }
};

TEST_F(PassDialog, ItOpensOnTheFirstStepWithARewardToReceiveReachedOrNot) {
    // Just the first step is reached, while steps 1 to 5 are marked received below. The first one
    // with anything left is therefore step 6, which is not reached, and the list must still open
    // there.
    Reach(Step(1).ConditionCount);
    for (const int index : {1, 2, 3, 4, 5}) {
        for (const bool paid : {false, true}) Db().OnUpdatePassRewardInfo(paid, 1, index);
    }
    OpenLobby();
    OpenPass();
    EXPECT_TRUE(InView(6));
    EXPECT_FALSE(InView(1));
    EXPECT_FALSE(Shows("Step[6]/FreePass/Get")) << "not reached yet";
    Tap("PassPopupDialog01/Close");

    // Once every reward is received, the list starts at its top.
    int steps = 0;
    // Marks the whole pass and counts its steps on the way, so the last step can be named below
    // without fixing the length of the table.
    for (const auto& [index, step] : *Workbook().FightModeConfigsManagement().GetPassGroupRewardList(1)) {
        for (const bool paid : {false, true}) Db().OnUpdatePassRewardInfo(paid, 1, index);
        ++steps;
    }
    OpenPass();
    EXPECT_TRUE(InView(1));
    // The last step being out of view shows that the list is longer than its viewport, without
    // which the check on step 1 would prove nothing.
    EXPECT_FALSE(InView(steps));
}

// Claims the free track, then the paid track of the same step, and checks that the badge outlives
// the first claim and goes with the second.
TEST_F(PassDialog, EachTrackOfAReachedStepPaysOnceAndTheBadgeWaitsForBoth) {
    const PassRewardConfig& first = Step(1);
    Reach(first.ConditionCount);
    OpenLobby();
    ASSERT_TRUE(Shows("ClearRewardPassPopupBtn/New"));
    OpenPass();
    EXPECT_FALSE(Shows("Step[2]/FreePass/Get") || Shows("Step[2]/CashPass/Get"));

    const int gold = Amount(PossessionType::Gold);
    Tap("Step[1]/FreePass/Get");
    // Guards the comparison of gold below: if the workbook's first free reward were something
    // else, the test would stop here instead of reporting a wrong amount.
    ASSERT_EQ(first.FreeReward.Reward, InGameRewardType::Gold);
    EXPECT_EQ(Amount(PossessionType::Gold) - gold, first.FreeReward.Count);
    EXPECT_EQ(TextAt("RewardView/RewardItem"), Format("{0:N0}", first.FreeReward.Count));
    Tap("RewardView/Btn_Ok");
    EXPECT_TRUE(Shows("Step[1]/FreePass/Clear"));
    EXPECT_FALSE(Shows("Step[1]/FreePass/Get"));
    EXPECT_TRUE(Shows("Step[1]/CashPass/Get")) << "the other track is still there to take";
    EXPECT_TRUE(InView(1));
    Tap("PassPopupDialog01/Close");
    EXPECT_TRUE(Shows("ClearRewardPassPopupBtn/New"));

    OpenPass();
    Tap("Step[1]/CashPass/Get");
    Tap("RewardView/Btn_Ok");
    EXPECT_TRUE(Shows("Step[1]/CashPass/Clear"));
    Tap("PassPopupDialog01/Close");
    EXPECT_FALSE(Shows("ClearRewardPassPopupBtn/New"));
    // The gold is still up by the free reward alone, so neither the second visit nor the claim on
    // the paid track added any.
    EXPECT_EQ(Amount(PossessionType::Gold) - gold, first.FreeReward.Count);
}

TEST_F(PassDialog, TheFightMenuIsMarkedWhileAnyChaptersPassHasARewardToReceive) {
    // Each chapter's pass alone holds a reward: those before it are taken, those after it not reached.
    for (int chapter = 1; Workbook().StageConfigsDirector().GetNormalChapterInfoConfig(chapter); ++chapter) {
        const int group = NormalChapter::PassGroup(chapter);
        Reach(*Workbook().FightModeConfigsManagement().GetPassConfigByIndex(group, 1));
        OpenLobby();
        Tap("Menu/Hero");
        EXPECT_TRUE(Shows("Menu/Fight/New")) << chapter;
        // Emptied after the check, so that on the next pass through the loop the mark can come
        // from the next chapter's pass alone.
        ReceiveAll(group);
    }
    OpenLobby();
    EXPECT_FALSE(Shows("Menu/Fight/New"));
}

TEST_F(PassDialog, TheFightMenusMarkGoesWhenTheLastRewardOfAnotherChaptersPassIsTaken) {
    // Empties the first chapter's pass, so the menu's mark has to come from the second one, which
    // the page does not show at first.
    ReceiveAll(NormalChapter::PassGroup(1));
    const int second = NormalChapter::PassGroup(2);
    Reach(*Workbook().FightModeConfigsManagement().GetPassConfigByIndex(second, 1));
    OpenLobby();
    ASSERT_TRUE(Shows("Menu/Fight/New"));

    // The page opens on the chapter last fought, the first; the rewards are in the second one's pass.
    EXPECT_FALSE(Shows("ClearRewardPassPopupBtn/New"));
    Tap("Btn_Next");
    EXPECT_TRUE(Shows("ClearRewardPassPopupBtn/New"));
    OpenPass();
    // D2 pads the group to two digits, so group 2 is looked for as PassPopupDialog02.
    ASSERT_TRUE(Shows(Format("PassPopupDialog{0:D2}", second)));
    Tap("Step[1]/FreePass/Get");
    Tap("RewardView/Btn_Ok");
    EXPECT_TRUE(Shows("Menu/Fight/New")) << "the bonus track is still to take";
    Tap("Step[1]/CashPass/Get");
    Tap("RewardView/Btn_Ok");
    EXPECT_FALSE(Shows("Menu/Fight/New"));
}

TEST_F(PassDialog, ContentOpensAPassByItsGroupWrittenInDecimal) {
    // A minimal sender for the content runner: the first string names the static method to run and
    // the second is its argument.
    struct Link : IContentRunnerSender {
        explicit Link(std::string group) : Strings{"PassPopupDialog.OpenPopup()", std::move(group)} {}
        std::vector<std::string> Strings;
        QuickContentType ContentType() const override { return QuickContentType::RunStaticStringMethod; }
        const std::vector<std::string>& StringParam() const override { return Strings; }
        bool IsValid() const override { return true; }
    };
    OpenLobby();
    EXPECT_TRUE(QuickContentLinkerExtended::OnFireRunContent(Link("2")));
    Run(1);
    EXPECT_TRUE(Shows("PassPopupDialog02"));
    Tap("PassPopupDialog02/Close");

    // The number at the front must not be enough: read as a prefix, "2b" would open pass 2. The
    // call has to return false, open no pass and log one error that quotes the text.
    EXPECT_FALSE(QuickContentLinkerExtended::OnFireRunContent(Link("2b")));
    Run(1);
    EXPECT_FALSE(Shows("PassPopupDialog"));
    EXPECT_THAT(log_.TakeErrors(), ElementsAre(testing::HasSubstr("2b")));
}

class RankLadder : public LobbyEvents {
protected:
    void Reach(int stage) {
        auto& progress = const_cast<UserFightNormalInfo&>(*Logic().FightNormalInfo());
        progress.ChapterNumber = 1;
        progress.StageNumber = stage;
    }
    // The rivals of ladder 1, by index. The map belongs to the workbook, and one test below
    // rewrites it in place through this reference.
    static const RowMap<SingleStageRankingRewardConfig>& Rivals() {
        return *Workbook().FightModeConfigsManagement().GetSingleStageRankingRewardByGroup(1);
    }
    static const SingleStageRankingRewardConfig& Rival(int index) { return *Rivals().Get(index); }
    static std::string PlayerRank() { return TextAt("SingleStageRankRewardPopupDialog01/User/Rank"); }
    // Tells whether the column layout of the ladder's rows is switched on. The tests ask after a
    // finished and after a broken-off climb, when it must be on again.
    static bool IsLaidOut() {
        return Sight::Find("SingleStageRankRewardPopupDialog01/Ladder/Viewport/Content")
            .at(0)
            ->Get<ColumnLayout>()
            ->IsEnabled();
    }
};

TEST_F(RankLadder, BeforeAnyClaimThePlayerStandsBelowEveryRival) {
    OpenLobby();
    EXPECT_FALSE(Shows("RankButton/New"));
    Tap("RankButton");
    // With nobody passed the player comes after all rivals: ten rivals would make rank 11.
    EXPECT_EQ(PlayerRank(), ToString(Rivals().size() + 1));
    EXPECT_FALSE(Shows("RewardView"));
}

TEST_F(RankLadder, ThePlayersRowShowsTheStageReachedInTheChapterOfNowAndTheLastStageOfOneLeftBehind) {
    Reach(Rival(1).Stage);  // the first rival's stage is reached, not yet cleared
    OpenLobby();
    Tap("RankButton");
    EXPECT_EQ(TextAt("SingleStageRankRewardPopupDialog01/User/Stage"), Format("Stage {0}", Rival(1).Stage));
    EXPECT_FALSE(Shows("Blocking")) << "nothing is passed, so nothing climbs";

    // Moving on to chapter 2 leaves chapter 1 finished, so its ladder must now show that chapter's
    // last stage and not the 3 set here, which belongs to chapter 2.
    auto& progress = const_cast<UserFightNormalInfo&>(*Logic().FightNormalInfo());
    progress.ChapterNumber = 2;
    progress.StageNumber = 3;
    OpenLobby();
    // Opens ladder 1 directly, so the check does not depend on which chapter the lobby's page is
    // showing.
    SingleStageRankRewardPopupDialog::OpenPopup(1);
    Run(0.6f);
    const int last =
        Workbook().FightCommonChapterConfigsDirector().FindChapter(FightPlayMode::FightNormal, 1)->MaxStageCount;
    EXPECT_EQ(TextAt("SingleStageRankRewardPopupDialog01/User/Stage"), Format("Stage {0}", last));
}

// Reaching a rival's stage does not pass that rival, so standing at the third one's stage claims
// the rewards of the first two and no more.
TEST_F(RankLadder, OpeningClaimsThePassedRivalsAndTheClimbEndsWithTheirRewards) {
    // The stage of the third rival is still ahead: two are passed.
    Reach(Rival(3).Stage);
    const int gold = Amount(PossessionType::Gold);
    const int jewels = Amount(PossessionType::Jewel);
    OpenLobby();
    ASSERT_TRUE(Shows("RankButton/New"));
    Tap("RankButton");
    ASSERT_TRUE(player_.WaitUntil([] { return Shows("RewardView/Btn_Ok"); }, 10));
    Run(1);

    const std::vector<InGameRewardInfo> paid{Rival(1).Reward(), Rival(2).Reward()};
    // Gold and jewels are added together, so the test need not know which rival pays in which of
    // the two.
    EXPECT_EQ(Amount(PossessionType::Gold) - gold + Amount(PossessionType::Jewel) - jewels,
              paid[0].Count + paid[1].Count);
    EXPECT_EQ(Sight::Find("RewardView/Rewards/Cell").size(), 2u);
    // Two places up from the bottom rank: size + 1 - 2. Ten rivals would give 9.
    EXPECT_EQ(PlayerRank(), ToString(Rivals().size() - 1));
    EXPECT_FALSE(Shows("Blocking"));
    EXPECT_TRUE(IsLaidOut());
    // The rewards stand over the whole ladder: its close button takes no tap until they are put away.
    EXPECT_FALSE(Sight::ReachablePoint(*Sight::Find("SingleStageRankRewardPopupDialog01/Close").at(0)));

    Tap("RewardView/Btn_Ok");
    Tap("SingleStageRankRewardPopupDialog01/Close");
    EXPECT_FALSE(Shows("RankButton/New"));
}

// Breaks the climb off halfway. The second visit must show the final rank at once and without a
// climb, since the rewards were already claimed when the ladder first opened.
TEST_F(RankLadder, ABackKeyDuringTheClimbLeavesALadderThatOpensWhole) {
    Reach(Rival(3).Stage);
    OpenLobby();
    player_.Tap("RankButton");
    Run(0.6f);
    ASSERT_TRUE(Shows("Blocking")) << "the climb is under way";
    player_.Press(Key::Back);
    Run(1);
    ASSERT_FALSE(Shows("SingleStageRankRewardPopupDialog01"));

    Tap("RankButton");
    EXPECT_TRUE(IsLaidOut());
    EXPECT_FALSE(Shows("Blocking"));
    EXPECT_EQ(PlayerRank(), ToString(Rivals().size() - 1));
}

TEST_F(RankLadder, APlayerWhoPassesManyRivalsLeapsToTheFootOfTheViewWithTheNextRivalsAbove) {
    // A ladder of thirty, every one passed at the first stage.
    constexpr int Count = 30;
    auto& ladder = const_cast<RowMap<SingleStageRankingRewardConfig>&>(Rivals());
    // Copied by value before Clear, because Rival(1) refers to a row inside the table that is
    // about to be emptied.
    const SingleStageRankingRewardConfig first = Rival(1);
    ladder.Clear();
    for (int index = 1; index <= Count; ++index) {
        auto rival = std::make_shared<SingleStageRankingRewardConfig>(first);
        rival->Index = index;
        // Ranks run against the index: index 1 gets rank 30 and index 30 gets rank 1, so the climb
        // goes up through the indices.
        rival->Rank = Count + 1 - index;
        rival->Stage = 1;
        ladder.Add(index, rival);
    }
    // One stage past the stage 1 shared by all thirty, so the whole ladder is passed in a single
    // visit.
    Reach(2);
    OpenLobby();
    player_.Tap("RankButton");
    Node& content = *Sight::Find("SingleStageRankRewardPopupDialog01/Ladder/Viewport/Content").at(0);
    ASSERT_TRUE(player_.WaitUntil([] { return Shows("Blocking"); }, 5));
    Run(0.1f);
    // Read before the list has moved. The wait below ends in the first frame where the height
    // differs, and that marks the start of the leap.
    const float bottom = content.AnchoredPosition().y;
    ASSERT_TRUE(player_.WaitUntil([&] { return content.AnchoredPosition().y != bottom; }, 10));
    Run(0.4f);

    // The list leapt rather than glided: the player stands in the lowest row that the view shows.
    const Rect view = content.Parent()->WorldBounds();
    const Rect user = Sight::Find("SingleStageRankRewardPopupDialog01/User").at(0)->WorldBounds();
    EXPECT_TRUE(user.Overlaps(view));
    // World y grows upwards, so Min.y is the foot of the view. For a view from 0 to 900, the row's
    // centre must lie below 300.
    EXPECT_LT(user.Centre().y, view.Min.y + view.Height() / 3);
    EXPECT_GT(std::stoi(PlayerRank()), 5) << "more rivals are still ahead";

    ASSERT_TRUE(player_.WaitUntil([] { return Shows("RewardView/Btn_Ok"); }, 30));
    Run(1);
    // All thirty are passed, so the rank goes from 31 to 1.
    EXPECT_EQ(PlayerRank(), "1");
}

class UnlockNotices : public LobbyEvents {
protected:
    /// A lobby start, with what it opened left open.
    void StartLobby() {
        // Unlike OpenLobby it closes nothing, because the notices under test are themselves
        // dialogs.
        MainSceneLogic::LoadLevel(PX::SceneLogic::Current(), PageView::FightNormalView);
        Run(2);
    }
};

TEST_F(UnlockNotices, FromTheSecondLobbyOfARunEachOpenedFeatureIsAnnouncedOnce) {
    const auto part2 = Workbook().StageConfigsDirector().GetPartConfig(2);
    auto& progress = const_cast<UserFightNormalInfo&>(*Logic().FightNormalInfo());
    // Stands exactly at the condition for part 2, and the costume is added to the opened ones
    // below, so both notices have something to announce from the start.
    progress.ChapterNumber = part2->ChapterCondition;
    progress.StageNumber = part2->StageCondition;
    const int costume = Workbook().GameItemDirector().HeroCostumeUnLockConfigs.at(0)->Index;
    Logic().HasOpenedCostumeNumber.push_back(costume);

    StartLobby();
    // The first lobby of the run must keep quiet although both features are already open. The
    // second announces them and the third is quiet again.
    EXPECT_FALSE(Shows("Notice_OpenChallengeModePopup") || Shows("Notice_UnlockCostumePopup"));

    CloseDialogs();
    StartLobby();
    EXPECT_TRUE(Shows("Notice_OpenChallengeModePopup/Chapter02"));
    EXPECT_TRUE(Shows("Notice_UnlockCostumePopup"));

    CloseDialogs();
    StartLobby();
    EXPECT_FALSE(Shows("Notice_OpenChallengeModePopup") || Shows("Notice_UnlockCostumePopup"));
}

TEST_F(LobbyEvents, TheNewsButtonIsMarkedUntilItsVersionIsSeenAndHidesOutsideItsWindow) {
    OpenLobby();
    EXPECT_TRUE(Shows("News/New"));
    Tap("News");
    ASSERT_TRUE(Shows("NewsPopup"));
    CloseDialogs();
    EXPECT_TRUE(Shows("News"));
    EXPECT_FALSE(Shows("News/New"));

    const auto notice = Workbook().FindNoticePopupSystemConfig("NewsPopup");
    // One day past the notice's end. The lobby is not loaded again, so the button has to hide by
    // itself while the page stays open.
    SetClock(notice->EndTime + TimeSpan::FromDays(1));
    Run(2.5f);
    EXPECT_FALSE(Shows("News"));
}

struct PassMark : TestScene {};

TEST_F(PassMark, ItShowsWhileAWatchedPassHasARewardToReceiveOnEitherTrack) {
    const auto step = Workbook().FightModeConfigsManagement().GetPassConfigByIndex(1, 1);
    auto& progress = const_cast<UserFightNormalInfo&>(*game_.Logic().FightNormalInfo());
    progress.ChapterNumber = 1;
    progress.StageNumber = step->ConditionCount;
    // The control watches two groups, and a reward in either is enough: progress stands in chapter
    // 1, where the first step of group 1 is reached.
    Place(R"(<Node><PassRewardStateControl PassGroup="2 1" NewMarkView="Mark"/><Node name="Mark"/></Node>)");
    // The same control without a PassGroup watches nothing, so its mark must stay hidden even
    // while a reward is waiting.
    Place(R"(<Node><PassRewardStateControl NewMarkView="Unwatched"/><Node name="Unwatched"/></Node>)");
    EXPECT_TRUE(Shows("Mark"));
    EXPECT_FALSE(Shows("Unwatched"));

    // The claim goes through the game's own logic rather than the database call, and false again
    // means the free track. The short run after it gives the control time to update its mark.
    game_.Logic().TryGetStageClearPassReward(false, *step, [](bool ok) { EXPECT_TRUE(ok); });
    game_.Run(0.1f);
    EXPECT_TRUE(Shows("Mark")) << "the bonus track is still to take";
    game_.Logic().TryGetStageClearPassReward(true, *step, [](bool ok) { EXPECT_TRUE(ok); });
    game_.Run(0.1f);
    EXPECT_FALSE(Shows("Mark"));
}

}  // namespace
}  // namespace Quondel
