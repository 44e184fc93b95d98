#include "lobby/title/LoadingSceneLogic.h"

#include "app/AppContext.h"
#include "app/GameClock.h"
#include "base/Log.h"
#include "config/resources/GameResources.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/FadeInOutScreen.h"
#include "lobby/title/StartSceneLogic.h"

namespace Quondel {
namespace {

constexpr float FadeOutSeconds = 0.2f;
/// Where a load waits while its activation is held back.
constexpr float HeldProgress = 0.9f;

struct Journey {
    std::string From;
    std::string To;
};

EngineLocal<Journey> journey;

void EnterLoadingScene() {
    Scenes::Load(std::string(LoadingSceneLogic::SceneName));
}

}  // namespace

void LoadingSceneLogic::Describe(Fields<LoadingSceneLogic>& fields) {
    fields.Add("StatusText", &LoadingSceneLogic::statusText_);
    fields.Add("ProgressBar", &LoadingSceneLogic::progressBar_);
}

void LoadingSceneLogic::LoadLevel(Ref<PX::SceneLogic> current, const std::string& sceneName) {
    *journey = {current ? std::string(current->SceneName()) : journey->To, sceneName};
    if (current && current->PopupCanvas) {
        PX::UI::FadeInOutScreen::StartFadeOut(*current->PopupCanvas, FadeOutSeconds, &EnterLoadingScene);
    } else {
        EnterLoadingScene();
    }
    GameClock::SetTimeScale(1);  // a fight may have been left while paused
}

const std::string& LoadingSceneLogic::PrevSceneName() {
    return journey->From;
}

const std::string& LoadingSceneLogic::NextSceneName() {
    return journey->To;
}

bool LoadingSceneLogic::IsLoadingCompleted() {
    AppContext::FireCheckInit();
    return AppContext::IsFirstInitialize() || AppContext::IsAvailable();
}

void LoadingSceneLogic::WhenStarted() {
    Tweens::KillAll();
    AppContext::Resources()->DoEndScene();
    Resources::ReleaseUnused();

    progressBar_->SetFillAmount(0);
    statusText_->Value = "LOADING...";
    // An empty next scene, as when the scene is opened by itself, leads to the title rather than to " Load Fail".
    StartRoutine(LoadSceneRt(NextSceneName().empty() ? std::string(StartSceneLogic::SceneUniqName) : NextSceneName()));
}

Routine LoadingSceneLogic::LoadSceneRt(std::string sceneName) {
    ShowProgress(true);
    if (!Scenes::Exists(sceneName)) {
        Log::Error("There is no scene \"{0}\"", sceneName);
        statusText_->Value = sceneName + " Load Fail";
        co_return;
    }

    const Ref<SceneLoad> load = Scenes::Load(sceneName);
    load->AllowActivation = false;
    // A tool beside the game may cancel the load, which leaves the Ref null.
    do {
        co_await NextFrame();
        if (!load) co_return;
        progressBar_->SetFillAmount(load->Progress / HeldProgress);
        statusText_->Value = Format("LOADING...({0:N2}%)", progressBar_->FillAmount() * 100);
    } while (load->Progress < HeldProgress);

    co_await WaitUntil(&IsLoadingCompleted);
    if (load) load->AllowActivation = true;
}

void LoadingSceneLogic::ShowProgress(bool shown) {
    progressBar_->SetEnabled(shown);
    statusText_->SetEnabled(shown);
}

}  // namespace Quondel
