#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Delegate.h"
#include "config/GameEnums.h"
#include "engine/scene/Component.h"
#include "tools/DeveloperScenes.h"
#include "tools/leveleditor/ToolSideGame.h"

namespace Quondel {

class CanvasGroup;
class DevToolEditor;
class InputField;
class Text;

/// The level tool scene: its top bar, which starts and stops games beside the tool, and the hand-over of the preview
/// field to the window registry.
class LevelToolSceneLogic : public Component {
public:
    static constexpr std::string_view SceneName = "LevelTool";
    /// The share of the window's width that a game gets; the tool keeps the rest.
    static constexpr float GameWidth = 0.3f;

    static void Describe(Fields<LevelToolSceneLogic>& fields);

    /// The in-app button's label.
    Ref<Text> InAppStartText;
    /// Greyed while the sound is off.
    Ref<CanvasGroup> AudioOnOffButton;
    /// Shows the preview field; off while a game shows itself.
    Ref<Node> ToolFieldCamera;
    Ref<DevToolEditor> Editor;
    Ref<InputField> InputChapter;
    Ref<InputField> InputStage;

    bool IsActiveInGameApp() const { return ToolSideGame::IsRunning(); }

    void InterExecNormalFight() { Launch(FightPlayMode::FightNormal); }
    void InterExecChallengeModeFight() { Launch(FightPlayMode::FightChallenge); }
    void InterExecBossModeFight() { Launch(FightPlayMode::FightBoss); }
    void InterExecStoryModeFight() { Launch(FightPlayMode::FightStoryMode); }
    void InterExecDefenceModeFight() { Launch(FightPlayMode::FightDefence); }
    void InGameStartWithWindows();
    void OpenChapterEditor();
    void InternalOnActionToggleAudioButtonView();

    void OnUpdateView();
    void InternalOnUpdateAudioButtonView();

    /// Runs after every scene load of the run.
    static void SceneManagerSceneLoaded(const std::string& scene);

private:
    void WhenCreated() override;
    void WhenStarted() override;

    void Launch(FightPlayMode mode);

    /// The tool reaches no online service; a game beside it finds the network as it was.
    std::optional<DeveloperScenes::Offline> offline_;
};

}  // namespace Quondel
