/*
 * Drives the developer console by simulated taps and keys and checks what it shows, stores and
 * starts. The fixture opens the console over a fresh game, and its helpers run the engine after
 * they act, so that fades and page changes have moved on before a test looks. Nodes are found by
 * path through Sight, and a lookup that must succeed throws when nothing matches. A few switches
 * are static members of the console's scene logic and outlive the game, so the tests that change
 * them set them back at the end.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "config/workbook/GameConfigLoader.h"
#include "engine/animation/Tweens.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "fight/modes/control/FightMainLogic.h"
#include "fight/modes/scenes/FightBossModeSceneLogic.h"
#include "fight/modes/scenes/FightChallengeModeSceneLogic.h"
#include "fight/modes/scenes/FightNormalSceneLogic.h"
#include "fight/modes/scenes/FightStoryModeSceneLogic.h"
#include "framework/debug/LogHistory.h"
#include "framework/dialogs/DialogUISystem.h"
#include "framework/io/AppData.h"
#include "framework/io/DataFileManager.h"
#include "framework/widgets/ButtonControl.h"
#include "lobby/MainSceneLogic.h"
#include "playerdata/SaveFile.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"
#include "tools/devconsole/DevConsoleSceneLogic.h"
#include "tools/devconsole/DevViewLogHistory.h"
#include "tools/devconsole/DevViewMain.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The console started on its own, over a game that has or has not a player yet.
class DevConsole : public testing::Test {
protected:
    // The members are built before this body runs, so Open finds a composed game with its services
    // started. The argument only decides whether that game has a player.
    explicit DevConsole(TestPlayer::Game game = TestPlayer::Game::New) : game_(game) { Open(); }

    void Open() {
        Scenes::Load(std::string(DevConsoleSceneLogic::SceneUniqName));
        game_.Run(1.5f);
    }

    // Looked up on each call because a test can leave the console and open it again, which makes
    // another instance. It throws when the console is not loaded.
    DevConsoleSceneLogic& Console() { return *Scenes::FindAll<DevConsoleSceneLogic>().at(0); }

    void Tap(std::string_view path) {
        player_.Tap(path);
        game_.Run(0.2f);
    }
    // Calls GoView directly, so a test can reach a page without knowing which button leads there,
    // or ask for one that does not exist. The wait is longer than in Tap, since a whole page
    // changes.
    void Go(std::string_view page) {
        Console().GoView(page);
        game_.Run(1.1f);
    }
    /// Types into the count prompt and presses its OK.
    void Answer(std::string_view text) {
        TypeInto("CountPopup/MainView/InputField", text);
        Tap("CountPopup/MainView/Button");
    }
    // Sets the value in one go, without focus or keys. Tests that care how typed text is taken use
    // TypeInto instead.
    void SetInput(std::string_view path, std::string text) {
        Sight::Find(path).at(0)->Get<InputField>()->SetValue(std::move(text));
    }
    /// Empties a field and types into it key by key, as a developer does.
    void TypeInto(std::string_view path, std::string_view text) {
        SetInput(path, "");
        Tap(path);
        player_.Type(text);
        game_.Run(0.1f);
    }

    static bool Shows(std::string_view path) { return !Sight::Find(path).empty(); }
    // Only for nodes that must be there: at(0) throws on an empty result and so fails the test,
    // where Shows would just answer false.
    static std::string TextOf(std::string_view path) { return Sight::Find(path).at(0)->Get<Text>()->Value; }
    static std::string InputOf(std::string_view path) { return Sight::Find(path).at(0)->Get<InputField>()->Value(); }

    LogCapture log_;
    TestPlayer game_;
    Player player_{*game_};
};

// Starts no player, so the game below the console has no progress to show and nobody to receive a
// grant.
class NewDevConsole : public DevConsole {
protected:
    NewDevConsole() : DevConsole(TestPlayer::Game::None) {}
};

// The callback gets -1 for whatever yields no count: a refused question, an entry that is no
// number, or the exit button. A bad entry answers -1 and still keeps the question alive, so one
// callback can run more than once. Here the first question collects -1 for "abc" and then 25.
TEST_F(DevConsole, TheCountPromptServesOneQuestionAtATime) {
    std::vector<int> first;
    std::vector<int> second;
    Console().OnProcGetInputCount("추가할 수량을 입력하세요", [&](int count) { first.push_back(count); });
    Console().OnProcGetInputCount("다른 질문", [&](int count) { second.push_back(count); });
    EXPECT_THAT(second, ElementsAre(-1)) << "a second question is refused at once";
    game_.Run(1.1f);
    EXPECT_EQ(TextOf("CountPopup/MainView/Message"), "추가할 수량을 입력하세요");

    Answer("abc");
    EXPECT_THAT(first, ElementsAre(-1));
    EXPECT_TRUE(Shows("CountPopup/MainView/Button")) << "a bad entry leaves the prompt open";
    EXPECT_EQ(InputOf("CountPopup/MainView/InputField"), "abc");

    // The spaces around the number are ignored. An accepted answer also empties the field, so the
    // next question does not start with 25 in it.
    Answer(" 25 ");
    EXPECT_THAT(first, ElementsAre(-1, 25));
    EXPECT_EQ(InputOf("CountPopup/MainView/InputField"), "");
    game_.Run(1.1f);
    EXPECT_FALSE(Shows("CountPopup/MainView/Button")) << "it fades out and goes";

    Console().OnProcGetInputCount("지급 수량을 입력하세요!", [&](int count) { first.push_back(count); });
    game_.Run(1.1f);
    Tap("CountPopup/MainView/ExitButton");
    EXPECT_THAT(first, ElementsAre(-1, 25, -1));
}

// The second message takes over the text but not a new time limit. Shown at 0.5 seconds, it is
// still there at 0.8 and gone at 1.1, though it has had only 0.6 seconds itself.
TEST_F(DevConsole, MessagesCloseOnTimeOrByTheirOwnButtonOnly) {
    Console().OnFireShowMessage("first");
    game_.Run(0.5f);
    Console().OnFireShowMessage("second");
    game_.Run(0.3f);
    EXPECT_EQ(TextOf("MessagePopup/MainView/Message"), "second");
    game_.Run(0.3f);
    EXPECT_FALSE(Shows("MessagePopup/MainView/Message")) << "the first message's second has run out";

    int oks = 0;
    Console().OnFireShowOkMessage("once", [&] { ++oks; });
    game_.Run(1.1f);
    // The button is fetched while the box is still visible, and clicked directly afterwards,
    // because a hidden box offers nothing to tap.
    Button& ok = *Sight::Find("OkPopup/MainView/Button").at(0)->Get<Button>();
    Sight::Find("OkPopup").at(0)->SetActive(false);
    ok.Click();
    EXPECT_EQ(oks, 0) << "a box that was hidden otherwise answers nothing";

    Console().OnFireShowOkMessage("twice", [&] { ++oks; });
    game_.Run(1.1f);
    Tap("OkPopup/MainView/Button");
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(Shows("OkPopup/MainView/Button"));

    // The box is hidden before its answer runs, so an answer that tells more leaves that on screen.
    bool wasShownWhenAnswered = true;
    Console().OnFireShowOkMessage("first of two", [&] {
        wasShownWhenAnswered = Shows("OkPopup/MainView/Button");
        Console().OnFireShowOkMessage("second of two", [&] { ++oks; });
    });
    game_.Run(1.1f);
    Tap("OkPopup/MainView/Button");
    EXPECT_FALSE(wasShownWhenAnswered);
    game_.Run(1.1f);
    ASSERT_TRUE(Shows("OkPopup/MainView/Button"));
    EXPECT_EQ(TextOf("OkPopup/MainView/Message"), "second of two");
    Tap("OkPopup/MainView/Button");
    EXPECT_EQ(oks, 2);
}

TEST_F(DevConsole, BackGoesHomeFromEveryPageAndThenToTheLobbyOnLine) {
    EXPECT_FALSE(Platform::Current().IsNetworkReachable) << "standing alone, it is off line";
    for (const char* page : {"GameView", "ItemView", "GhostView", "CommonItemView", "LogHistoryView"}) {
        Go(page);
        EXPECT_EQ(Console().CurrentView()->GetViewName(), page);
        Tap("TopBar/BackBtn");
        EXPECT_EQ(Console().CurrentView()->GetViewName(), "HomeView");
    }
    // The loop has ended on the home page, so an unknown name must leave the console there.
    Go("NoSuchView");
    EXPECT_EQ(Console().CurrentView()->GetViewName(), "HomeView");

    // On the home page the same button leaves the console altogether: the lobby replaces it and
    // the network, which the console had switched off, is reachable again.
    Tap("TopBar/BackBtn");
    game_.Run(1);
    EXPECT_TRUE(Scenes::IsLoaded(MainSceneLogic::SceneUniqName));
    EXPECT_FALSE(Scenes::IsLoaded(DevConsoleSceneLogic::SceneUniqName));
    EXPECT_TRUE(Platform::Current().IsNetworkReachable) << "the game finds the network as it was";
}

// Does without the fixture because the lobby has to be running first and the console is then added
// over it. What belongs to the lobby must come through the console's opening, use and closing
// unchanged.
TEST(DevConsoleOnTop, LeavesTheGameBelowItsCameraNetworkAndTweens) {
    const LogCapture log;
    TestPlayer game;
    Player player(*game);
    MainSceneLogic::LoadLevel(nullptr);
    game.Run(2);
    const Ref<Node> lobbyNode = Sight::Find("TopBar").at(0);
    bool lobbyTweenDone = false;
    // The timer has to outlast the console. The runs up to the IsTweening check add up to 1.5 +
    // 1.1 + 0.5 + 0.5 = 3.6 seconds, plus what the taps take, so 5 seconds are not over there, and
    // the 4 seconds after it end the timer.
    Tweens::Timer(*lobbyNode, 5).OnComplete([&] { lobbyTweenDone = true; });
    const int lobbyDialogs = PX::UI::DialogUISystem::CurrentOpenDialogCount();

    Scenes::Load(std::string(DevConsoleSceneLogic::SceneUniqName), SceneLoad::Mode::Add);
    game.Run(1.5f);
    EXPECT_TRUE(Platform::Current().IsNetworkReachable);
    int lobbyHears = 0;
    const PX::UI::DialogUISystem::DialogEvent::Handler hear = [&](PX::UI::DialogUI&, PX::UI::DialogUISystem&) {
        ++lobbyHears;
    };
    // Must be removed again before the test ends, as the handler writes to a local variable
    // through a reference while the event is reached through a static call.
    PX::UI::DialogUISystem::OnUpdateCloseDialog().Add(hear);
    Scenes::FindAll<DevConsoleSceneLogic>().at(0)->GoView("GameView");
    game.Run(1.1f);
    EXPECT_EQ(PX::UI::DialogUISystem::CurrentOpenDialogCount(), lobbyDialogs) << "its pages are none of the lobby's";
    EXPECT_EQ(lobbyHears, 0);
    PX::UI::DialogUISystem::OnUpdateCloseDialog().Remove(hear);
    int cameras = 0;
    // Each matching top node adds 1, so two active cameras would give 2 and a console that had
    // switched off the lobby's as well would give 0.
    Scenes::ForEachTopNode([&](Node& top) { cameras += top.Tag == "MainCamera" && top.IsActiveInHierarchy(); });
    EXPECT_EQ(cameras, 1) << "the console's own camera is off";

    // The first tap goes from the game page to the console's home page, the second closes the
    // console. Only the console's scene goes, as the lobby was loaded before it.
    player.Tap("TopBar/BackBtn");
    game.Run(0.5f);
    player.Tap("TopBar/BackBtn");
    game.Run(0.5f);
    EXPECT_FALSE(Scenes::IsLoaded(DevConsoleSceneLogic::SceneUniqName));
    EXPECT_TRUE(Scenes::IsLoaded(MainSceneLogic::SceneUniqName));
    EXPECT_TRUE(Tweens::IsTweening(*lobbyNode)) << "the lobby's tweens go on";
    game.Run(4);
    EXPECT_TRUE(lobbyTweenDone);
}

TEST_F(DevConsole, TheLauncherStartsOnlyAStageWithAFileAndTheLocalSwitchChoosesWhich) {
    Go("GameView");
    // The last pair, 1 and 99, is well formed and fails only for want of a file. It is also what
    // the fields still hold after the loop, and the local launch further down relies on that.
    struct Case {
        const char* Chapter;
        const char* Stage;
    };
    // Typed key by key: a fraction or a letter is kept as it is, not read as another stage.
    for (const Case bad : {Case{"2.5", "1"}, Case{"", "1"}, Case{"1", "x"}, Case{" 1", "1.0"}, Case{"1", "99"}}) {
        TypeInto("GameView/Chapter", bad.Chapter);
        TypeInto("GameView/Stage", bad.Stage);
        Tap("GameView/FireFight");
        game_.Run(0.5f);
        EXPECT_TRUE(Scenes::IsLoaded(DevConsoleSceneLogic::SceneUniqName)) << bad.Chapter << " " << bad.Stage;
        EXPECT_EQ(InputOf("GameView/Chapter"), bad.Chapter) << "the inputs keep what was typed";
        EXPECT_EQ(InputOf("GameView/Stage"), bad.Stage);
    }

    // Stage 99 exists only as the level editor's copy.
    const auto shipped = FightStageConfigIOExtention::ReadStageConfigFile(FightPlayMode::FightNormal, 1, 1, false);
    ASSERT_TRUE(shipped);
    ASSERT_TRUE(
        FightStageConfigIOExtention::WriteCopyLocalStageConfigFile(FightPlayMode::FightNormal, 1, 99, *shipped));
    Sight::Find("GameView/LocalFile").at(0)->Get<Toggle>()->SetOn(true);
    // Clicked directly because Tap would run frames, and the emptied fields are to be read before
    // the fight replaces the console. The launch clears them, whereas the refused attempts above
    // left them alone.
    Sight::Find("GameView/FireFight").at(0)->Get<Button>()->Click();
    EXPECT_EQ(InputOf("GameView/Chapter"), "");
    EXPECT_EQ(InputOf("GameView/Stage"), "");
    game_.Run(3);
    EXPECT_TRUE(Scenes::IsLoaded("FightNormalScene"));
    log_.TakeErrors();
}

// Each copy is written for chapter 1, stage 1, where a shipped file exists too. Both can be
// played, so only the switch decides which one is.
TEST_F(DevConsole, EachLauncherWithTheLocalSwitchOnPlaysTheEditedCopy) {
    namespace IO = FightStageConfigIOExtention;
    struct Case {
        std::string_view Button;
        FightPlayMode Mode;
        std::string_view Scene;
    };
    const Case launchers[] = {
        {"GameView/FireFight", FightPlayMode::FightNormal, FightNormalSceneLogic::SceneUniqName},
        {"GameView/FireFightChallenge", FightPlayMode::FightChallenge, FightChallengeModeSceneLogic::SceneUniqName},
        {"GameView/FireFightBoss", FightPlayMode::FightBoss, FightBossModeSceneLogic::SceneUniqName},
        {"GameView/FireFightStoryMode", FightPlayMode::FightStoryMode, FightStoryModeSceneLogic::SceneUniqName},
    };
    for (const Case& launcher : launchers) {
        const auto stage = IO::ReadStageConfigFile(launcher.Mode, 1, 1, false);
        ASSERT_TRUE(stage);
        // Serves as the mark of the edited copy: the stage that is finally played is recognised by
        // this value.
        stage->SubStages.at(0)->Monsters.at(0)->MaxHp = 777'777;
        ASSERT_TRUE(IO::WriteLocalStageConfigFile(launcher.Mode, 1, *stage));
        // The fixture has opened the console for the first round. Each launch then replaces it
        // with a fight, so later rounds have to open it anew and set the switch and both inputs
        // again.
        if (!Scenes::IsLoaded(DevConsoleSceneLogic::SceneUniqName)) Open();
        Go("GameView");
        Sight::Find("GameView/LocalFile").at(0)->Get<Toggle>()->SetOn(true);
        SetInput("GameView/Chapter", "1");
        SetInput("GameView/Stage", "1");
        Tap(launcher.Button);
        game_.Run(3);
        // A story stage tells its story first.
        for (int line = 0; line < 20; ++line) {
            // Where no story dialog is open, the loop ends on its first pass. The bound of 20
            // keeps a dialog that never closes from hanging the test.
            const auto dialog = PX::UI::DialogUISystem::Instance()->CurrentDialog();
            if (!dialog || dialog->GetNode().Name != "StoryModeStoryViewPopupDialog") break;
            dialog->GetNode().At<Button>("Next").Click();
            game_.Run(0.4f);
        }

        ASSERT_TRUE(Scenes::IsLoaded(launcher.Scene)) << launcher.Button;
        const auto played = Scenes::FindAll<FightMainLogic>().at(0)->StageConfig();
        EXPECT_EQ(played->SubStages.at(0)->Monsters.at(0)->MaxHp, 777'777) << launcher.Button;
        // The fight has to go before the next round, which takes the first FightMainLogic it finds
        // and must not get this one.
        Scenes::Unload(std::string(launcher.Scene));
        game_.Run(0.5f);
    }
}

// Leaves the local switch alone and writes no copy, so it covers the plain launch of a boss stage.
TEST_F(DevConsole, TheBossButtonStartsABossFight) {
    Go("GameView");
    SetInput("GameView/Chapter", "1");
    SetInput("GameView/Stage", "1");
    Tap("GameView/FireFightBoss");
    game_.Run(3);
    EXPECT_TRUE(Scenes::IsLoaded("FightBossModeScene"));
}

TEST_F(DevConsole, TheDamageMultiplierTakesAnyWholeNumberAndSaysSo) {
    Go("GameView");
    for (const char* bad : {"", "1.5", "x2"}) {
        TypeInto("GameView/Damage", bad);
        Tap("GameView/FireFightDamage");
        game_.Run(1.1f);
        EXPECT_FALSE(Shows("OkPopup/MainView/Button")) << bad;
        EXPECT_EQ(DevConsoleSceneLogic::FightDamageAmplify, 1) << bad;
    }
    // Zero and negative numbers are accepted as well. The value 5000000000 does not fit in 32
    // bits, so it shows that the multiplier is kept in a wider type. The space before it is
    // skipped when the number is read but stays in the field.
    for (const auto& [typed, amp] :
         {std::pair{"0", 0LL}, std::pair{"-3", -3LL}, std::pair{" 5000000000", 5000000000LL}}) {
        TypeInto("GameView/Damage", typed);
        Tap("GameView/FireFightDamage");
        game_.Run(1.1f);
        EXPECT_EQ(TextOf("OkPopup/MainView/Message"), Format("데미지 배율이 {0}로 설정되었습니다.", amp)) << typed;
        EXPECT_EQ(DevConsoleSceneLogic::FightDamageAmplify, amp);
        Tap("OkPopup/MainView/Button");
        EXPECT_FALSE(game_->IsQuitRequested()) << "this box quits nothing";
        EXPECT_EQ(InputOf("GameView/Damage"), typed) << "the field keeps its text";
    }
    // The multiplier is static and would carry over into later tests in the same process, where
    // this test's own checks for 1 after a bad entry would fail too.
    DevConsoleSceneLogic::FightDamageAmplify = 1;
}

TEST_F(DevConsole, TheSavedProgressShowsItsChapterAndItsStageEachInItsOwnField) {
    // The accessor gives only a const view, so the cast arranges the progress past the rules. It
    // is done before the page opens, and with two different numbers, since equal ones would not
    // reveal swapped fields.
    auto& progress = const_cast<UserFightNormalInfo&>(*game_.Logic().FightNormalInfo());
    progress.ChapterNumber = 2;
    progress.StageNumber = 7;
    Go("GameView");
    EXPECT_EQ(InputOf("GameView/SaveChapter"), "2");
    EXPECT_EQ(InputOf("GameView/SaveStage"), "7");
}

TEST_F(NewDevConsole, WithoutASavedGameTheProgressIsEmptyAndGrantsDoNothing) {
    Go("GameView");
    EXPECT_EQ(InputOf("GameView/SaveChapter"), "");
    EXPECT_EQ(InputOf("GameView/SaveStage"), "");
    // The prompt still opens and takes the number without a player. Only the grant behind it has
    // no effect, so the amount stays at 0.
    Tap("PossessionBox[2]/Icon");
    game_.Run(1.1f);
    Answer("500");
    EXPECT_EQ(TextOf("PossessionBox[2]/Info"), "보유수량 : 0");
}

TEST_F(DevConsole, GrantsGoThroughTheRulesAndShowAtOnce) {
    game_.Db().OnUpdateClearTutorial(TutorialDefFlags::FirstLobby);
    Go("GameView");
    EXPECT_EQ(InputOf("GameView/SaveChapter"), "1");
    EXPECT_EQ(TextOf("PossessionBox[2]/Name"), "Gold");
    Tap("PossessionBox[2]/Icon");
    game_.Run(1.1f);
    Answer("1200");
    EXPECT_EQ(game_.Amount(PossessionType::Gold), 1200);
    EXPECT_EQ(TextOf("PossessionBox[2]/Info"), "보유수량 : 1200");

    Tap("UpdateHeroLevel01");
    game_.Run(1.1f);
    Answer("100000");  // no such level
    EXPECT_EQ(game_.Logic().FindUserActiveHeroChar()->Level, 1);
    game_.Run(1.1f);
    // The prompt takes 100000, which is a whole number, and the refusal comes from the level rules
    // behind it. The hero stays at level 1 and the question has to be asked again.
    Tap("UpdateHeroLevel01");
    game_.Run(1.1f);
    Answer("7");
    EXPECT_EQ(game_.Logic().FindUserActiveHeroChar()->Level, 7);

    Tap("TutorialSkipBtn");
    EXPECT_TRUE(game_.Logic().IsClearTutorial(TutorialDefFlags::ContentsView));

    Go("GhostView");
    const Ref<Node> row = Sight::Find("GhostRow[1]").at(0);
    // This reference is read again after the grant, so the page has to update the same row in
    // place. The row's Ref keeps the node alive until then.
    const Image& icon = row->At<Image>("Icon");
    EXPECT_TRUE(icon.Grey);
    EXPECT_EQ(TextOf("GhostRow[1]/Info"), "보유 : 0");
    Tap("GhostRow[1]/Icon");
    game_.Run(1.1f);
    // The exit button answers -1, which must not be taken as an amount to grant.
    Tap("CountPopup/MainView/ExitButton");
    EXPECT_EQ(TextOf("GhostRow[1]/Info"), "보유 : 0") << "a cancel grants nothing";
    game_.Run(1.1f);
    Tap("GhostRow[1]/Icon");
    game_.Run(1.1f);
    Answer("3");
    EXPECT_EQ(TextOf("GhostRow[1]/Info"), "보유 : 3");
    EXPECT_FALSE(icon.Grey);

    Go("CommonItemView");
    Tap("CommonItemView/AllAcquireItemBtn");
    EXPECT_EQ(TextOf("CommonItemRow[1]/Info"), "보유 : 0") << "the common items' grant-all does nothing";
}

TEST_F(DevConsole, RemovingTheDataLeavesNothingForTheQuitToWriteBack) {
    game_.SetAmount(PossessionType::Gold, 900);
    Platform::Current().Preferences.SetInt("audio", 1);
    // What was set aside, and what only looks like the save, are not the game's data.
    const std::string kept[] = {"DbSet.damaged-1.appdata", "DbSet.notes.txt"};
    for (const std::string& name : kept) ReplaceFile(PX::IO::FilePath(name), "kept");
    Tap("RemoveGameDataBtn");
    game_.Run(1.1f);
    EXPECT_EQ(TextOf("OkPopup/MainView/Message"), "성공적으로 삭제 하였습니다.\n게임을 재시작해주세요");
    EXPECT_TRUE(DevConsoleSceneLogic::IsRemoveUserDataFile);
    Tap("OkPopup/MainView/Button");
    EXPECT_TRUE(game_->IsQuitRequested());

    // The request alone ends nothing here, so the test quits by hand. An ordinary quit saves, and
    // a save written now would bring the old player back and fail the newcomer check.
    // KillAndRelaunch follows because Relaunch would quit a second time.
    game_->Quit();
    game_.KillAndRelaunch();
    EXPECT_TRUE(game_.Logic().IsNewbiUser());
    EXPECT_FALSE(Platform::Current().Preferences.Has("audio"));
    for (const std::string& name : kept) EXPECT_EQ(ReadFile(PX::IO::FilePath(name)), "kept") << name;
    // Static like the damage multiplier, and put back so that later tests do not start with the
    // removal flag set.
    DevConsoleSceneLogic::IsRemoveUserDataFile = false;
}

TEST_F(DevConsole, TheOverrideWorkbookCanBeRemovedOnlyWhileThereIsOne) {
    const auto removable = [] {
        return Sight::Find("RemoveConfigDownloadBtn").at(0)->Get<ButtonControl>()->IsInteractable();
    };
    // Each test has a data folder of its own that starts empty, so there is no override workbook
    // yet.
    EXPECT_FALSE(removable());
    // The content is irrelevant, as the button depends on whether the file exists. Going to
    // another page and back is what makes the home page look again.
    PX::IO::DataFileManager::WriteFile(GameConfigLoader::JsonDataFile, "{}");
    Go("GameView");
    Tap("TopBar/BackBtn");
    ASSERT_TRUE(removable()) << "the home page looks again each time it is shown";

    Tap("RemoveConfigDownloadBtn");
    game_.Run(1.1f);
    EXPECT_EQ(TextOf("OkPopup/MainView/Message"), "성공적으로 삭제 하였습니다.\n게임을 재시작해주세요");
    EXPECT_FALSE(PX::IO::DataFileManager::HasFile(GameConfigLoader::JsonDataFile));
    Tap("OkPopup/MainView/Button");
    EXPECT_TRUE(game_->IsQuitRequested());
}

TEST_F(DevConsole, AFileThatCannotBeDeletedIsNotReportedAsDeleted) {
    // A folder where the downloaded workbook would be cannot be removed as a file.
    const std::filesystem::path blocked = PX::IO::AppDataFilePath(GameConfigLoader::JsonDataFile);
    // The inner folder is needed, since std::filesystem::remove deletes an empty directory but
    // fails on one with something in it.
    std::filesystem::create_directories(blocked / "inside");
    // Called directly, since the home page was last shown before the folder was made and its
    // button need not be enabled.
    Scenes::FindAll<DevViewMain>().at(0)->RemoveConfigDownloadFile();
    game_.Run(1.1f);
    EXPECT_EQ(TextOf("OkPopup/MainView/Message"), "삭제에 실패하였습니다.");
    Tap("OkPopup/MainView/Button");
    EXPECT_FALSE(game_->IsQuitRequested());
    EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("Cannot remove")));
}

TEST_F(DevConsole, TheLogPageFiltersAndOpensAnEntryToItsWholeTrace) {
    PX::LogHistory::Instance().Clear();
    Log::Info("a line");
    Log::Warning("a warning");
    // Guard catches the exception and logs it. The line breaks in its first argument give the
    // trace several lines, so that a collapsed row and an open one differ.
    Log::Guard("the shop\nthe till\nthe door", [] { throw std::runtime_error("sold out"); });
    log_.TakeErrors();
    Go("LogHistoryView");
    const auto titles = [] {
        std::vector<std::string> shown;
        for (const Ref<Node>& row : Sight::Find("LogRow")) shown.push_back(row->At<Text>("Title").Value);
        return shown;
    };
    EXPECT_THAT(titles(), ElementsAre("a line", "a warning", "msg=[sold out]"));
    Tap("MenuView/Warning");
    EXPECT_THAT(titles(), ElementsAre("a warning"));
    // An exception is a type of its own for the filter, so the error list stays empty although one
    // was logged.
    Tap("MenuView/Error");
    EXPECT_THAT(titles(), ElementsAre());
    Tap("MenuView/Exception");
    ASSERT_THAT(titles(), ElementsAre("msg=[sold out]"));

    // Collapsed, the trace shows where it was logged; open, also where it was caught.
    const std::string trace = PX::LogHistory::Instance()[2].StackTrace;
    // History entries count from 0 and rows in a path from 1, so entry 2 is the third one logged,
    // and it is row 1 now that the filter has left only the exception.
    EXPECT_THAT(TextOf("LogRow[1]/Message"), HasSubstr("Log.h:"));
    // Kept for two later comparisons: the opened row must be taller, and the row that is shown
    // again after a change of filter must be exactly this high.
    const float collapsed = Sight::Find("LogRow[1]").at(0)->Size().y;
    Tap("LogRow[1]");
    EXPECT_EQ(TextOf("LogRow[1]/Message"), trace);
    EXPECT_GT(Sight::Find("LogRow[1]").at(0)->Size().y, collapsed);

    // A row that comes back from the pool is closed, and the first tap opens it.
    Tap("MenuView/All");
    Tap("MenuView/Exception");
    EXPECT_EQ(Sight::Find("LogRow[1]").at(0)->Size().y, collapsed);
    Tap("LogRow[1]");
    EXPECT_EQ(TextOf("LogRow[1]/Message"), trace);

    // Clear empties the history itself as well as the list, so no filter could bring the rows
    // back.
    Tap("MenuView/Clear");
    EXPECT_THAT(titles(), ElementsAre());
    EXPECT_EQ(PX::LogHistory::Instance().Count(), 0);
}

TEST_F(DevConsole, EachLogTypeShowsItsIcon) {
    PX::LogHistory::Instance().Clear();
    Log::Info("a line");
    Log::Warning("a warning");
    Log::Error("an error");
    Log::Guard("the shop", [] { throw std::runtime_error("sold out"); });
    log_.TakeErrors();
    Go("LogHistoryView");
    // Rows count from 1 in the order of logging. A row without a sprite gives an empty string,
    // which fails the comparison instead of reading through null.
    const auto iconOf = [](int row) {
        const auto& sprite = Sight::Find(Format("LogRow[{0}]/Icon", row)).at(0)->Get<Image>()->Sprite;
        return sprite ? std::string(sprite->Path()) : "";
    };
    EXPECT_EQ(iconOf(1), "Sprite/Dev/LogWarning") << "a line";
    EXPECT_EQ(iconOf(2), "Sprite/Dev/LogWarning") << "a warning";
    EXPECT_EQ(iconOf(3), "Sprite/Dev/LogError") << "an error";
    EXPECT_EQ(iconOf(4), "Sprite/Dev/LogError") << "an exception";

    // The log makes no assertions of its own; a row shows one as the template has it.
    DevLogHistoryPieceUI& row = *Sight::Find("LogRow[1]").at(0)->Get<DevLogHistoryPieceUI>();
    // Handed to the row directly. Row 1 has shown the warning icon until now, so the row must also
    // return to its template's icon when it is used again.
    row.OnUpdateView({"a check", "here\n", PX::LogType::Assert}, nullptr);
    EXPECT_EQ(iconOf(1), "Sprite/Dev/LogAssert");
}

// The short form is the text before the first line break. A trace without a break gives nothing,
// and so does one that begins with a break, while "a.cpp:3" followed by a break gives "a.cpp:3".
// The function is static, so no engine is needed.
TEST(DevLogHistoryPieceUI, ShowsOnlyATracesFirstLineWhenThereIsOne) {
    struct Case {
        std::string_view Trace;
        std::string_view Shown;
    };
    for (const auto [trace, shown] : {Case{"", ""}, Case{"one line", ""}, Case{"\nstarts broken", ""},
                                      Case{"first\nsecond", "first"}, Case{"a.cpp:3\n", "a.cpp:3"}}) {
        EXPECT_EQ(DevLogHistoryPieceUI::FindShortStackTrace(trace), shown) << trace;
    }
}

}  // namespace
}  // namespace Quondel
