/*
 * Runs the title and lobby scenes in a test game and checks what the player is told and shown:
 * failed start-ups, guides, chapter pages, badges, returns from fights, and the message about a
 * clock set back. The title tests create their own game, because network, content or save must be
 * altered before the start scene loads. The lobby tests share a fixture that writes progress
 * directly and then enters the main scene. Small helpers look nodes up by name among the active
 * ones, so the checks follow what is on screen. Relaunching carries the save into a new start, on
 * which the once-a-start and save-repair tests depend.
 */
#include <gmock/gmock.h>

#include "app/DebugFlagChecker.h"
#include "app/GameClock.h"
#include "base/Json.h"
#include "config/Const_Values.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "fight/modes/scenes/FightSceneLogic.h"
#include "framework/dialogs/DialogUISystem.h"
#include "framework/io/DataFileManager.h"
#include "framework/localization/Translations.h"
#include "framework/widgets/ButtonControl.h"
#include "lobby/MainSceneLogic.h"
#include "lobby/dialogs/BuyCandyPopupDialog.h"
#include "lobby/dialogs/story/StoryModeDialogs.h"
#include "lobby/pages/MainPagesView.h"
#include "lobby/pages/NormalChapter.h"
#include "lobby/title/LoadingSceneLogic.h"
#include "lobby/title/StartSceneLogic.h"
#include "lobby/tutorial/IngameTutorialLogic.h"
#include "playerdata/handover/FightResultLogic.h"
#include "playerdata/handover/FightStageLevelStatus.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"

namespace Quondel {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// The active node of that name, or null.
Ref<Node> Shown(std::string_view name) {
    Ref<Node> found;
    Scenes::ForEachTopNode([&](Node& top) {
        top.ForEachInTree([&](Node& node) {
            // The walk goes on after a match, so where several active nodes share the name the
            // last one visited is returned. Tests that need a certain one go through its parent or
            // keep a reference.
            if (node.Name == name && node.IsActiveInHierarchy()) found = node;
        });
    });
    return found;
}

int CountShown(std::string_view name) {
    int count = 0;
    Scenes::ForEachTopNode([&](Node& top) {
        // The comparison binds tighter than +=, so each active node of that name adds 1.
        top.ForEachInTree([&](Node& node) { count += node.Name == name && node.IsActiveInHierarchy(); });
    });
    return count;
}

// The node must be active and hold a Text, for the result of Shown is used unchecked. Where a node
// may be missing, test Shown first.
std::string TextOf(std::string_view name) {
    return Shown(name)->Get<Text>()->Value;
}

// Presses the button component itself, not a point on the screen, so it works even when something
// covers the button. Tests about covering use Player::Tap or CanTap instead.
void Click(std::string_view name) {
    Shown(name)->Get<Button>()->Click();
}

TEST(Title, WithoutANetworkItSaysSoAndStartsNothing) {
    TestGame game;
    // Has to be set before the scene loads, since the start scene checks the network as it starts.
    Platform::Current().IsNetworkReachable = false;
    Scenes::Load("StartScene");
    game.Run(1);

    EXPECT_THAT(TextOf("Message"), HasSubstr("no internet"));
    EXPECT_FALSE(Shown("NewGame"));
    EXPECT_FALSE(AppContext::IsFirstInitialize());
}

TEST(Title, AFailedVersionCheckAsksForAnUpdateAndQuits) {
    LogCapture log;
    TestGame game;
    // Added as a step that runs before the first scene, so that the address is already replaced
    // when the start scene makes its check.
    Scenes::BeforeFirstScene().Add([] { DebugFlagChecker::Current().VersionInfoOverrideUrl = "ftp://refused"; });
    Scenes::Load("StartScene");
    game.Run(12);

    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("ftp://refused")));
    EXPECT_THAT(TextOf("Message"), HasSubstr("update the game"));
    Click("ok");
    EXPECT_TRUE(game->IsQuitRequested());
}

