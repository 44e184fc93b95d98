/*
 * Runs what the scenes have in common: back key, drag threshold, fatal errors, and saving when
 * play is left. An error goes to the current scene's popup canvas, or waits in a shared string
 * that WhenStarted looks at in each new scene. Saving passes through SaveOnce, whose flag is
 * cleared on enabling and on regaining focus.
 */
#include "app/SceneLogic.h"

#include "app/AppContext.h"
#include "engine/EngineLocal.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "framework/dialogs/DialogUISystem.h"
#include "framework/dialogs/MessageBox.h"

namespace Quondel::PX {
namespace {

constexpr float DragThresholdShare = 0.015f;
constexpr float LeastDragThreshold = 5;

EngineLocal<SceneHooks> hooks;
EngineLocal<std::string> fatalError;

Ref<Canvas> CurrentPopupCanvas() {
    const Ref<SceneLogic> scene = SceneLogic::Current();
    return scene ? scene->PopupCanvas : nullptr;
}

}  // namespace

SceneHooks& SceneLogic::Hooks() {
    return *hooks;
}

std::string& SceneLogic::FatalError() {
    return *fatalError;
}

void SceneLogic::LoadLevel(Ref<SceneLogic> current, const std::string& name) {
    // Done before either way of loading, so that no message box is carried into the next scene.
    MessageBox::ClearInstance();
    if (hooks->LoadLevel) return hooks->LoadLevel(current, name);
    Scenes::Load(name);
}

void SceneLogic::OnFireFatalError(const std::string& error) {
    if (CurrentPopupCanvas()) {
        Current()->StartRoutine(ShowFatalErrorLater(error));
    } else {
        FatalError() = error;
    }
}

// Takes the text by value, because the routine outlives the caller's string while it waits.
Routine SceneLogic::ShowFatalErrorLater(std::string error) {
    co_await EndOfFrame();
    // The canvas is looked up again, as the scene may have gone during the wait; the error is then
    // kept for the next one.
    if (const Ref<Canvas> canvas = CurrentPopupCanvas()) {
        hooks->ShowFatalError(error, canvas->GetNode());
    } else {
        FatalError() = error;
    }
}

bool SceneLogic::OnBackBtn() {
    const Ref<UI::DialogUISystem> dialogs = UI::DialogUISystem::Instance();
    return dialogs && dialogs->OnBackButtonCloseLastDialog();
}

void SceneLogic::WhenStarted() {
    const Ref<Camera> camera = Camera::Main();
    const float height = camera ? camera->PixelRect().Height() : 0;
    // A height of 1080 gives 16.2, cut to 16. A height of 200 gives 3, which is raised to 5, as is
    // the 0 that stands for no camera.
    Input::SetDragThreshold(std::max(std::trunc(height * DragThresholdShare), LeastDragThreshold));

    if (const Ref<InGameCommandManager> commands = AppContext::CommandManager()) commands->OnAddCommandReceiver(*this);
    if (IsFatalError()) OnFireFatalError(FatalError());
}

void SceneLogic::EachFrame() {
    if (Input::WasPressed(Key::Back) && !OnEscapeKey()) OnBackBtn();
}

void SceneLogic::WhenFocusChanges(bool focused) {
    if (focused) {
        saveDataCalled_ = false;
    } else {
        SaveOnce();
    }
}

void SceneLogic::SaveOnce() {
    // SaveData sets the flag itself, so an override that leaves out the base call would save again
    // on quitting and on destruction.
    if (!saveDataCalled_) SaveData();
}

}  // namespace Quondel::PX
