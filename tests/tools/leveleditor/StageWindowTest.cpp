/*
 * Drives the level tool's stage window and checks three views of one stage against each other: the
 * record being edited, the preview field and the file on disk. The fixture writes a local stage 9
 * of chapter 1 and opens the window on it; the tests then act through its controls or call its
 * methods directly. Choosing a wave is what lays objects out on the field and gives the create
 * commands a target. Edits live in the window's record until the stage is saved, so a read from
 * disk still shows the old values. Message boxes stay up until dismissed, so a test that taps on
 * closes them first.
 */
#include <cerrno>
#include <filesystem>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Format.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "framework/io/AppData.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"
#include "tools/leveleditor/DevToolEditor.h"
#include "tools/leveleditor/LevelToolSceneLogic.h"
#include "tools/leveleditor/field/ToolFightFieldViewLogic.h"
#include "tools/leveleditor/windows/TooFightStageEditor.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace IO = FightStageConfigIOExtention;

/// The tool with the stage window open on a local stage of three waves, each with a monster, and the third with a
/// part and an obstacle.
class StageWindow : public testing::Test {
protected:
    // The stage goes through the file on purpose: the window loads its own record from disk, so
    // the tests must read Window().EditStage() and not the local variable built here.
    StageWindow() {
        Screen::SetWindowSize({1600, 900});
        Scenes::Load("LevelTool");
        game_.Run(0.5f);
        chapter_->ChapterNumber = 1;
        FightCommonStageConfig stage;
        stage.StageNumber = 9;
        stage.MonsterPool = {{"007", 1.5f}, {"012", 2}};
        for (int number = 1; number <= 3; ++number) {
            auto wave = std::make_shared<FightSubStageConfig>();
            wave->SubStageNumber = number;
            auto monster = FightMonsterBuilderConfig::CreateNewBuilder("001");
            monster->UniqueName = Format("M{0}", number);
            monster->MaxHp = 10;
            wave->Monsters.push_back(monster);
            if (number == 3) {
                // The part is given a wrong owner. While wave 3 has not been chosen the stage
                // check names M3 because of it; choosing the wave rewrites the owner to "M3". Two
                // tests depend on this mismatch, so giving it the right owner here would empty
                // them of meaning.
                auto part = FightMonsterCollisionObjectConfig::CreateNewBuilder("01", "somebody else");
                monster->CollisionObjects.emplace().push_back(part);
                wave->Obstacles.push_back(FightObstacleBuilderConfig::CreateNewBuilder("Crate"));
            }
            stage.SubStages.push_back(wave);
        }
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor. The window opens even if the write failed.
        EXPECT_TRUE(IO::WriteLocalStageConfigFile(FightPlayMode::FightDefence, 1, stage));
        Open(9);
    }

    // The callback captures the stage number by reference, so it must not be kept beyond this
    // call. The steps afterwards let the window appear before a test looks for its controls.
    Ref<TooFightStageEditor> Open(int stage) {
        const Ref<TooFightStageEditor> window = DevToolEditor::Instance()->OpenEditor<TooFightStageEditor>(
            TooFightStageEditor::WindowName,
            [&](TooFightStageEditor& editor) { editor.TryInit(FightPlayMode::FightDefence, chapter_, stage); });
        game_.Step(2);
        return window;
    }

    // Looks the window up again on each call and dereferences the result unchecked, so it must
    // have been opened once. A closed window is still found, which lets tests ask it for
    // IsVisible().
    TooFightStageEditor& Window() const {
        return *DevToolEditor::Instance()->FindEditor(TooFightStageEditor::WindowName).As<TooFightStageEditor>();
    }
    static ToolFightFieldViewLogic& Field() { return *DevToolEditor::Instance()->FieldViewLogic(); }

