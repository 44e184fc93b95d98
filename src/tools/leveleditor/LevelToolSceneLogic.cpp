/*
 * Runs the level tool's top bar and the one game that may play beside the tool. The buttons end in
 * ToolSideGame::Start or Stop, which change the shared SideGameState, move the preview field out
 * of the way or back, and then fire Changed. The scene logic listens to that event and brings its
 * label, camera and offline guard in line with IsRunning. A separate static handler runs after
 * scene loads, drops the loading scene and confines the game to its part of the window.
 */
#include "tools/leveleditor/LevelToolSceneLogic.h"

#include "app/AppContext.h"
#include "app/GameClock.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "config/resources/GameResources.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/EngineLocal.h"
#include "engine/EngineTime.h"
#include "engine/Resources.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "fight/modes/scenes/FightSceneLogic.h"
#include "framework/audio/BGMControl.h"
#include "framework/core/Application.h"
#include "framework/io/AppData.h"
#include "lobby/MainSceneLogic.h"
#include "lobby/title/LoadingSceneLogic.h"
#include "tools/leveleditor/DevToolEditor.h"
#include "tools/leveleditor/field/ToolFightFieldViewLogic.h"
#include "tools/leveleditor/stages/LocalStageFiles.h"
#include "tools/leveleditor/windows/TooFightChapterEditor.h"

