/*
 * Plays the level tool's scene with taps and typed text, then checks the windows, the message box
 * and the stage files on disk. The fixture LevelTool loads the scene in a wide window;
 * LevelToolChapter builds on it, replaces the stages on disk by a few of its own and opens the
 * chapter window on chapter 1. Most edits go from an input through a window to the stage file
 * functions, and the tests read the files back to confirm them. Two tests stand outside the
 * fixtures because they need a state that must exist before the scene loads. The last tests cover
 * the parts the windows share: the form, the list, and the handles that move and size a window.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "app/GameClock.h"
#include "base/EnumTable.h"
#include "base/Files.h"
#include "base/Format.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/EngineTime.h"
#include "engine/input/Cursor.h"
#include "engine/platform/Platform.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "framework/dialogs/DialogUISystem.h"
#include "framework/io/AppData.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"
#include "tools/leveleditor/DevToolEditor.h"
#include "tools/leveleditor/LevelToolSceneLogic.h"
#include "tools/leveleditor/ToolInput.h"
#include "tools/leveleditor/base/ToolListView.h"
#include "tools/leveleditor/base/ToolPropertyPanel.h"
#include "tools/leveleditor/windows/TooFightChapterEditor.h"
#include "tools/leveleditor/windows/TooFightStageEditor.h"
#include "tools/leveleditor/windows/ToolFieldObjectEditor.h"
#include "tools/leveleditor/windows/ToolFieldPickEditor.h"
#include "tools/leveleditor/windows/ToolFightBarragePatternEditor.h"
#include "tools/leveleditor/windows/ToolFightFieldViewTweenEditor.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
namespace IO = FightStageConfigIOExtention;

/// The tool as it starts, in a landscape window, driven by real input.
class LevelTool : public testing::Test {
protected:
    // The window size is set before the scene loads, so the tool lays itself out in the wide
    // window from its first frame.
    LevelTool() {
        Screen::SetWindowSize({1600, 900});
        Scenes::Load("LevelTool");
        game_.Run(0.5f);
    }

    void Tap(std::string_view path) {
        player_.Tap(path);
        game_.Step(2);
    }

    /// Taps the field and types into it, as a user does: every keystroke is an edit.
    void TypeInto(std::string_view path, std::string_view text) { ToolInput::TypeInto(player_, game_, path, text); }

    /// Opens the drop-down and picks the option with that text.
    void Choose(std::string_view path, std::string_view option) {
        // Picks by text, but taps the option by position: "0003" in the list "선택하지않음", "0001",
        // "0003" is found at 2 and tapped as Option2. If the text is missing, the ASSERT leaves
        // this helper alone; the test records a failure and goes on.
        const Ref<Dropdown> dropdown = Sight::Find(path).at(0)->Get<Dropdown>();
        const auto& options = dropdown->Options();
        const auto found = std::ranges::find(options, option);
        ASSERT_NE(found, options.end()) << option;
        Tap(path);
        Tap(Format("Option{0}", found - options.begin()));
    }

    static bool Shows(std::string_view path) { return !Sight::Find(path).empty(); }
    // Gives the first text below the node, or an empty one if it has none. The path must match
    // something, since at(0) throws on an empty result; Message therefore asks Shows first.
    static std::string TextOf(std::string_view path) {
        const std::vector<std::string> texts = Sight::TextsOf(*Sight::Find(path).at(0));
        return texts.empty() ? "" : texts.front();
    }
    static std::string Message() { return Shows("MessageBox/Message") ? TextOf("MessageBox/Message") : ""; }
    void DismissMessage() { Tap("MessageBox/OK"); }

    // The registry finds a window whether it is open or closed, so a result here does not mean
    // that it is on screen. Use Shows for that.
    static Ref<TooFightChapterEditor> ChapterWindow() {
        return DevToolEditor::Instance()->FindEditor(TooFightChapterEditor::WindowName).As<TooFightChapterEditor>();
    }

    // Apart from the number the stage keeps its default values. The file goes to the tool's local
    // stages, where the launchers and the chapter window look for it.
    static void WriteStage(FightPlayMode mode, int chapter, int stage) {
        FightCommonStageConfig config;
        config.StageNumber = stage;
        ASSERT_TRUE(IO::WriteLocalStageConfigFile(mode, chapter, config));
    }

    LogCapture log_;
    TestPlayer game_;
    Player player_{*game_};
};

TEST_F(LevelTool, TheRegistryOpensAWindowOnceAndRunsItsCloseActionFirst) {
    const Ref<DevToolEditor> editor = DevToolEditor::Instance();
    EXPECT_FALSE(Shows("FightChapterEditor"));
    int binds = 0;
    std::string trace;
    // The bind action runs at once, the close action long after this lambda has returned. It
    // therefore holds its own copy of the name, while trace is a reference to a local that lives
    // as long as the test.
    const auto open = [&](std::string name) {
        return editor->OpenEditor<TooFightChapterEditor>(
            TooFightChapterEditor::WindowName, [&](TooFightChapterEditor&) { ++binds; },
            [&trace, name] { trace += name + (ChapterWindow()->ChapterConfig() ? " bound " : " unbound "); });
    };
    ASSERT_TRUE(open("first"));
    // The window is open already, so this binds it again, which makes binds 2, but its close
    // action is not taken. The trace shows "first" alone, and opening the window again by the
    // button brings neither action back.
    ASSERT_TRUE(open("second"));
    game_.Step();
    EXPECT_EQ(binds, 2);
    EXPECT_TRUE(Shows("FightChapterEditor/Mode"));

    Tap("FightChapterEditor/Exit");
    Tap("OpenChapter");
    Tap("FightChapterEditor/Exit");
    EXPECT_EQ(trace, "first unbound ");
    EXPECT_FALSE(Shows("FightChapterEditor"));

    // An unknown name gives an empty result and an error in the log. The test takes that error
    // from the log and checks its text.
    EXPECT_FALSE(editor->FindEditor("NoSuchWindow"));
    EXPECT_THAT(log_.TakeErrors(), ElementsAre("FindEditor Error NoSuchWindow"));
}

/// The scene names each window's template as its class names the window.
template <class... Windows>
void ExpectRegistered() {
    // The fold expression runs one small lambda for each window type. The cast yields nothing both
    // when the name is not registered and when it belongs to another class, so one check covers
    // both mistakes.
    const Ref<DevToolEditor> editor = DevToolEditor::Instance();
    ([&] { EXPECT_TRUE(editor->FindEditor(Windows::WindowName).template As<Windows>()) << Windows::WindowName; }(),
     ...);
}

TEST_F(LevelTool, EveryWindowIsInTheSceneUnderItsClassesName) {
    ExpectRegistered<TooFightChapterEditor, TooFightStageEditor, ToolFightMonsterEditor,
                     ToolFightMonsterCollisionObjEditor, ToolFieldObstacleEditor, ToolFieldMonsterPickEditor,
                     ToolFieldObstaclePickEditor, ToolFightBarragePatternEditor, ToolFightFieldViewTweenEditor>();
    EXPECT_THAT(log_.TakeErrors(), ElementsAre());
}

TEST_F(LevelTool, OnAFreshMachineItStartsFromTheShippedStages) {
    // The tool copies the shipped stages into its local folder as it starts, so both the chapter
    // file and the first stage can be read without anything having been saved.
    EXPECT_TRUE(IO::ReadChapterConfigsFile(true));
    EXPECT_TRUE(IO::IsExistsStageConfigFile(FightPlayMode::FightNormal, 1, 1, true));
}

TEST_F(LevelTool, TheNewestMessageWinsAndOneClickDismissesIt) {
    int dismissed = 0;
    DevToolEditor::ShowOKMessageBox("하나", [&] { ++dismissed; });
    // Replaces the first message before it was seen. Its callback goes with it: the click that
    // dismisses the second message must not run it, so the count stays 0.
    DevToolEditor::ShowOKMessageBox("둘");
    game_.Step();
    EXPECT_EQ(Message(), "둘");
    DismissMessage();
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(dismissed, 0);
}

TEST_F(LevelTool, BesideAGameTheWindowsAndTheBoxKeepToTheTool) {
    Tap("InApp");
    ASSERT_TRUE(player_.WaitUntil([] { return Scenes::IsLoaded("MainScene"); }, 20));
    game_.Run(1);
    int gameCloses = 0;
    // Kept in a named variable because the same handler has to be passed to Remove at the end. The
    // event is static and the lambda refers to a local count, so leaving it registered would let
    // it outlive that count.
    const PX::UI::DialogUISystem::DialogEvent::Handler countClose = [&](PX::UI::DialogUI&, PX::UI::DialogUISystem&) {
        ++gameCloses;
    };
    PX::UI::DialogUISystem::OnUpdateCloseDialog().Add(countClose);

    const Ref<DevToolEditor> editor = DevToolEditor::Instance();
    ASSERT_TRUE(editor->OpenEditor<TooFightChapterEditor>(TooFightChapterEditor::WindowName));
    const Ref<PX::UI::DialogUISystem> games = PX::UI::DialogUISystem::Instance();
    ASSERT_TRUE(games);
    // DevToolEditor is itself a DialogUISystem, so the two could be mistaken for each other. The
    // game's instance must be a separate one, which does not hold the tool's window as its current
    // dialog and does not lie within the tool's canvas.
    EXPECT_NE(games, Ref<PX::UI::DialogUISystem>(editor));
    EXPECT_NE(games->CurrentDialog(), Ref<PX::UI::DialogUI>(ChapterWindow()));
    EXPECT_FALSE(games->GetNode().IsWithin(*Sight::Find("ToolCanvas").at(0)));

    Say("도구의 메시지");
    game_.Step();
    EXPECT_EQ(TextOf("ToolCanvas/MessageBox/Message"), "도구의 메시지");
    DismissMessage();
    Tap("FightChapterEditor/Exit");
    EXPECT_FALSE(Shows("FightChapterEditor"));
    EXPECT_EQ(gameCloses, 0) << "the game hears nothing of the tool's windows";
    PX::UI::DialogUISystem::OnUpdateCloseDialog().Remove(countClose);
}

TEST_F(LevelTool, ALauncherRefusesBadNumbersAndMissingFilesAndKeepsTheInputs) {
    // With the stage left empty the numbers are refused before a file is looked for. Stage 99
    // below is a fair number without a file, which gives the other message. Both refusals leave
    // the inputs as typed, so the user can correct them.
    TypeInto("InputChapter", "1");
    Tap("FightNormal");
    EXPECT_EQ(Message(), "유효하지 않은 챕터및 스테이지 번호입니다.");
    DismissMessage();

    TypeInto("InputStage", "99");
    Tap("FightDefence");
    EXPECT_EQ(Message(), "해당 챕터 및 스테이지 파일이 없습니다");
    EXPECT_EQ(TextOf("InputChapter"), "1");
    EXPECT_FALSE(ToolSideGame::IsRunning());
}

TEST_F(LevelTool, ATestPlayRunsBesideTheToolAndAnyLauncherStopsIt) {
    WriteStage(FightPlayMode::FightDefence, 1, 2);
    // The tool alone reaches no online service; the game beside it does, as it would anywhere.
    EXPECT_FALSE(Platform::Current().IsNetworkReachable);
    TypeInto("InputChapter", "1");
    TypeInto("InputStage", "2");
    int edits = 0;
    // The handler is added after the typing, so it counts just what the launch does to the field.
    // The field is emptied, yet the count stays 0: clearing it must not pass for an edit by the
    // user.
    Sight::Find("InputChapter").at(0)->Get<InputField>()->Changed.Add([&](const std::string&) { ++edits; });
    Tap("FightDefence");
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(Sight::Find("InputChapter").at(0)->Get<InputField>()->Value(), "");
    EXPECT_EQ(TextOf("InApp"), "게임 종료");
    EXPECT_TRUE(Platform::Current().IsNetworkReachable);
    ASSERT_TRUE(player_.WaitUntil([] { return Scenes::IsLoaded("FightDefenceScene"); }, 20));
    game_.Run(1);
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("LevelTool", "FightDefenceScene"));
    // The game gets a strip 480 wide out of the 1600, at full height. In the pixel checks below x
    // = 240 lies inside that strip, while 1100 and 1590 lie beside it and show the same
    // background.
    EXPECT_EQ(Screen::Size(), (Int2{480, 900}));
    // The game's world shows in its strip only: beside it lies the tool's own empty background.
    const Texture window = Display::CaptureWindow();
    EXPECT_EQ(window.At(1100, 450), window.At(1590, 300));
    EXPECT_NE(window.At(240, 450), window.At(1590, 300));

    GameClock::SetTimeScale(0);  // the fight was paused
    // While a game runs, a launcher stops it, even the one of another mode. It does not start its
    // own mode, and the empty inputs bring up no message. The paused clock is put back to 1, or
    // the tool and the next game would stay frozen.
    Tap("FightNormal");
    game_.Step(2);
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("LevelTool"));
    EXPECT_EQ(GameClock::TimeScale(), 1);
    EXPECT_EQ(TextOf("InApp"), "게임 실행");
    EXPECT_FALSE(ToolSideGame::IsRunning());
    EXPECT_FALSE(Platform::Current().IsNetworkReachable);
    EXPECT_EQ(Message(), "");  // stopping starts nothing, and says nothing
}

TEST_F(LevelTool, StoppingWhileTheLoadingSceneRunsLeavesOnlyTheTool) {
    Tap("InApp");
    // The game is caught in the middle of its start, before MainScene is there. Stopping has to
    // cancel the rest of the loading as well; the three seconds afterwards show that no later
    // scene arrives.
    ASSERT_TRUE(player_.WaitUntil([] { return Scenes::IsLoaded("LoadingScene"); }, 5));
    EngineTime::SetScale(0);
    Tap("InApp");
    game_.Run(3);
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("LevelTool"));
    EXPECT_EQ(EngineTime::Scale(), 1);

    // The next start is not frozen by a paused preview.
    EngineTime::SetScale(0);
    Tap("InApp");
    EXPECT_EQ(EngineTime::Scale(), 1);
    ASSERT_TRUE(player_.WaitUntil([] { return Scenes::IsLoaded("MainScene"); }, 20));
    EXPECT_TRUE(Scenes::IsLoaded("LevelTool"));
}

TEST(LevelToolOnAFreshMachine, AGameStartedFromTheToolBeginsWithANewPlayer) {
    const LogCapture log;
    TestPlayer game(TestPlayer::Game::None);
    Screen::SetWindowSize({1600, 900});
    Scenes::Load("LevelTool");
    game.Run(0.5f);
    ASSERT_TRUE(game.Logic().IsNewbiUser());

    // Clicked directly, with no frame run before the checks, so the new player has to be set up
    // within the click itself.
    Sight::Find("InApp").at(0)->Get<Button>()->Click();
    EXPECT_FALSE(game.Logic().IsNewbiUser());
    EXPECT_TRUE(game.Logic().IsOnStartupGame());
    Player player(*game);
    EXPECT_TRUE(player.WaitUntil([] { return Scenes::IsLoaded("MainScene"); }, 20));
}

TEST(LevelToolStarting, ClearsWhatWritesOfItsStagesCutShortLeft) {
    namespace fs = std::filesystem;
    const LogCapture log;
    TestPlayer game(TestPlayer::Game::None);
    // The leftovers are put in place before the scene loads, since the clean-up is part of the
    // tool's start.
    const fs::path chapter = PX::IO::FilePath("Levels/Fight/Shooting/Chapter/001");
    const fs::path writing = chapter / WritingFolderName;
    fs::create_directories(writing);
    fs::permissions(writing, fs::perms::owner_all, fs::perm_options::replace);
    // Of a stage that the start does not write again.
    ReplaceFile(writing / "0099.txt.tmp-Ab12cd", "{\"Ver");
    // The name resembles that of an unfinished write, but the file lies in the chapter folder and
    // not in the folder for writes. The clean-up goes by folder, so it must leave this one alone.
    ReplaceFile(chapter / "0001.txt.tmp-mynote", "the designer's own");

    Scenes::Load("LevelTool");
    game.Run(0.5f);
    EXPECT_FALSE(fs::exists(writing));
    EXPECT_EQ(ReadFile(chapter / "0001.txt.tmp-mynote"), "the designer's own");
}

TEST_F(LevelTool, ChaptersAreMadeOncePerModeAndSavedWithAllModes) {
    Tap("OpenChapter");
    TypeInto("NewChapter", "5");
    Tap("CreateChapter");
    EXPECT_EQ(Message(), "신규 챕터를 추가하였습니다.");
    DismissMessage();
    TypeInto("NewChapter", "5");
    Tap("CreateChapter");
    EXPECT_EQ(Message(), "이미 존재하는 챕터 데이터입니다.");
    DismissMessage();

    // Changing the mode drops chapters that were not saved, so chapter 5 of the normal mode is
    // gone from here on. The same number can be added to the boss mode, because numbers are unique
    // within a mode and not across modes.
    Choose("FightChapterEditor/Mode", "보스모드");
    TypeInto("NewChapter", "5");
    Tap("CreateChapter");
    EXPECT_EQ(Message(), "신규 챕터를 추가하였습니다.");
    DismissMessage();
    Tap("SaveChapters");
    EXPECT_EQ(Message(), "챕터 데이터를 저장하였습니다.");

    // Read back from the file: the save wrote the boss chapter 5, and the normal one had already
    // been dropped.
    const auto saved = IO::ReadChapterConfigsFile(true);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->FindChapter(FightPlayMode::FightBoss, 5));
    EXPECT_FALSE(saved->FindChapter(FightPlayMode::FightNormal, 5));  // dropped by the mode change before the save
}

class LevelToolChapter : public LevelTool {
protected:
    LevelToolChapter() {
        // In place of the shipped stages, which the tool copied as it started.
        std::filesystem::remove_all(PX::IO::FilePath("Levels/Fight"));
        FightCommonChapterConfigDirector chapters;
        auto chapter = std::make_shared<FightChapterConfig>();
        chapter->ChapterNumber = 1;
        chapter->MaxStageCount = 3;
        chapters.AppendChapter(FightPlayMode::FightNormal, chapter);
        // A copy and not the same pointer, so an edit to one mode's chapter does not reach the
        // other's.
        auto boss = std::make_shared<FightChapterConfig>(*chapter);
        chapters.AppendChapter(FightPlayMode::FightBoss, boss);
        EXPECT_TRUE(IO::WriteChapterConfigsFile(chapters));
        // Stage 3 is written before stage 1, and the text file below is no stage. The list must
        // come out sorted and without the stranger, as the first test of this fixture checks.
        WriteStage(FightPlayMode::FightNormal, 1, 3);
        WriteStage(FightPlayMode::FightNormal, 1, 1);
        WriteStage(FightPlayMode::FightBoss, 1, 2);
        ReplaceFile(PX::IO::FilePath("Levels/Fight/Shooting/Chapter/001/notes.txt"), "x");

        // The window is opened after the files are written, so that it finds them. The tests then
        // start with chapter 1 of the normal mode selected.
        Tap("OpenChapter");
        Choose("FightChapterEditor/Chapter", "001");
    }
};

TEST_F(LevelToolChapter, AChapterListsItsStageFilesInOrder) {
    EXPECT_EQ(TextOf("FightChapterEditor/Current"), "선택된 챕터 : 1");
    EXPECT_FALSE(Shows("NoChapter"));
    // The list comes from the files and not from MaxStageCount: the count is 3, but stage 2 has no
    // file and is absent. The first option stands for no choice, and picking it is answered as an
    // invalid stage number.
    EXPECT_THAT(Sight::Find("FightChapterEditor/Stage").at(0)->Get<Dropdown>()->Options(),
                ElementsAre("선택하지않음", "0001", "0003"));

    Choose("FightChapterEditor/Stage", "0003");
    const Ref<TooFightStageEditor> stage =
        DevToolEditor::Instance()->FindEditor(TooFightStageEditor::WindowName).As<TooFightStageEditor>();
    ASSERT_TRUE(stage && stage->IsVisible());
    EXPECT_EQ(stage->EditStage()->StageNumber, 3);

    Choose("FightChapterEditor/Stage", "선택하지않음");
    EXPECT_EQ(Message(), "유효하지 않은 스테이지번호입니다.");
}

TEST_F(LevelToolChapter, AWindowsCloseActionFindsItStillBound) {
    std::string seen;
    DevToolEditor::Instance()->OpenEditor<TooFightStageEditor>(
        TooFightStageEditor::WindowName,
        [](TooFightStageEditor& window) {
            // The stage is bound by hand to chapter 1 and stage 3, without the chapter window's
            // drop-down.
            window.TryInit(FightPlayMode::FightNormal, ChapterWindow()->ChapterConfig(), 3);
        },
        [&seen] {
            const auto window = DevToolEditor::Instance()->FindEditor(TooFightStageEditor::WindowName);
            seen = window.As<TooFightStageEditor>()->EditStage() ? "bound" : "unbound";
        });
    ASSERT_TRUE(Shows("TooFightStageEditor"));
    Tap("TooFightStageEditor/Exit");
    // The close action runs before the window lets go of its stage, so an action can still read
    // what was being edited. Once the window is closed the stage is gone from it.
    EXPECT_EQ(seen, "bound");
    EXPECT_FALSE(Shows("TooFightStageEditor"));
    EXPECT_FALSE(
        DevToolEditor::Instance()->FindEditor(TooFightStageEditor::WindowName).As<TooFightStageEditor>()->EditStage());
}

TEST_F(LevelToolChapter, TheStageCountTakesNumbersOnlyAndAModeChangeClearsTheChapter) {
    // Clearing the field is an edit too, and an empty text is not a number, so it is refused with
    // a message.
    TypeInto("FightChapterEditor/MaxStage/Input", "");
    EXPECT_EQ(Message(), "유효하지 않은 데이터입니다");
    DismissMessage();
    TypeInto("FightChapterEditor/MaxStage/Input", "12");
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(ChapterWindow()->ChapterConfig()->MaxStageCount, 12);

    // Chapters belong to a mode, so changing the mode leaves the window without a chapter: the
    // label is emptied and the NoChapter notice appears until one is chosen again.
    Choose("FightChapterEditor/Mode", "보스모드");
    EXPECT_FALSE(ChapterWindow()->ChapterConfig());
    EXPECT_TRUE(Shows("NoChapter"));
    EXPECT_EQ(TextOf("FightChapterEditor/Current"), "");
}

TEST_F(LevelToolChapter, ANewStageIsWrittenAtOnceAndOpened) {
    TypeInto("NewStage", "7");
    Tap("CreateStage");
    // The file exists straight after the tap, while a new chapter stays in memory until
    // SaveChapters. A new stage starts as a normal one with no sub-stages and a time limit of -1.
    const auto stage = IO::ReadStageConfigFile(FightPlayMode::FightNormal, 1, 7, true);
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->FightLimiteTime, -1);
    EXPECT_EQ(stage->Type, FightStageType::Normal);
    EXPECT_TRUE(stage->SubStages.empty());
    EXPECT_TRUE(Shows("TooFightStageEditor"));
    EXPECT_EQ(TextOf("NewStage"), "");

    Tap("TooFightStageEditor/Exit");
    EXPECT_THAT(Sight::Find("FightChapterEditor/Stage").at(0)->Get<Dropdown>()->Options(),
                ElementsAre("선택하지않음", "0001", "0003", "0007"));
    TypeInto("NewStage", "7");
    Tap("CreateStage");
    EXPECT_EQ(Message(), "이미 존재하는 스테이지 데이터입니다.");
}

TEST_F(LevelToolChapter, RemovingAStageDeletesItsFileClosesItsWindowAndTakesItOffTheList) {
    Choose("FightChapterEditor/Stage", "0003");
    // One tap has three effects that must agree: the file is deleted, the stage window closes, and
    // the chapter window drops the number. Were the list not refreshed, it would offer a stage
    // without a file.
    Tap("TooFightStageEditor/RemoveStage");
    EXPECT_EQ(Message(), "스테이지를 삭제하였습니다.");
    EXPECT_FALSE(IO::IsExistsStageConfigFile(FightPlayMode::FightNormal, 1, 3, true));
    EXPECT_FALSE(Shows("TooFightStageEditor"));
    EXPECT_THAT(Sight::Find("FightChapterEditor/Stage").at(0)->Get<Dropdown>()->Options(),
                ElementsAre("선택하지않음", "0001"));
}

TEST_F(LevelToolChapter, AStageIsCopiedAcrossModesUnderItsNewNumber) {
    // CopyMode, CopyChapter and CopyStage name the source; the target is the chapter that is open.
    // Here stage 2 of the boss mode becomes stage 7 of the normal mode, and the number inside the
    // copied record changes from 2 to 7 to match its file.
    Choose("FightChapterEditor/CopyMode", "보스모드");
    TypeInto("CopyChapter", "1");
    TypeInto("CopyStage", "2");
    TypeInto("CopyTo", "7");
    Tap("CopyStageButton");
    EXPECT_EQ(Message(), "스테이지를 복사하였습니다.");
    const auto copy = IO::ReadStageConfigFile(FightPlayMode::FightNormal, 1, 7, true);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->StageNumber, 7);
    DismissMessage();

    const std::tuple<std::string, std::string, std::string, std::string> refusals[] = {
        {"9", "2", "8", "유효하지 않은 챕터 번호입니다"},
        {"1", "5", "8", "유효하지 않은 스테이지 번호입니다"},
        {"1", "2", "7", "이미 존재하는 스테이지 데이터입니다."},
        {"1", "2", "x", ""},
    };
    // The rows go through the checks in turn: chapter 9 does not exist, stage 5 has no file, and 7
    // was taken by the copy just made. The last target is no number at all, which ends the attempt
    // without a message. None of the four writes a file.
    for (const auto& [chapter, stage, to, message] : refusals) {
        TypeInto("CopyChapter", chapter);
        TypeInto("CopyStage", stage);
        TypeInto("CopyTo", to);
        Tap("CopyStageButton");
        EXPECT_EQ(Message(), message) << chapter << " " << stage << " " << to;
        if (!message.empty()) DismissMessage();
    }
    EXPECT_FALSE(IO::IsExistsStageConfigFile(FightPlayMode::FightNormal, 1, 8, true));
}

TEST_F(LevelToolChapter, NumbersThatNoStageCanShipUnderAreRefusedAndNothingIsMade) {
    // Chapters run from 1 to 999, in keeping with three-digit names such as "001". The last value
    // is the largest 32-bit int, so it can still be read as a number and is refused by the range
    // check.
    for (const char* number : {"-5", "0", "1000", "2147483647"}) {
        TypeInto("NewChapter", number);
        Tap("CreateChapter");
        EXPECT_EQ(Message(), "유효하지 않은 챕터 데이터입니다") << number;
        DismissMessage();
    }
    EXPECT_EQ(ChapterWindow()->Chapters().Chapters(FightPlayMode::FightNormal).size(), 1u);

    // Stages run from 1 to 9999, as their names have four digits. A new stage and the target of a
    // copy have the same limits, so each number is tried through both, and the folder still holds
    // stages 1 and 3 alone.
    for (const char* number : {"-5", "0", "10000", "2147483647"}) {
        TypeInto("NewStage", number);
        Tap("CreateStage");
        EXPECT_EQ(Message(), "유효하지 않은 스테이지 데이터입니다") << number;
        DismissMessage();
        TypeInto("CopyChapter", "1");
        TypeInto("CopyStage", "1");
        TypeInto("CopyTo", number);
        Tap("CopyStageButton");
        EXPECT_EQ(Message(), "유효하지 않은 스테이지 번호입니다") << number;
        DismissMessage();
    }
    EXPECT_THAT(IO::ListLocalStageNumbers(FightPlayMode::FightNormal, 1), ElementsAre(1, 3));

    for (const char* count : {"0", "-5", "10000"}) {
        TypeInto("FightChapterEditor/MaxStage/Input", count);
        EXPECT_EQ(Message(), "유효하지 않은 데이터입니다") << count;
        DismissMessage();
    }
    EXPECT_EQ(ChapterWindow()->ChapterConfig()->MaxStageCount, 3);

    // The last numbers that fit are taken.
    TypeInto("NewChapter", "999");
    Tap("CreateChapter");
    EXPECT_EQ(Message(), "신규 챕터를 추가하였습니다.");
    DismissMessage();
    TypeInto("NewStage", "9999");
    Tap("CreateStage");
    EXPECT_TRUE(IO::IsExistsStageConfigFile(FightPlayMode::FightNormal, 1, 9999, true));
}

enum class Shape { Round, Square, NumValues };
// Names the two real values. NumValues is left out, so the form has no name to offer for it.
void Describe(EnumTable<Shape>& table) {
    using enum Shape;
    table.AddNamed<Round, Square>();
}

// A record with one field for each kind of row that the form test touches. Describe gives each
// field its key, its label and, for two of the numbers, a range. Unlabelled has no label, and a
// field without one gets no row in the form.
struct Sample {
    int Count = 3;
    float Scale = 1;
    std::string Name = "a";
    Shape Form = Shape::Square;
    bool Flying = false;
    Vec3 Position{1, 2, 3};
    int Unlabelled = 0;

    static void Describe(Fields<Sample>& fields) {
        fields.Add("Count", &Sample::Count).Label("개수").Range(0, 100);
        fields.Add("Scale", &Sample::Scale).Label("크기").Range(0.01, 10);
        fields.Add("Name", &Sample::Name).Label("이름");
        fields.Add("Form", &Sample::Form).Label("모양");
        fields.Add("Flying", &Sample::Flying).Label("비행");
        fields.Add("Position", &Sample::Position).Label("위치");
        fields.Add("Unlabelled", &Sample::Unlabelled);
    }
};

TEST_F(LevelTool, AFormWritesWhatParsesAndFitsAndRefusesTheRest) {
    const Ref<ToolPropertyPanel> form =
        game_.Build("<ToolForm/>", Sight::Find("ChildView").at(0))->Get<ToolPropertyPanel>();
    const auto record = std::make_shared<Sample>();
    form->Bind(record);
    game_.Step(2);
    std::vector<std::string> changes;
    std::vector<std::string> refusals;
    form->Changed.Add([&](std::string_view key) { changes.emplace_back(key); });
    form->Rejected.Add([&](std::string_view key) { refusals.emplace_back(key); });

    EXPECT_EQ(TextOf("Count/Input"), "3");
    EXPECT_EQ(TextOf("Form/Choice"), "Square");
    EXPECT_FALSE(Shows("Unlabelled"));

    // Set as a paste would set them, past the fields' filters: one edit each.
    const std::tuple<std::string, std::string, bool> edits[] = {
        {"Count/Input", "7", true},    {"Count/Input", "7a", false},   {"Count/Input", "101", false},
        {"Count/Input", "-1", false},  {"Scale/Input", "0.5", true},   {"Scale/Input", "0", false},
        {"Scale/Input", "nan", false}, {"Scale/Input", "1e39", false}, {"Scale/Input", "inf", false},
        {"Name/Input", "나무", true},  {"Position/X", "4.5", true},    {"Position/Y", "x", false},
    };
    // For each edit exactly one of the two events must fire. Count takes whole numbers from 0 to
    // 100, so "7a", "101" and "-1" are refused. Scale has to lie between 0.01 and 10, which rules
    // out 0, and "1e39" is beyond what a float can hold.
    for (const auto& [path, text, accepted] : edits) {
        changes.clear();
        refusals.clear();
        Sight::Find(path).at(0)->Get<InputField>()->SetValue(text);
        EXPECT_EQ(changes.size(), accepted ? 1u : 0u) << path << " " << text;
        EXPECT_EQ(refusals.size(), accepted ? 0u : 1u) << path << " " << text;
    }
    EXPECT_EQ(record->Count, 7);
    EXPECT_EQ(record->Scale, 0.5f);
    EXPECT_EQ(record->Name, "나무");
    // The x became 4.5, and y kept its 2 because the text "x" was refused. The z was 3 at the
    // start and is 0 after the edit: writing a position through this form sets z to 0.
    EXPECT_EQ(record->Position, Vec3(4.5f, 2, 0));

    // Typed, every keystroke is an edit: the record follows the text as far as it is a number.
    TypeInto("Count/Input", "42");
    EXPECT_EQ(record->Count, 42);

    Choose("Form/Choice", "Round");
    EXPECT_EQ(record->Form, Shape::Round);
    Tap("Flying/Switch");
    EXPECT_TRUE(record->Flying);

    record->Count = 9;
    // The form does not watch the record, so a change made from outside shows only after Refresh.
    form->Refresh();
    game_.Step();
    EXPECT_EQ(TextOf("Count/Input"), "9");
}

TEST_F(LevelTool, AListTellsWhichRowWasChosenOrAskedToGo) {
    const Ref<ToolListView> list =
        game_.Build(R"(<ToolList name="Waves" size="300,200"/>)", Sight::Find("ChildView").at(0))->Get<ToolListView>();
    std::vector<std::string> waves{"01", "02", "03"};
    std::vector<int> chosen;
    list->Chosen.Add([&](int index) { chosen.push_back(index); });
    // The owner removes the record and gives the labels anew, from inside the row's own click.
    list->Removed.Add([&](int index) {
        waves.erase(waves.begin() + index);
        // This replaces the rows while the click on one of them is still being handled, so the
        // list must not touch the clicked row after raising Removed. The index counts from 0,
        // whereas Row[3] in a path counts from 1.
        list->SetRows(waves);
    });
    list->SetRows(waves);
    game_.Step(2);

    Tap("Waves/Row[3]/Select");
    EXPECT_THAT(chosen, ElementsAre(2));
    EXPECT_EQ(list->Selected(), 2);
    EXPECT_TRUE(Shows("Waves/Row[3]/Mark"));

    Tap("Waves/Row[1]/Remove");
    EXPECT_THAT(waves, ElementsAre("02", "03"));
    EXPECT_EQ(list->RowCount(), 2);
    // The selection follows the record and not the position: "03" was at index 2 and moves to 1
    // when the first row goes. The "-" texts below are those of the remove buttons.
    EXPECT_EQ(list->Selected(), 1);  // still "03"
    EXPECT_TRUE(Shows("Waves/Row[2]/Mark"));
    EXPECT_FALSE(Shows("Waves/Row[1]/Mark"));
    EXPECT_THAT(Sight::TextsOf(*Sight::Find("Waves").at(0)), ElementsAre("02", "-", "03", "-"));
}

TEST_F(LevelTool, HandlesMoveAndSizeAWindowWithinItsLimits) {
    Tap("OpenChapter");
    const Ref<Node> window = Sight::Find("FightChapterEditor").at(0);
    const Vec2 start = window->LocalPosition();
    const Vec2 title = *Sight::ReachablePoint(*Sight::Find("FightChapterEditor/TitleBar").at(0));
    player_.DragBetween(title, title + Vec2(100, -50), 0.1f);
    game_.Step();
    // The drag is measured in window pixels and the position in the canvas's own units. The limits
    // of 50 and 20 against a drag of 100 and 50 therefore check the direction and rough distance,
    // not an exact value.
    EXPECT_GT(window->LocalPosition().x, start.x + 50);
    EXPECT_LT(window->LocalPosition().y, start.y - 20);
    EXPECT_EQ(Cursor::Shape(), CursorShape::Arrow);

    const Vec2 corner = *Sight::ReachablePoint(*Sight::Find("FightChapterEditor/Resize").at(0));
    // Dragging far beyond what the window allows brings out its limits: it shrinks no further than
    // 320 x 240 and, dragged the other way, grows no further than 1100 x 860.
    player_.DragBetween(corner, corner + Vec2(-2000, 2000), 0.1f);
    EXPECT_EQ(window->Size(), Vec2(320, 240));
    // The corner has moved with the shrinking window, so its point is looked up again before the
    // second drag.
    const Vec2 small = *Sight::ReachablePoint(*Sight::Find("FightChapterEditor/Resize").at(0));
    player_.DragBetween(small, small + Vec2(3000, -3000), 0.1f);
    EXPECT_EQ(window->Size(), Vec2(1100, 860));
}

}  // namespace
}  // namespace Quondel