    void Tap(std::string_view path) {
        player_.Tap(path);
        game_.Step(2);
    }
    // Sets the whole text in one go, not key by key, so the window sees no half-typed value. A
    // path that matches nothing throws from at(0) and fails the test.
    void Set(std::string_view path, std::string text) {
        Sight::Find(path).at(0)->Get<InputField>()->SetValue(std::move(text));
        game_.Step();
    }
    // Turns the shown text into a list index: entry 0 means no wave, so "03" becomes 3 in the
    // fresh stage. The ASSERT leaves only this helper; the calling test carries on after a
    // failure.
    void ChooseWave(std::string_view option) {
        Dropdown& waves = *Sight::Find("TooFightStageEditor/Waves").at(0)->Get<Dropdown>();
        const auto found = std::ranges::find(waves.Options(), option);
        ASSERT_NE(found, waves.Options().end()) << option;
        waves.SetValue(static_cast<int>(found - waves.Options().begin()));
        game_.Step();
    }
    static std::vector<std::string> WaveOptions() {
        return Sight::Find("TooFightStageEditor/Waves").at(0)->Get<Dropdown>()->Options();
    }
    /// What the wave list reads.
    static std::string ShownWave() { return Sight::TextsOf(*Sight::Find("TooFightStageEditor/Waves").at(0)).at(0); }
    // Gives an empty string when no box is open, so a missing message fails a comparison instead
    // of throwing.
    static std::string Message() {
        const auto found = Sight::Find("MessageBox/Message");
        return found.empty() ? "" : Sight::TextsOf(*found.at(0)).at(0);
    }
    void Dismiss() { Tap("MessageBox/OK"); }

    // Members are built in this order and destroyed in reverse. The log capture therefore spans
    // the whole life of the game, and player_, which is built from *game_, has to come after it.
    LogCapture log_;
    TestPlayer game_;
    Player player_{*game_};
    std::shared_ptr<FightChapterConfig> chapter_ = std::make_shared<FightChapterConfig>();
};

TEST_F(StageWindow, ItShowsTheStageAndItsPoolAndWritesTheSettingsAsTheyAreTyped) {
    EXPECT_EQ(Sight::TextsOf(*Sight::Find("TooFightStageEditor/StageText").at(0)).at(0), "챕터 : 001 / 스테이지 : 9");
    EXPECT_EQ(Sight::Find("MonsterPool").at(0)->Get<InputField>()->Value(), "007,1.5|012,2");
    EXPECT_THAT(WaveOptions(), ElementsAre("선택하지없음", "01", "02", "03"));
    EXPECT_FALSE(Sight::Find("CreateMonster").at(0)->Get<Button>()->Interactable);

    Set("HPModify/Input", "1.5");
    // A scale of 0 is not stored as typed: the record ends up with 0.75.
    Set("CharScale/Input", "0");
    // Entries are split at "|" and each is a number and a scale. "x" is dropped, and "1" is padded
    // to "001", so three typed entries leave two.
    Set("MonsterPool", "1,1.5|x|12,2");
    const FightCommonStageConfig& stage = *Window().EditStage();
    EXPECT_EQ(stage.HPModify, 1.5f);
    EXPECT_EQ(stage.CharScale, 0.75f);
    ASSERT_EQ(stage.MonsterPool.size(), 2u);
    EXPECT_EQ(stage.MonsterPool[0].Num, "001");
    EXPECT_EQ(stage.MonsterPool[1].Scale, 2);

    Tap("SaveStage");
    EXPECT_EQ(Message(), "스테이지를 저장하였습니다.");
    EXPECT_EQ(IO::ReadStageConfigFile(FightPlayMode::FightDefence, 1, 9, true)->HPModify, 1.5f);
}