TEST(Title, AnAlteredOrBrokenWorkbookIsRefused) {
    // A trailing space leaves the JSON valid and its values unchanged, so this case can be refused
    // only for its bytes having changed.
    const auto spaceAfter = [](std::string& workbook) { workbook += " "; };
    const auto badRow = [](std::string& workbook) {
        const std::string_view price = R"("PriceUnit": "Jewel")";
        const std::size_t row = workbook.find(price);
        // ASSERT_NE leaves just this lambda, not the test. It marks the test as failed if the text
        // to be altered is no longer in the workbook.
        ASSERT_NE(row, std::string::npos);
        // Still well-formed JSON, but with a price unit that the row cannot be read with.
        workbook.replace(row, price.size(), R"("PriceUnit": "Shells")");
    };
    const auto nullRow = [](std::string& workbook) {
        const std::string_view table = R"("ShopProductConfig": [)";
        const std::size_t rows = workbook.find(table);
        ASSERT_NE(rows, std::string::npos);
        // Puts a null in front of the first row of the table, which keeps the JSON valid but
        // leaves a row without an object.
        workbook.insert(rows + table.size(), "null, ");
    };
    using Alter = std::function<void(std::string&)>;
    // Each alteration gets a new game and a new log, so that what one case leaves behind cannot
    // decide the next.
    for (const Alter& alter : {Alter(spaceAfter), Alter(badRow), Alter(nullRow)}) {
        LogCapture log;
        TestGame game;
        std::string workbook =
            ReadFile(Require(Resources::Find("data/gameconfig", TextResource::Extensions)).OnDisk).value();
        alter(workbook);
        // Stands in for the workbook on disk and must be added before the scene loads and reads
        // it.
        game.AddContent("data/gameconfig.json", workbook);
        Scenes::Load("StartScene");
        game.Run(2);

        EXPECT_THAT(TextOf("Message"), HasSubstr("data is damaged"));
        Click("ok");
        EXPECT_TRUE(game->IsQuitRequested());
        // The errors differ from case to case and are not compared. Taking them empties the
        // capture.
        log.TakeErrors();
    }
}

TEST(Title, SaysWhereASaveThatCannotBeReadIsKept) {
    LogCapture log;
    TestGame game;
    // Cut off in the middle of an array, so it cannot be parsed. The same text is expected in the
    // copy later on.
    PX::IO::DataFileManager::WriteFile("DbSet", "{\"hero\": [");
    Scenes::Load("StartScene");
    game.Run(3);
    const std::string copy = PX::IO::AppDataFilePath("DbSet.damaged-1").native();
    EXPECT_THAT(TextOf("Message"), AllOf(HasSubstr("could not be read"), HasSubstr(copy)));
    Click("ok");
    Click("NewGame");
    game.Run(3);
    // Read after a new game has started, to show that the damaged save was kept byte for byte and
    // not written over.
    EXPECT_EQ(PX::IO::DataFileManager::ReadFile("DbSet.damaged-1"), "{\"hero\": [");
    log.TakeErrors();

    // A game that reads says nothing.
    game.Restart();
    Scenes::Load("StartScene");
    game.Run(3);
    EXPECT_FALSE(Shown("Message"));
}

// Presses the button three times: offline, online, and once more after the backend has answered.
// Whether the button is interactable right after a press tells whether it is asking or already
// knows.
TEST(Title, OnlyAnAnswerOfTheBackendCountsAsHavingNoSave) {
    TestGame game;
    Scenes::Load("StartScene");
    game.Run(3);

    // A failed request says nothing about a save, so it must not be remembered as "no save". The
    // loops with OnBackBtn press Back until nothing takes it, which clears the messages away.
    Platform::Current().IsNetworkReachable = false;
    Click("LoadGame");
    game.Run(3);
    while (PX::SceneLogic::Current()->OnBackBtn()) game.Run(1);

    Platform::Current().IsNetworkReachable = true;
    Click("LoadGame");
    EXPECT_FALSE(Shown("LoadGame")->Get<ButtonControl>()->IsInteractable()) << "it should be asking again";
    game.Run(3);
    while (PX::SceneLogic::Current()->OnBackBtn()) game.Run(1);

    // The backend has answered by now, so this press shows its message at once and the button is
    // not disabled for another request.
    Click("LoadGame");
    EXPECT_TRUE(Shown("LoadGame")->Get<ButtonControl>()->IsInteractable());
    EXPECT_TRUE(Shown("Message"));
}

class Lobby : public testing::Test, public TestPlayer {
protected:
    using TestPlayer::Run;

    // Leaves open whatever dialogs the lobby brings up. Calling it again without a relaunch counts
    // as another visit within the same start.
    void Enter() {
        MainSceneLogic::LoadLevel(PX::SceneLogic::Current());
        Run(1);
    }

    // Sets the progress in place and also clears the first lobby's guide, which would otherwise
    // open on entering. Call it before Enter, so that the page is built from these numbers.
    void Reach(int chapter, int stage) {
        auto& progress = const_cast<UserFightNormalInfo&>(*Logic().FightNormalInfo());
        progress.ChapterNumber = chapter;
        progress.StageNumber = stage;
        Db().OnUpdateClearTutorial(TutorialDefFlags::FirstLobby);
    }

    LogCapture log_;
};

TEST_F(Lobby, LeavingAPausedSceneRestartsTheClockBeforeTheFadeEnds) {
    Enter();
    GameClock::SetTimeScale(0);
    StartSceneLogic::Load(PX::SceneLogic::Current());
    // Checked before a single frame is stepped: the load itself must set the scale back to 1.
    EXPECT_EQ(GameClock::TimeScale(), 1);
    EXPECT_EQ(LoadingSceneLogic::PrevSceneName(), "MainScene");

    // Two frames are too few for the fade to end, so the old scene is still active here, and the
    // second that follows completes the change.
    Step(2);
    EXPECT_EQ(Scenes::ActiveName(), "MainScene");
    Run(1);
    EXPECT_TRUE(Shown("TapToStart"));
}