namespace Quondel {
namespace {

// Lives outside the scene component, so that the stage window and the top bar see the same running
// game.
struct SideGameState {
    bool IsRunning = false;
    // Set once SceneManagerSceneLoaded is attached; it keeps a second creation of the scene from
    // attaching it again.
    bool IsHooked = false;
    Event<> Changed;
};

EngineLocal<SideGameState> sideGame;

// Used on the way in and on the way out, so neither a game nor the preview inherits a changed time
// scale.
void ResetClocks() {
    EngineTime::SetScale(1);
    GameClock::SetTimeScale(1);
    GameClock::SetAnimationTimeScale(1);
}

/// The preview field stands where the game shows itself, and steps aside for it.
void ShowField(bool shown) {
    const Ref<DevToolEditor> editor = DevToolEditor::Instance();
    // Does nothing without a registry or before a field has been handed to it. The field is told
    // the opposite of `shown`: true means that a game takes the place.
    if (const Ref<ToolFightFieldViewLogic> field = editor ? editor->FieldViewLogic() : nullptr) {
        field->OnFireExtraFightScene(!shown);
    }
}

}  // namespace

bool ToolSideGame::IsRunning() {
    return sideGame->IsRunning;
}

// The flag is set before `load` runs, so code reached from there already sees a running game.
// Changed fires last, when the flag and the field agree.
void ToolSideGame::Start(const Action& load) {
    sideGame->IsRunning = true;
    ResetClocks();
    DeveloperScenes::PrepareToLeave();
    load();
    ShowField(false);
    sideGame->Changed.Fire();
}

// Also serves a start whose scenes have not arrived yet: with no scene loaded but the tool's, the
// load is cancelled, the teardown is skipped, and the clocks, flag and field are still put back.
void ToolSideGame::Stop(bool fadeMusic) {
    // The names are held in a list of their own, so unloading scenes below does not disturb the
    // loop.
    const std::vector<std::string> scenes = Scenes::LoadedNames();
    const bool hasGame =
        std::ranges::any_of(scenes, [](const std::string& name) { return name != LevelToolSceneLogic::SceneName; });
    // Cancelled before anything is unloaded, or a scene still on its way could turn up after the
    // game has been taken down.
    Scenes::CancelPendingLoads();
    if (hasGame) {
        // Tweens end before the scenes they may be moving are unloaded.
        Tweens::KillAll();
        if (fadeMusic) {
            if (const Ref<BGMControl> music = AppContext::BGM()) music->StopAudio(false);
        }
        if (const auto resources = AppContext::Resources()) resources->DoEndScene();
        Resources::ReleaseUnused();
        for (const std::string& name : scenes) {
            if (name != LevelToolSceneLogic::SceneName) Scenes::Unload(name);
        }
    }
    // A game left paused or on its result would leave the preview standing still.
    ResetClocks();
    // Cleared before the event, because OnUpdateView asks IsRunning to choose the label, the
    // camera and the offline state.
    sideGame->IsRunning = false;
    ShowField(true);
    sideGame->Changed.Fire();
}

void ToolSideGame::StartFight(FightPlayMode mode, int chapter, int stage, int subStage) {
    // Capturing by reference is enough here: Start calls the function before it returns and does
    // not keep it.
    Start([&] { FightSceneLogic::Launch(nullptr, {mode, chapter, stage, subStage}, true); });
}

Event<>& ToolSideGame::Changed() {
    return sideGame->Changed;
}

void LevelToolSceneLogic::Describe(Fields<LevelToolSceneLogic>& fields) {
    fields.Add("InAppStartText", &LevelToolSceneLogic::InAppStartText);
    fields.Add("AudioOnOffButton", &LevelToolSceneLogic::AudioOnOffButton);
    // The one optional entry, and so the one that OnUpdateView tests before use.
    fields.Add("ToolFieldCamera", &LevelToolSceneLogic::ToolFieldCamera).Optional();
    fields.Add("Editor", &LevelToolSceneLogic::Editor);
    fields.Add("InputChapter", &LevelToolSceneLogic::InputChapter);
    fields.Add("InputStage", &LevelToolSceneLogic::InputStage);
    fields.Method("InterExecNormalFight", &LevelToolSceneLogic::InterExecNormalFight);
    fields.Method("InterExecChallengeModeFight", &LevelToolSceneLogic::InterExecChallengeModeFight);
    fields.Method("InterExecBossModeFight", &LevelToolSceneLogic::InterExecBossModeFight);
    fields.Method("InterExecStoryModeFight", &LevelToolSceneLogic::InterExecStoryModeFight);
    fields.Method("InterExecDefenceModeFight", &LevelToolSceneLogic::InterExecDefenceModeFight);
    fields.Method("InGameStartWithWindows", &LevelToolSceneLogic::InGameStartWithWindows);
    fields.Method("OpenChapterEditor", &LevelToolSceneLogic::OpenChapterEditor);
    fields.Method("InternalOnActionToggleAudioButtonView", &LevelToolSceneLogic::InternalOnActionToggleAudioButtonView);
}

void LevelToolSceneLogic::WhenCreated() {
    // Games come and go beside the tool; their replacing loads leave this scene alone.
    Scenes::SetResident(std::string(SceneName));
    // The handler is static and belongs to no component, so the flag has to prevent a double
    // entry.
    if (!std::exchange(sideGame->IsHooked, true)) Scenes::AfterLoad().Add(&SceneManagerSceneLoaded);
    ToolSideGame::Changed().Add({this, &LevelToolSceneLogic::OnUpdateView});
    // The local stages are the tool's alone while it runs, as its data folder is.
    ClearInterruptedWritesBelow(PX::IO::FilePath("Levels"));
    // The tool edits local copies only; on a machine without them it starts from the shipped stages.
    for (const std::string& error : LocalStageFiles::CopyShippedStagesWhenNoLocalList().Errors)
        Log::Error("{0}", error);
}

void LevelToolSceneLogic::WhenStarted() {
    PX::Application::SettingAudioVolume();
    InternalOnUpdateAudioButtonView();
    OnUpdateView();
}

// The five mode buttons come here. While a game runs, each of them stops it, whatever its mode,
// and starts nothing; Stop has then refreshed the view through Changed, so the early return loses
// nothing.
void LevelToolSceneLogic::Launch(FightPlayMode mode) {
    if (IsActiveInGameApp()) return ToolSideGame::Stop(false);

    const std::optional<int> chapter = ParseInt(InputChapter->Value());
    const std::optional<int> stage = ParseInt(InputStage->Value());
    // Both numbers must parse before the file check, which reads them. Either refusal leaves the
    // typed text in place to be corrected.
    if (!chapter || !stage) {
        Say("유효하지 않은 챕터및 스테이지 번호입니다.");
    } else if (!FightStageConfigIOExtention::IsExistsStageConfigFile(mode, *chapter, *stage, true)) {
        Say("해당 챕터 및 스테이지 파일이 없습니다");
    } else {
        // Cleared only once the fight is certain to be started; the parsed numbers are already
        // held apart from the fields.
        InputChapter->SetValueSilently("");
        InputStage->SetValueSilently("");
        ToolSideGame::StartFight(mode, *chapter, *stage, 0);
    }
    OnUpdateView();
}

void LevelToolSceneLogic::InGameStartWithWindows() {
    if (IsActiveInGameApp()) return ToolSideGame::Stop(true);
    ToolSideGame::Start([] { MainSceneLogic::LoadLevel(nullptr, PageView::FightNormalView); });
}

void LevelToolSceneLogic::OpenChapterEditor() {
    // Stopping first brings the preview field back before the chapter window opens over it.
    if (IsActiveInGameApp()) ToolSideGame::Stop(true);
    Editor->OpenEditor<TooFightChapterEditor>(TooFightChapterEditor::WindowName);
}

void LevelToolSceneLogic::InternalOnActionToggleAudioButtonView() {
    PX::Application::ToggleVolumeMute();
    InternalOnUpdateAudioButtonView();
}

// May run many times in the same state: after creation, from Changed, and at the end of Launch.
// Each step therefore sets a state and does not toggle one.
void LevelToolSceneLogic::OnUpdateView() {
    const bool running = IsActiveInGameApp();
    if (running) {
        offline_.reset();
    } else if (!offline_) {
        // The guard works by existing. It is made only when absent, so repeated updates while no
        // game runs keep the same one.
        offline_.emplace();
    }
    if (ToolFieldCamera) ToolFieldCamera->SetActive(!running);
    InAppStartText->Value = running ? "게임 종료" : "게임 실행";
}

void LevelToolSceneLogic::InternalOnUpdateAudioButtonView() {
    AudioOnOffButton->Grey = !PX::Application::IsActiveAudioVolume();
}

void LevelToolSceneLogic::SceneManagerSceneLoaded(const std::string& scene) {
    const std::string loading(LoadingSceneLogic::SceneName);
    // The loading scene stays through its own load and goes when the next scene is in.
    if (scene != loading && Scenes::IsLoaded(loading)) Scenes::Unload(loading);
    // The tool's own load must not shrink the area. For a game in a window 1600 wide, GameWidth
    // 0.3 gives the left 480.
    if (scene == SceneName) return;
    // The game keeps to the left of the window, and measures itself by that part alone.
    Screen::SetArea({{0, 0}, {GameWidth, 1}});
}

}  // namespace Quondel