TEST_F(StageWindow, TheBackgroundListSetsTheStagesBackgroundAndItsEmptyEntryClearsNothing) {
    Dropdown& list = *Sight::Find("TooFightStageEditor/Background").at(0)->Get<Dropdown>();
    // The size and the two entries pin the order of the list, since the test chooses by index: 0
    // is the empty entry and 20 the boss background.
    ASSERT_EQ(list.Options().size(), 33u);
    EXPECT_EQ(list.Options()[20], "Prefab/FightBG/Shooting/01_Boss");
    EXPECT_EQ(list.Options()[32], "Prefab/FightBG/FightDefence/01");
    list.SetValue(20);
    game_.Step();
    EXPECT_EQ(Window().EditStage()->FightBGFileName, "Prefab/FightBG/Shooting/01_Boss");
    EXPECT_EQ(Field().FightBGFileName(), "Prefab/FightBG/Shooting/01_Boss");
    // Kept to compare identity later: an equal node at the end proves the background was not torn
    // down and built again.
    const Ref<Node> shown = Field().FightBGView();
    ASSERT_TRUE(shown);

    // The empty entry leaves the stored name alone. It also moves the list off 20, so that
    // choosing 20 again is a real change of the list while the stage's background stays the same.
    list.SetValue(0);
    game_.Step();
    EXPECT_EQ(Window().EditStage()->FightBGFileName, "Prefab/FightBG/Shooting/01_Boss");
    list.SetValue(20);  // the stored one again: the picture stays
    game_.Step();
    EXPECT_EQ(Field().FightBGView(), shown);
}

TEST_F(StageWindow, AFailedSaveKeepsTheOldFileAndSaysSo) {
    Set("HPModify/Input", "3");
    {
        // The fault covers just this one save, so that the message and the file are examined with
        // writing back to normal.
        const FileWriteFault full(ENOSPC);
        Tap("SaveStage");
    }
    EXPECT_THAT(Message(), testing::StartsWith("스테이지를 저장하지 못했습니다."));
    // The typed 3 reached only the record. The file still has 1, the value the fixture wrote by
    // leaving HPModify at its default.
    EXPECT_EQ(IO::ReadStageConfigFile(FightPlayMode::FightDefence, 1, 9, true)->HPModify, 1);
    log_.TakeErrors();
}

TEST_F(StageWindow, AChosenWaveIsLaidOutOnTheFieldAndItsPartsFollowTheirMonster) {
    ChooseWave("03");
    EXPECT_TRUE(Field().IsActiveLogic());
    EXPECT_TRUE(Field().FindMonsterChar("M3"));
    EXPECT_FALSE(Field().FindMonsterChar("M1"));
    const auto& monster = Window().EditSubStage()->Monsters.at(0);
    // The fixture named "somebody else" as owner; laying out the wave has replaced that with the
    // monster that holds the part.
    EXPECT_EQ((*monster->CollisionObjects)[0]->TargetUniqueName, "M3");
    EXPECT_TRUE(Field().FindMonsterCharCollisionObject("M3", (*monster->CollisionObjects)[0]->UniqueName));
    EXPECT_THAT(Window().MonsterObjectNames(), ElementsAre("몬스터오브젝트 선택", "M3"));
    EXPECT_EQ(Sight::TextsOf(*Sight::Find("SubStageText").at(0)).at(0), "서브 스테이지 : 3");
    EXPECT_TRUE(Sight::Find("CreateMonster").at(0)->Get<Button>()->Interactable);

    ChooseWave("01");
    EXPECT_FALSE(Field().FindMonsterChar("M3"));
    EXPECT_TRUE(Field().FindMonsterChar("M1"));

    Tap("TooFightStageEditor/Exit");
    EXPECT_FALSE(Field().IsActiveLogic());
    EXPECT_FALSE(Field().FindMonsterChar("M1"));
}