TEST_F(Lobby, ANewPlayerGetsOneGuideWhichClosesEvenWhenAlreadyCleared) {
    Enter();
    EXPECT_EQ(PX::UI::DialogUISystem::CurrentOpenDialogCount(), 0);
    // The guide is already running from Enter, so a second request must return false, log one
    // error and add no copy.
    EXPECT_FALSE(AppContext::TutorialLogic()->ExecTutorial(TutorialDefFlags::FirstLobby));
    EXPECT_THAT(log_.TakeErrors(), testing::ElementsAre("ERROR LoadTutorial"));
    EXPECT_EQ(CountShown("FirstLobby"), 1) << "the second copy is not shown";

    // Marked as cleared while the guide is still open, to prove that its button closes it all the
    // same.
    Db().OnUpdateClearTutorial(TutorialDefFlags::FirstLobby);
    Shown("FirstLobby")->At<Button>("Next/Go").Click();
    Run(1);
    EXPECT_FALSE(Shown("FirstLobby"));
    EXPECT_FALSE(AppContext::TutorialLogic()->IsActiveTutorial());
    EXPECT_EQ(Scenes::ActiveName(), "MainScene");
}

TEST_F(Lobby, AGuideLayerLetGoOfIsMadeAnewByTheNextGuide) {
    Enter();
    IngameTutorialLogic& tutorials = *AppContext::TutorialLogic();
    // Kept by reference, because once a second layer exists Shown may return that one instead.
    const Ref<Node> first = Shown("TutorialMainView");
    ASSERT_TRUE(first && Shown("FirstLobby"));
    tutorials.ForceKillAll();
    EXPECT_EQ(first->Get<CanvasGroup>()->Alpha, 0) << "the layer is hidden";
    EXPECT_FALSE(first->Get<CanvasGroup>()->BlocksPointer);
    EXPECT_FALSE(tutorials.IsActiveTutorial());

    // Forgotten, the same step starts again, in a layer of its own.
    ASSERT_TRUE(tutorials.ExecTutorial(TutorialDefFlags::FirstLobby));
    // CountShown goes by whether a node is active and not by its alpha, so the hidden first layer
    // still counts: 1 + 1 = 2.
    EXPECT_EQ(CountShown("TutorialMainView"), 2);
    EXPECT_EQ(CountShown("FirstLobby"), 2);

    tutorials.DoEndScene("MainScene");
    EXPECT_FALSE(tutorials.IsActiveTutorial());
    EXPECT_EQ(CountShown("FirstLobby"), 2) << "what the scene shows goes with it";
    ASSERT_TRUE(tutorials.ExecTutorial(TutorialDefFlags::FirstLobby));
    // The end of the scene lets go of the second layer too, so the next guide makes a third.
    EXPECT_EQ(CountShown("TutorialMainView"), 3);
}

TEST_F(Lobby, BrowsesTheChaptersReachedAndMarksTheUnseenOne) {
    // Other buttons of the page carry badges of the same name.
    const auto isMarkedUnseen = [] { return Shown("CaptureControl")->Child("New")->IsActiveInHierarchy(); };
    // Chapter 2 is under way at stage 7, which makes chapter 1 complete. The page opens on chapter
    // 1 and shows 20 of 20, and a turn forward shows 7 of 20.
    Reach(2, 7);
    Enter();
    EXPECT_EQ(TextOf("BestRecodeInfo"), "020 / 020");
    EXPECT_TRUE(Shown("Icon_Clear") && isMarkedUnseen() && !Shown("Btn_Prev"));

    Click("Btn_Next");
    EXPECT_EQ(TextOf("BestRecodeInfo"), "007 / 020");
    EXPECT_TRUE(Shown("BtnPlay") && !Shown("Icon_Clear") && !Shown("Btn_Next"));

    Click("Btn_Prev");
    // The mark stood for the chapter not yet looked at, so turning to it once has taken the mark
    // away.
    EXPECT_TRUE(Shown("Btn_Next") && !isMarkedUnseen());
}

TEST_F(Lobby, TheFightPageOpensOnTheChapterLastSettled) {
    Reach(2, 7);
    Enter();
    ASSERT_EQ(TextOf("BestRecodeInfo"), "020 / 020") << "a new run opens on the first chapter";

    FightResultLogic fought;
    fought.TryInit(
        {.Mode = FightPlayMode::FightNormal, .PartNumber = 1, .ChapterNumber = 2, .StageNumber = 7, .AcquireGold = 10});
    bool settled = false;
    // The callback must have run by the time the call returns, for the result is asserted with no
    // frame in between. Settling is what makes chapter 2 the one to open on.
    Logic().OnExecuteFightNormalResult(fought.BuildNormalMode(Logic()).Result(), [&](bool ok) { settled = ok; });
    ASSERT_TRUE(settled);
    Enter();
    EXPECT_EQ(TextOf("BestRecodeInfo"), "007 / 020");
    EXPECT_TRUE(Shown("Btn_Prev") && !Shown("Btn_Next"));
}

TEST_F(Lobby, AChapterViewThatCannotBeBuiltIsLoggedOnOneLineWithItsCause) {
    Reach(1, 999);  // no ghost stands for that stage
    Enter();
    const std::vector<std::string> errors = log_.TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors[0], AllOf(StartsWith("msg=["), EndsWith("], trace=[the chapter view] inner= []")));
}

TEST_F(Lobby, NeverOpensOnAChapterThatTheLoadedGameHasNotReached) {
    Reach(1, 3);
    // Points past the progress, which stands in chapter 1. The page must fall back to a chapter
    // that the player has reached.
    Logic().LastFightNormalChapter = 3;
    Enter();
    EXPECT_TRUE(Shown("BG01") && Shown("BtnPlay"));
}

TEST_F(Lobby, ProgressThatTheRulesNeverMakeIsBroughtIntoRangeAndPlayed) {
    Db().OnUpdateClearTutorial(TutorialDefFlags::FirstLobby);
    Logic().SaveUserIngameData(false);
    // Parsed once from a good save. Each case changes its own copy, so just the two numbers differ
    // from a save that loads.
    const Json good = Json::Parse(PX::IO::DataFileManager::ReadFile("DbSet").value());
    // The first three cases spoil the chapter, the fourth has a stage below the lowest, and the
    // last a chapter past the end.
    for (const auto& [chapter, stage] : {std::pair{"0", "3"}, {"-4", "3"}, {"x", "3"}, {"1", "0"}, {"99", "3"}}) {
        SCOPED_TRACE(Format("{0}, {1}", chapter, stage));
        Json root = good;
        root.Find("fightnormal")->Set("chapter", Json::String(chapter));
        root.Find("fightnormal")->Set("stage", Json::String(stage));
        PX::IO::DataFileManager::WriteFile("DbSet", root.Print());
        KillAndRelaunch();
        EXPECT_THAT(log_.TakeWarnings(), testing::Contains(HasSubstr("stands at chapter")));
        Enter();
        EXPECT_TRUE(Shown("BtnPlay"));
        const auto progress = Logic().FightNormalInfo();
        // Wrapped in a string_view because == between two char pointers would compare addresses
        // and not the text.
        if (chapter == std::string_view("99")) {
            // A chapter that is too high becomes the highest one, while the cases below are
            // brought to chapter 1.
            EXPECT_EQ(progress->ChapterNumber, Const_Values::MAX_CHAPTER_NORMAL);
            continue;
        }
        EXPECT_TRUE(Shown("BG01"));
        EXPECT_EQ(progress->ChapterNumber, 1);
        // Stage "0" is raised to 1. The other saves hold stage 3, which is in range and must
        // survive the repair of the chapter.
        EXPECT_EQ(progress->StageNumber, stage == std::string_view("0") ? 1 : 3);
    }
}

TEST_F(Lobby, AGameWithoutAHeroThatItCanPlaySaysSoOnceAndShowsTheFirstHero) {
    Db().OnUpdateClearTutorial(TutorialDefFlags::FirstLobby);
    Logic().SaveUserIngameData(false);
    Json root = Json::Parse(PX::IO::DataFileManager::ReadFile("DbSet").value());
    // The save's single hero has a number that the workbook lacks, so no playable hero is left
    // after loading.
    root.Set("hero", Json::Parse(R"([{"number":"7", "lv":"1", "costume":"1"}])"));
    PX::IO::DataFileManager::WriteFile("DbSet", root.Print());
    KillAndRelaunch();
    const std::vector<std::string> warnings = log_.TakeWarnings();
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("hero 7 is not in the workbook")));
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("holds no hero that it can play")));
    EXPECT_EQ(Logic().FindUserActiveHeroChar()->Costume, 1);
    // A game without a hero that it can play is kept aside as it was, once.
    Logic().SaveUserIngameData(true);
    EXPECT_THAT(log_.TakeWarnings(), testing::ElementsAre(HasSubstr("DbSet.damaged-1")));

    // Visits the hero page, leaves it and comes back. The first hero has to serve silently
    // throughout, for the warnings were due at loading and not on each page.
    for (const PageView page : {PageView::HeroView, PageView::FightNormalView, PageView::HeroView}) {
        MainSceneLogic::LoadLevel(PX::SceneLogic::Current(), page);
        Run(2);
        EXPECT_THAT(log_.TakeErrors(), testing::IsEmpty());
        EXPECT_THAT(log_.TakeWarnings(), testing::IsEmpty());
    }
}