TEST_F(StageWindow, RemovingAWaveRenumbersTheRestAndLetsGoOfIt) {
    ChooseWave("02");
    // The stage holds M1, M2 and M3. Without the second wave the third moves up and is numbered 2,
    // so "02" now stands for the wave with M3.
    Tap("RemoveWave");
    EXPECT_EQ(Message(), "서브 스테이지를 삭제하였습니다.");
    EXPECT_FALSE(Window().EditSubStage());
    EXPECT_FALSE(Field().FindMonsterChar("M2"));
    EXPECT_THAT(WaveOptions(), ElementsAre("선택하지없음", "01", "02"));
    Dismiss();

    EXPECT_EQ(ShownWave(), "선택하지없음");
    Tap("CreateWave");
    EXPECT_THAT(WaveOptions(), ElementsAre("선택하지없음", "01", "02", "03"));
    // ChooseWave sets the list directly and so works with the box from CreateWave still up. The
    // box is closed before the next tap on the window.
    ChooseWave("02");
    Dismiss();
    Tap("CreateWave");
    EXPECT_EQ(ShownWave(), "02");  // a new wave leaves the one on show named
    EXPECT_EQ(Window().EditSubStage()->Monsters.at(0)->UniqueName, "M3");
}

TEST_F(StageWindow, AWaveIsCopiedFromAnyStageToTheEndOrInPlace) {
    Tap("OpenCopyView");
    Sight::Find("CopyMode").at(0)->Get<Dropdown>()->SetValue(4);
    Set("CopyChapter", "1");
    Set("CopyStage", "9");
    // Puts wave 2 on show before the copies, because the second case replaces exactly that wave
    // and the window has to follow to the new record.
    ChooseWave("02");

    // Each case is a source wave, a target and the expected message. Target -1 appends, and 2
    // overwrites wave 2. Targets 0 and 9 lie outside the waves. Source 4 is refused although the
    // open stage has four waves after the first case: the source is the saved stage, which has
    // three.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"1", "-1", "복사되었습니다."},
        {"3", "2", "복사되었습니다."},
        {"1", "0", "수치 입력이 잘못되었습니다."},
        {"1", "9", "수치 입력이 잘못되었습니다."},
        {"4", "-1", "수치 입력이 잘못되었습니다."},
        {"x", "-1", "수치 입력이 잘못되었습니다."},
    };
    for (const auto& [position, target, message] : cases) {
        Set("CopyWave", position);
        Set("CopyTarget", target);
        Tap("ExecuteCopy");
        EXPECT_EQ(Message(), message) << position << " " << target;
        Dismiss();
    }
    const FightCommonStageConfig& stage = *Window().EditStage();
    // Three waves plus the one appended copy; the replacement and the four refusals leave the
    // count alone. The appended wave is renumbered from 1 to 4.
    ASSERT_EQ(stage.SubStageCount(), 4);
    EXPECT_EQ(stage.SubStages[3]->Monsters.at(0)->UniqueName, "M1");
    EXPECT_EQ(stage.SubStages[3]->SubStageNumber, 4);
    // The wave on show was replaced, and the copy is shown in its place.
    EXPECT_EQ(Window().EditSubStage(), stage.SubStages[1]);
    EXPECT_EQ(ShownWave(), "02");
    EXPECT_EQ(stage.SubStages[1]->Monsters.at(0)->UniqueName, "M3");
    EXPECT_TRUE(Field().FindMonsterChar("M3"));

    // The target still reads -1 from the last case, so the absent source stage is the one thing
    // wrong here.
    Set("CopyWave", "1");
    Set("CopyStage", "98");
    Tap("ExecuteCopy");
    EXPECT_EQ(Message(), "챕터 데이터가 없습니다.");
}