TEST_F(Lobby, WithoutCandyItCountsDownAndOffersSomeInPlaceOfAFight) {
    Reach(1, 1);
    SetAmount(PossessionType::Candy, 0);
    Enter();
    // The digits are left open because time passes while the lobby loads. What is fixed is that
    // the wait has between four and six minutes left.
    EXPECT_THAT(TextOf("Time"), testing::MatchesRegex("[45] : [0-9][0-9]"));

    Click("BtnPlay");
    Run(1);
    EXPECT_TRUE(PX::UI::DialogUISystem::Instance()->CurrentDialog().As<BuyCandyPopupDialog>());

    // With plenty of candy there is nothing to wait for, so the countdown goes without the lobby
    // being loaded again.
    SetAmount(PossessionType::Candy, 1200);
    Run(3);
    EXPECT_FALSE(Shown("LeftTime"));
    EXPECT_EQ(Shown("TopBar")->At<Text>("Candy/Value").Value, "1,200");
}

TEST_F(Lobby, ANormalFightLeftThroughItsPauseReturnsToItsOwnChapter) {
    Reach(2, 7);
    // Makes the lobby open on chapter 2, so turning back and fighting in chapter 1 differs from
    // the remembered chapter. Leaving through the pause must return to the chapter that was
    // fought.
    Logic().LastFightNormalChapter = 2;
    Enter();
    Click("Btn_Prev");
    Click("BtnPlay");
    Run(3);
    ASSERT_EQ(Scenes::ActiveName(), "FightNormalScene");
    Click("Pause");
    Run(1);
    Click("Leave");
    Run(2);

    ASSERT_EQ(Scenes::ActiveName(), "MainScene");
    EXPECT_TRUE(Shown("BG01"));
    EXPECT_FALSE(Shown("BG02"));
    EXPECT_EQ(TextOf("BestRecodeInfo"), "020 / 020");
}

TEST_F(Lobby, EachModeComesBackWhereItIsEntered) {
    using Mode = FightPlayMode;
    // An empty Chapter means that the background is not checked. An empty Dialog is checked:
    // neither the story nor the defence dialog may be open.
    const struct {
        FightPlayMode Fought;
        int Number;
        PageView Page;
        /// The normal chapter shown, on the normal fights' page.
        const char* Chapter;
        /// The dialog that the lobby reopens; none for the modes whose dialogs are not in the game yet.
        const char* Dialog;
    } cases[] = {
        {Mode::FightNormal, 1, PageView::FightNormalView, "BG01", ""},
        {Mode::FightNormal, 2, PageView::FightNormalView, "BG02", ""},
        {Mode::FightNormal, 3, PageView::FightNormalView, "BG03", ""},
        {Mode::FightNormal, 4, PageView::FightNormalView, "BG03", ""},  // not a chapter to browse: the last one fought
        {Mode::FightChallenge, 2, PageView::FightSelectPlayView, "", ""},
        {Mode::FightDefence, -1, PageView::FightSelectPlayView, "", "FightDefenceModePopupDialog"},
        {Mode::FightBoss, -1, PageView::FightNormalView, "BG03", ""},
        {Mode::FightStoryMode, -1, PageView::FightNormalView, "BG03", "StoryModeMainPopupDialog"},
    };
    Reach(3, 1);
    Logic().LastFightNormalChapter = 3;
    Logic().OnFireCheckVersionConfig(VersionChecksum());
    for (const auto& [mode, number, page, chapter, dialog] : cases) {
        SCOPED_TRACE(testing::Message() << ToNumber(mode) << " " << number);
        // Goes through the hook by which the fight scene returns to the lobby, so the table tests
        // the real way back and not a separate lookup.
        FightSceneLogic::LobbyHooks().LoadLobby(PX::SceneLogic::Current(), mode, number);
        Run(1);
        ASSERT_EQ(Scenes::ActiveName(), "MainScene");
        EXPECT_EQ(Scenes::FindAll<MainPagesView>().at(0)->CurrentPageView(), page);
        if (*chapter) {
            EXPECT_TRUE(Shown(chapter));
        }
        const auto stories = Scenes::FindAll<StoryModeMainPopupDialog>();
        const bool storyOpen = std::ranges::any_of(stories, [](const auto& story) { return story->IsVisible(); });
        const bool defenceOpen = Shown("FightDefenceModePopupDialog") != nullptr;
        EXPECT_EQ(storyOpen     ? "StoryModeMainPopupDialog"
                  : defenceOpen ? "FightDefenceModePopupDialog"
                                : "",
                  std::string(dialog));
        // The command to reopen a dialog must be used up by the visit, or the next lobby would
        // open the dialog again.
        EXPECT_EQ(MainSceneLogic::PostCommand(), PostCommadOpenScene::NONE);
    }
    // For a challenge the number is carried along, here 2, while for a defence the 5 is dropped
    // and -1 comes back.
    EXPECT_EQ(
        MainSceneLogic::ReturnFromFight(Mode::FightChallenge, 2),
        (MainSceneLogic::Return{PageView::FightSelectPlayView, 2, PostCommadOpenScene::OPEN_CHALLENGEMODE_POPUP}));
    EXPECT_EQ(
        MainSceneLogic::ReturnFromFight(Mode::FightDefence, 5),
        (MainSceneLogic::Return{PageView::FightSelectPlayView, -1, PostCommadOpenScene::OPEN_DEFENCE_MODE_POPUP}));
}

TEST_F(Lobby, TheMenusBadgesShowExactlyWhatTheRulesAllow) {
    // Builds on the main scene and connects its logic's three icon slots to plain nodes, so each
    // badge can be read by a name of its own.
    AddContent("Scenes/BadgedLobby.xml", R"(<Use template="Scenes/MainScene">
        <Edit path="Logic" HeroNewIcon="#HeroNew" GhostNewIcon="#GhostNew" ShopNewIcon="#ShopNew"/>
        <Node id="HeroNew"/><Node id="GhostNew"/><Node id="ShopNew"/></Use>)");
    Reach(1, 1);
    // Uses up the limited offers and then the daily gifts, so that neither can light the shop's
    // badge and the ticket given later is its one cause.
    for (const auto& offer : Workbook().ShopProductTimeLimitList()) Db().OnUpdateBuyTimeLimitItem(offer->Product);
    for (const auto& gift : Workbook().DailyRewardManagement().DailyAdsRewardsConfigs) {
        while (Logic().IsAvailableGetDailyReward(gift->UniqueNum)) Db().OnUpdateDailyAdsRewardInfo(gift->UniqueNum);
    }
    const auto next = Require(Logic().FindUserActiveHeroChar()->Config()).FindLevelConfig(2);
    // One short of the price of level 2, the largest amount that must not light the hero's badge.
    // The exact price follows below and must light it.
    SetAmount(next->Possession, next->Cost - 1);
    Scenes::Load("BadgedLobby");
    Run(1);
    EXPECT_FALSE(Shown("HeroNew") || Shown("GhostNew") || Shown("ShopNew"));

    SetAmount(next->Possession, next->Cost);
    EXPECT_TRUE(Shown("HeroNew"));
    for (int i = 0; i < 5; ++i) Logic().DevOnFireAllAcquireGhost(nullptr);
    EXPECT_TRUE(Shown("GhostNew"));
    // Searches the items by their ItemAttr, so the test does not depend on the ticket's number.
    const auto ticket = std::ranges::find(Workbook().InGameCommonItemConfigs(), ItemType::EquipItemGachaTicket,
                                          [](const auto& item) { return item->ItemAttr; });
    Db().OnUpdateCommonItem((*ticket)->ItemNumber, 1);
    Logic().OnFireEventNow(EventNotifyType::UpdatePossessions);  // as the purchase that brings it does
    EXPECT_TRUE(Shown("ShopNew"));
}

TEST_F(Lobby, TheModesButtonIsMarkedOnceAModeHasSomethingToTake) {
    Reach(1, 1);
    Enter();
    // Reached through its parent, because Shown finds active nodes and the badge starts out
    // inactive. The reference stays usable since the scene is not loaded again.
    const Node& badge = Shown("Modes")->At("New");
    EXPECT_FALSE(badge.IsActive()) << "no mode is open yet";
    Reach(2, 1);
    Db().OnUpdateStoryModeStage(1, 2, 1);
    // Neither of the two writes above tells the lobby anything. This event makes it look again.
    Logic().OnFireEventNow(EventNotifyType::UpdatePossessions);
    EXPECT_TRUE(badge.IsActive());
}

TEST_F(Lobby, ANoticeOpensOnlyAsOftenADayAsItsRowAllows) {
    Reach(1, 1);
    // With this guide cleared as well, the News is due in the first lobby already. It must stay
    // away on the second visit of the same day and return the day after.
    Db().OnUpdateClearTutorial(TutorialDefFlags::WeaponViewFirst);
    Enter();
    EXPECT_TRUE(Shown("NewsPopup"));
    Enter();
    EXPECT_FALSE(Shown("NewsPopup"));
    SetClock(Now().AddDays(1));
    Enter();
    EXPECT_TRUE(Shown("NewsPopup"));
}

/// What the lobby says of a clock behind the days seen, if it says anything.
std::string ClockWord() {
    // Joins the texts of the active nodes in the box, and stays empty while there is no box, so ""
    // means that nothing is said.
    std::string texts;
    if (const Ref<Node> box = Shown("ClockBehindPopup")) {
        box->ForEachInTree([&](Node& node) {
            if (const auto text = node.Get<Text>(); text && node.IsActiveInHierarchy()) texts += text->Value;
        });
    }
    return texts;
}

/// Whether the player can see the node and press it, uncovered.
bool CanTap(std::string_view path) {
    // Stricter than Shown: the first match must also have a point that a press can reach, so a
    // node beneath another dialog does not count.
    const std::vector<Ref<Node>> found = Sight::Find(path);
    return !found.empty() && Sight::ReachablePoint(*found.front()).has_value();
}