TEST_F(StageWindow, ATestPlayStartsAtTheChosenWavesPlaceAndTheExitStopsIt) {
    ChooseWave("02");
    Tap("RemoveWave");
    Dismiss();
    ChooseWave("02");  // the third wave, now second
    Tap("FightCurrentStage");
    EXPECT_TRUE(ToolSideGame::IsRunning());
    EXPECT_FALSE(Field().GetNode().IsActiveInHierarchy());
    ASSERT_TRUE(player_.WaitUntil([] { return Scenes::IsLoaded("FightDefenceScene"); }, 20));

    Tap("ExitFightCurrentStage");
    game_.Step(2);
    // Only the tool's own scene is left, so stopping the test play has unloaded the fight scene as
    // well as shown the field again.
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("LevelTool"));
    EXPECT_TRUE(Field().GetNode().IsActiveInHierarchy());
    EXPECT_TRUE(Sight::Find("ExitFightCurrentStage").empty());

    // Stopped from the top bar, the game takes the window's exit button with it.
    Tap("FightCurrentStage");
    EXPECT_FALSE(Sight::Find("ExitFightCurrentStage").empty());
    Tap("FightNormal");
    EXPECT_FALSE(ToolSideGame::IsRunning());
    EXPECT_TRUE(Sight::Find("ExitFightCurrentStage").empty());
}

TEST_F(StageWindow, ObjectsArePlacedCopiedAndRemovedInTheChosenWaveAndOnTheField) {
    Window().InternalCreateMonster("001");
    EXPECT_TRUE(Window().EditStage()->SubStages[0]->Monsters.size() == 1);  // no wave chosen: nothing

    ChooseWave("03");
    Window().InternalCreateMonster("001");
    Window().InternalCreateMonster("001");
    // An unknown template adds nothing: one monster from the fixture and two from the valid calls
    // make three.
    Window().InternalCreateMonster("no such template");
    Window().InternalCreateObstacle("Crate");
    FightSubStageConfig& wave = *Window().EditSubStage();
    ASSERT_EQ(wave.Monsters.size(), 3u);
    EXPECT_EQ(wave.Obstacles.size(), 2u);
    EXPECT_TRUE(Field().FindMonsterChar(wave.Monsters[2]->UniqueName));
    log_.TakeErrors();

    const auto part = Window().InternalCreateMonsterCollisionObject(*wave.Monsters[1]);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->TargetUniqueName, wave.Monsters[1]->UniqueName);
    EXPECT_TRUE(Field().FindMonsterCharCollisionObject(wave.Monsters[1]->UniqueName, part->UniqueName));

    // The copy gets a unique name of its own, but its part keeps the name of the original's part.
    // The field can still tell the two apart because a part is looked up by monster name and part
    // name together.
    Window().InternalCreateMonsterWithCopy(*wave.Monsters[0]);
    EXPECT_EQ(Message(), "몬스터를 복사했습니다.");
    ASSERT_EQ(wave.Monsters.size(), 4u);
    EXPECT_NE(wave.Monsters[3]->UniqueName, "M3");
    EXPECT_EQ(wave.Monsters[3]->CollisionObjects->size(), 1u);
    // The copy's part has the name of the original's, and each stands on the field on its own monster.
    const std::string partName = (*wave.Monsters[0]->CollisionObjects)[0]->UniqueName;
    EXPECT_EQ((*wave.Monsters[3]->CollisionObjects)[0]->UniqueName, partName);
    const auto copiedPart = Field().FindMonsterCharCollisionObject(wave.Monsters[3]->UniqueName, partName);
    const auto originalPart = Field().FindMonsterCharCollisionObject("M3", partName);
    ASSERT_TRUE(copiedPart && originalPart);
    EXPECT_NE(copiedPart, originalPart);

    // Copied out now, since the record is gone from the wave when the field is asked for this name
    // below.
    const std::string copied = wave.Monsters[3]->UniqueName;
    // Both parts have the same name, so this removal must go by the record it is given; a match on
    // the name alone could take the original's part from M3.
    Window().InternalDeleteMonsterCollisionObjectConfig(*(*wave.Monsters[3]->CollisionObjects)[0]);
    EXPECT_TRUE(wave.Monsters[3]->CollisionObjects->empty());
    EXPECT_EQ(wave.Monsters[0]->CollisionObjects->size(), 1u);  // the original keeps its part
    EXPECT_TRUE(Field().FindMonsterCharCollisionObject("M3", (*wave.Monsters[0]->CollisionObjects)[0]->UniqueName));

    Window().InternalDeleteMonsterConfig(*wave.Monsters[3]);
    EXPECT_EQ(wave.Monsters.size(), 3u);
    EXPECT_FALSE(Field().FindMonsterChar(copied));
    Window().InternalDeleteObstacleConfig(*wave.Obstacles[0]);
    EXPECT_EQ(wave.Obstacles.size(), 1u);
}