TEST_F(Lobby, AClockBehindTheDaysSeenIsToldOnceAStartWithTheDayTheyComeAgain) {
    const auto told = ClockWord;
    Reach(1, 1);
    Enter();
    EXPECT_EQ(told(), "");
    // Worked out before the clock goes back, since it follows the latest day seen and not the day
    // that the clock will show.
    const DateTime tomorrow = Now().Date().AddDays(1);

    // The first relaunch sets the clock back twenty hours and the second leaves it there. Both are
    // new starts with the clock still behind, so both must tell, and once each.
    for (const TimeSpan back : {TimeSpan::FromHours(-20), TimeSpan{}}) {
        Relaunch(back);
        Enter();
        EXPECT_THAT(
            told(),
            AllOf(HasSubstr("before the last day you played"),
                  HasSubstr(Format("start again on {0}/{1}/{2}.", tomorrow.Month(), tomorrow.Day(), tomorrow.Year()))));
        Click("ok");
        Run(1);
        Enter();
        EXPECT_EQ(told(), "") << "once a start";
    }
    // Moves the clock to the very start of the named day, where the message must no longer come.
    Relaunch(tomorrow - Now());
    Enter();
    EXPECT_EQ(told(), "");
}

TEST_F(Lobby, AClockBehindTheDaysSeenWaitsForTheNewsAsTheOtherGreetingsDo) {
    // The guides end after the day's first lobby, and so the News is due at the next start.
    Reach(1, 1);
    Enter();
    Db().OnUpdateClearTutorial(TutorialDefFlags::WeaponViewFirst);
    Relaunch(TimeSpan::FromHours(-20));
    Enter();
    Run(1);
    // A real player is needed here, because its taps land on the screen and so respect which
    // dialog lies on top.
    Player player(**this);

    ASSERT_TRUE(Shown("NewsPopup"));
    EXPECT_TRUE(CanTap("NewsPopup/Ok")) << "the News is read first";
    EXPECT_FALSE(CanTap("ClockBehindPopup/ok"));
    player.Tap("NewsPopup/Ok");
    Run(1);

    EXPECT_THAT(ClockWord(), HasSubstr("before the last day you played"));
    EXPECT_TRUE(CanTap("ClockBehindPopup/ok"));
    player.Tap("ClockBehindPopup/ok");
    Run(1);
    EXPECT_EQ(ClockWord(), "");
    EXPECT_FALSE(PX::UI::DialogUISystem::Instance()->CurrentDialog());
}

/// Whether a dialog other than the clock message is on screen, even as it fades in or out.
bool AnyOtherDialogShown() {
    // Looks through all dialogs instead of asking for the current one, so one that is still fading
    // out is counted as well.
    return std::ranges::any_of(Scenes::FindAll<PX::UI::DialogUI>(), [](const Ref<PX::UI::DialogUI>& dialog) {
        return dialog->GetNode().Name != "ClockBehindPopup" && dialog->IsActiveInHierarchy();
    });
}

TEST_F(Lobby, AClockBehindTheDaysSeenWaitsUntilTheNewsHasFadedOutAndIsNeverDrawnBeneathIt) {
    // The guides end after the day's first lobby, and so the News is due at the next start.
    Reach(1, 1);
    Enter();
    Db().OnUpdateClearTutorial(TutorialDefFlags::WeaponViewFirst);
    Relaunch(TimeSpan::FromHours(-20));
    // Loaded directly because Enter would run a whole second, and the first frames are among those
    // to be watched.
    MainSceneLogic::LoadLevel(PX::SceneLogic::Current());

    // Each frame from the lobby's first, through the News fading in, its OK and its fade out.
    int frame = 0;
    // Steps frame by frame until the condition holds, for at most 120 frames a call, and stops
    // with a failure as soon as the message and another dialog are on screen together. Returns the
    // frames it took.
    const auto stepUntil = [&](auto done) {
        const int first = frame;
        for (; !done() && frame < first + 120; ++frame) {
            Step();
            if (Shown("ClockBehindPopup") && AnyOtherDialogShown()) {
                ADD_FAILURE() << "the clock message lies beneath another dialog at frame " << frame;
                break;
            }
        }
        return frame - first;
    };
    // Gives 0 while the News is not there, so waiting for 1 covers both its arrival and its fade
    // in.
    const auto newsAlpha = [] {
        const Ref<Node> news = Shown("NewsPopup");
        return news ? news->Get<CanvasGroup>()->Alpha : 0.0f;
    };
    EXPECT_GT(stepUntil([&] { return newsAlpha() == 1; }), 10) << "the News fades in";
    ASSERT_TRUE(CanTap("NewsPopup/Ok")) << "the News is read first";
    // Pressed through the button component, so that the frames of the fade out are left to
    // stepUntil to step and check.
    Sight::Find("NewsPopup/Ok").front()->Get<Button>()->Click();
    EXPECT_GT(stepUntil([] { return !AnyOtherDialogShown(); }), 10) << "the News fades out";

    // No frame is run between the end of the loop and this check, so a message that came even one
    // frame late would fail.
    EXPECT_THAT(ClockWord(), HasSubstr("before the last day you played")) << "in the frame that hides the News";
    Run(1);
    EXPECT_TRUE(CanTap("ClockBehindPopup/ok"));
    Click("ok");
    Run(1);
    EXPECT_EQ(ClockWord(), "");
    EXPECT_FALSE(PX::UI::DialogUISystem::Instance()->CurrentDialog());
}