TEST_F(StageWindow, ThePickersPlaceTheirTemplatesInTheChosenWaveOneAfterAnother) {
    ChooseWave("01");
    Tap("CreateMonster");
    // Three taps in a row without reopening: here the picker stays open after a pick. With M1
    // already in the wave, the picks land at indices 1 to 3, so index 2 is "002".
    for (const char* name : {"001", "002", "001"}) Tap(Format("ToolFieldMonsterPickEditor/{0}/Button", name));
    Tap("CreateObstacle");
    Tap("ToolFieldObstaclePickEditor/Crate/Button");

    const FightSubStageConfig& wave = *Window().EditSubStage();
    ASSERT_EQ(wave.Monsters.size(), 4u);
    EXPECT_EQ(wave.Monsters[2]->ViewResources, "002");
    EXPECT_TRUE(Field().FindMonsterChar(wave.Monsters[3]->UniqueName));
    ASSERT_EQ(wave.Obstacles.size(), 1u);
    EXPECT_EQ(wave.Obstacles[0]->ViewResources, "Crate");

    // Closing the stage closes its pickers.
    Window().CloseEditor();
    game_.Step();
    EXPECT_FALSE(DevToolEditor::Instance()->FindEditor("ToolFieldMonsterPickEditor")->IsVisible());
}

TEST_F(StageWindow, ChoosingAnObjectEndsTheAllObjectPreview) {
    ChooseWave("03");
    Tap("AllPreview");
    EXPECT_TRUE(Window().ExecPreview());
    EXPECT_EQ(Sight::TextsOf(*Sight::Find("AllPreview").at(0)).at(0), "전체 미리보기 중지");

    Dropdown& monsters = *Sight::Find("TooFightStageEditor/Monsters").at(0)->Get<Dropdown>();
    // Entry 0 is the prompt, so 1 is M3. The list then falls back to 0, and the choice lives on in
    // SelectedObject().
    monsters.SetValue(1);
    game_.Step();
    EXPECT_FALSE(Window().ExecPreview());
    EXPECT_EQ(Sight::TextsOf(*Sight::Find("AllPreview").at(0)).at(0), "전체 미리보기");
    EXPECT_EQ(Window().SelectedObject().Name, "M3");
    EXPECT_EQ(monsters.Value(), 0);
}

TEST_F(StageWindow, TheOverviewShowsEveryMonsterWithTheHealthAFightGivesIt) {
    EXPECT_TRUE(Sight::Find("OpenDeployStatus").empty());  // the defence mode draws its monsters from a pool
    // With HPModify 1.5 the cells show 1,000 as 1,500 and 10 as 15. No wave is chosen here: the
    // overview covers the whole stage, in wave order.
    Window().EditStage()->SubStages[1]->Monsters[0]->MaxHp = 1000;
    Window().EditStage()->HPModify = 1.5f;
    Window().OpenDeployStatusView();
    game_.Step(2);
    std::vector<std::string> shown;
    for (const Ref<Node>& cell : Sight::Find("DeployCell")) {
        const auto texts = Sight::TextsOf(*cell);
        shown.push_back(texts.at(0) + " " + texts.at(1));
    }
    EXPECT_THAT(shown, ElementsAre("10 (실적용 15) M1", "1,000 (실적용 1,500) M2", "10 (실적용 15) M3"));
    EXPECT_TRUE(log_.TakeErrors().empty());

    Tap("CloseDeployStatus");
    EXPECT_TRUE(Sight::Find("DeployCell").empty());
}

TEST_F(StageWindow, TheOverviewOpensAtItsFirstMonsterAfterItWasScrolledToTheLast) {
    auto& monsters = Window().EditStage()->SubStages[0]->Monsters;
    // Twenty extra monsters and the fixture's three make 23 cells, more than the list can show at
    // once.
    for (int i = 0; i < 20; ++i) {
        auto monster = FightMonsterBuilderConfig::CreateNewBuilder("001");
        monster->UniqueName = Format("Extra{0}", i);
        monsters.push_back(monster);
    }
    Window().OpenDeployStatusView();
    game_.Step(2);
    const auto cells = Sight::Find("DeployCell");
    ASSERT_EQ(cells.size(), 23u);
    EXPECT_TRUE(Sight::ReachablePoint(*cells.front()));
    EXPECT_FALSE(Sight::ReachablePoint(*cells.back()));

    // Dragged a little at a time, as a designer would.
    for (int i = 0; i < 4; ++i) {
        // Each drag covers 400 in y, so four move the list by up to 1,600, enough to bring the
        // last cell into reach.
        const Vec2 middle = *Sight::ReachablePoint(*Sight::Find("DeployStatus/List").at(0));
        player_.DragBetween(middle - Vec2(0, 200), middle + Vec2(0, 200), 0.1f);
    }
    // Gives the list time to come to rest before the cells are probed.
    game_.Run(1);
    EXPECT_TRUE(Sight::ReachablePoint(*cells.back()));
    EXPECT_FALSE(Sight::ReachablePoint(*cells.front()));

    // Opened again, the overview starts at the top.
    Tap("CloseDeployStatus");
    Window().OpenDeployStatusView();
    game_.Step(2);
    EXPECT_TRUE(Sight::ReachablePoint(*Sight::Find("DeployCell").front()));
}

TEST_F(StageWindow, AMissingOrHugeStageLeavesTheWindowClosed) {
    Open(99);
    EXPECT_EQ(Message(), "해당스테이지파일이 없습니다.");
    EXPECT_FALSE(Window().IsVisible());
    EXPECT_FALSE(Field().IsActiveLogic());
    Dismiss();

    // The padding alone is MaxDocumentBytes long, so the brackets around it push the document over
    // the limit. Apart from its size it is well-formed JSON with no waves.
    ReplaceFile(PX::IO::FilePath(IO::LocalStagePath(FightPlayMode::FightDefence, 1, 98)),
                R"({"SubStages": [)" + std::string(IO::MaxDocumentBytes, ' ') + "]}");
    Open(98);
    EXPECT_EQ(Message(), "해당스테이지파일이 없습니다.");
    EXPECT_FALSE(Window().IsVisible());
    // Exactly one error: the oversized file logs its size, while the absent stage 99 produced a
    // message and no log entry.
    EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("bytes")));
}

TEST_F(StageWindow, TheChecksReportTheOpenStageWithItsEditsAndEveryStageOfItsMode) {
    // Changed in the record and not saved, so the report of M1 shows that the check reads the open
    // stage, not its file.
    Window().EditStage()->SubStages[0]->Monsters[0]->MaxHp = 0;
    Tap("CheckStage");
    EXPECT_THAT(Message(), testing::HasSubstr("M1"));
    Dismiss();
    Window().EditStage()->SubStages[0]->Monsters[0]->MaxHp = 10;
    Tap("CheckStage");
    EXPECT_THAT(Message(), testing::HasSubstr("M3"));  // its part names another monster
    Dismiss();

    ChooseWave("03");  // which gives the part to its monster
    Tap("CheckStage");
    EXPECT_EQ(Message(), "아직까진 문제가 없는것 같습니다..");
}

}  // namespace
}  // namespace Quondel