TEST_F(Lobby, AClockBehindTheDaysSeenNamesTheDayThatNewDaysStartInEachLanguage) {
    Reach(1, 1);
    // Moves the clock to a fixed day by relaunching with the difference from now. Entering the
    // lobby then records that day as seen, which makes the day in the messages a constant.
    Relaunch(DateTime(2027, 11, 23, 9, 0) - Now());
    Enter();
    const struct {
        InGameLanguage Language;
        const char* Day;
    } cases[] = {
        {InGameLanguage::English, "start again on 11/24/2027."},
        {InGameLanguage::Korean, "2027년 11월 24일부터"},
        {InGameLanguage::Japanese, "2027年11月24日から"},
    };
    // Nine in the morning less twenty hours is 13:00 on the day before, so the clock is behind the
    // day seen. The later relaunches keep it there.
    Relaunch(TimeSpan::FromHours(-20));
    for (const auto& [language, day] : cases) {
        SCOPED_TRACE(day);
        // The message comes once a start, so each language needs its own. The language is loaded
        // before Enter, since the text is made in the lobby.
        Relaunch();
        PX::Translations::Instance()->LoadData(language);
        Enter();
        EXPECT_THAT(ClockWord(), HasSubstr(day));
        Click("ok");
        Run(1);
    }
}

TEST_F(Lobby, BackFromAFightTheModesDialogIsSeenFirstAndTheClockMessageAfterIt) {
    using Mode = FightPlayMode;
    const struct {
        FightPlayMode Fought;
        int Number;
        const char* Dialog;
    } cases[] = {
        {Mode::FightStoryMode, -1, "StoryModeMainPopupDialog"},
        {Mode::FightDefence, -1, "FightDefenceModePopupDialog"},
        {Mode::FightBoss, -1, "FightBossModePopupDialog"},
        {Mode::FightChallenge, 2, "FightChallengeModePopupDialog"},
    };
    Reach(3, 1);
    Db().OnUpdateClearTutorial(TutorialDefFlags::ContentsView);
    Enter();
    Relaunch(TimeSpan::FromHours(-20));
    for (const auto& [mode, number, dialog] : cases) {
        SCOPED_TRACE(dialog);
        // A new start for each mode makes the clock message due again, while the clock stays where
        // the relaunch above has set it.
        Relaunch();
        Logic().OnFireCheckVersionConfig(VersionChecksum());
        FightSceneLogic::LobbyHooks().LoadLobby(PX::SceneLogic::Current(), mode, number);
        Run(1);
        ASSERT_EQ(Scenes::ActiveName(), "MainScene");
        const Ref<PX::UI::DialogUI> top = PX::UI::DialogUISystem::Instance()->CurrentDialog();
        ASSERT_TRUE(top);
        // Compares just the beginning, so a node name that goes on after the dialog's own name
        // still matches.
        EXPECT_THAT(top->GetNode().Name, StartsWith(dialog)) << "the mode's dialog is on top";
        EXPECT_FALSE(Shown("ClockBehindPopup")) << "it waits its turn";
        top->CloseDialog();
        Run(1);
        EXPECT_TRUE(CanTap("ClockBehindPopup/ok"));
        EXPECT_FALSE(AnyOtherDialogShown());
        Click("ok");
        Run(1);
    }
}

TEST_F(Lobby, TellsWhereThePassRewardsLie) {
    // The scene is not entered, as the text is made from progress and received rewards alone.
    // Chapter 2 is not reached yet and already names its first reward, at stage 20.
    Reach(1, 4);
    EXPECT_EQ(NormalChapter::NextRewardText(1), "Next reward at stage 6");
    EXPECT_EQ(NormalChapter::NextRewardText(2), "Next reward at stage 20");

    Reach(2, 1);
    // Being in chapter 2 completes chapter 1, so its ten steps are reached. With the free track
    // taken the paid one still waits, and the text changes once that is taken too.
    for (int index = 1; index <= 10; ++index) Db().OnUpdatePassRewardInfo(false, 1, index);
    EXPECT_EQ(NormalChapter::NextRewardText(1), "Rewards are waiting!");
    for (int index = 1; index <= 10; ++index) Db().OnUpdatePassRewardInfo(true, 1, index);
    EXPECT_EQ(NormalChapter::NextRewardText(1), "All rewards collected");
}

}  // namespace
}  // namespace Quondel
