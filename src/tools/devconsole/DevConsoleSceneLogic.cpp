/*
 * Runs the developer console scene: it shows one page at a time and lends the pages a count prompt
 * and two message boxes. WhenCreated collects the pages and gives them their context, WhenStarted
 * picks the first to show, and each change of page goes through OnActiveView. The count prompt
 * holds one pending callback, which a valid OK or a cancel takes out before calling it. The way
 * out depends on the number of loaded scenes: alone, the console loads the main scene; on top of a
 * game, it unloads only itself.
 */
#include "tools/devconsole/DevConsoleSceneLogic.h"

#include "app/AppContext.h"
#include "app/SceneLogic.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "framework/dialogs/MessageBox.h"
#include "lobby/MainSceneLogic.h"
#include "tools/devconsole/DevNumbers.h"

namespace Quondel {

void DevConsoleSceneLogic::Describe(Fields<DevConsoleSceneLogic>& fields) {
    // The only optional field, so WhenCreated tests it before use; the others are used without a
    // test.
    fields.Add("OwnCamera", &DevConsoleSceneLogic::ownCamera_).Optional();
    fields.Add("MainDevView", &DevConsoleSceneLogic::mainDevView_);
    fields.Add("MainBackGround", &DevConsoleSceneLogic::mainBackGround_);
    fields.Add("MainView", &DevConsoleSceneLogic::mainView_);
    fields.Add("DevViewArea", &DevConsoleSceneLogic::devViewArea_);
    fields.Add("InputCountPopupView", &DevConsoleSceneLogic::inputCountPopupView_);
    fields.Add("InputCountMessage", &DevConsoleSceneLogic::inputCountMessage_);
    fields.Add("InputCountField", &DevConsoleSceneLogic::inputCountField_);
    fields.Add("MessageBoxPopupView", &DevConsoleSceneLogic::messageBoxPopupView_);
    fields.Add("OkMessageBoxPopupView", &DevConsoleSceneLogic::okMessageBoxPopupView_);
    fields.Method("OnBackAction", &DevConsoleSceneLogic::OnBackAction);
    fields.Method("OnInputCountOk", &DevConsoleSceneLogic::OnInputCountOk);
    fields.Method("OnInputCountCancel", &DevConsoleSceneLogic::OnInputCountCancel);
}

void DevConsoleSceneLogic::WhenCreated() {
    // On top of a game it leaves the game as it was, with the game's camera.
    if (Scenes::LoadedCount() <= 1) {
        // Built here and not with the object, because only a console that runs alone may cut the
        // network. The end of the member puts the network back.
        offline_.emplace();
    } else if (ownCamera_) {
        ownCamera_->SetActive(false);
    }
    AppContext::FireCheckInit();

    for (Node& child : devViewArea_->Children()) {
        const Ref<DevView> view = child.Get<DevView>();
        if (!view) continue;
        // Has to be set before the page first opens: the content lists dereference it when they
        // make their rows.
        view->Context = this;
        view->TryInit();
        child.SetActive(false);
        devViews_.push_back(view);
    }
    inputCountPopupView_->OpenTime = FadeSeconds;
    inputCountPopupView_->CloseTime = FadeSeconds;
    inputCountPopupView_->UsingBlurPostEffect = false;
    inputCountPopupView_->SetSystem(devViewArea_->Get<DevViewStack>());
    inputCountPopupView_->GetNode().SetActive(false);
    // Its OK is gone before the page hears of it, and the page may answer with the next message.
    okMessageBoxPopupView_->IsHiddenBeforeAnswer = true;
    IsActiveSceneLogic = true;
}

void DevConsoleSceneLogic::WhenStarted() {
    // The home page stands unless a page claims the current scene by its name. The loop does not
    // stop at a match, so among several the last in child order wins.
    Ref<DevView> candidate = mainDevView_;
    if (const Ref<PX::SceneLogic> current = PX::SceneLogic::Current()) {
        const std::string_view name = current->SceneName();
        for (const Ref<DevView>& view : devViews_) {
            if (!name.empty() && view->MatchScene(name)) candidate = view;
        }
    }
    OnActiveView(*candidate);
}

void DevConsoleSceneLogic::WhenDestroyed() {
    IsActiveSceneLogic = false;
    CancelCalls();
}

// Opening a page draws it and fades it in; closing the one before takes it away at once.
void DevConsoleSceneLogic::OnActiveView(DevView& view) {
    mainBackGround_->SetActive(view.IsVisibleMainBackground());
    view.GetNode().SetLocalPosition(Vec2(mainView_->LocalPosition()));
    if (currentView_ == &view) view.CloseDialog();  // shown again, it starts over
    view.OpenDialog();
    if (currentView_ && currentView_ != &view) currentView_->CloseDialog();
    // Set last, because the two tests above compare against the page that was showing until now.
    currentView_ = view;
}

// Choosing the page that is already showing does nothing, while OnActiveView would start it over.
// A name that no page has changes nothing either.
void DevConsoleSceneLogic::OnSelectView(std::string_view name) {
    if (currentView_ && currentView_->GetViewName() == name) return;
    for (const Ref<DevView>& view : devViews_) {
        if (view->GetViewName() == name) return OnActiveView(*view);
    }
}

void DevConsoleSceneLogic::OnBackAction() {
    if (currentView_ && currentView_->GetViewName() != mainDevView_->GetViewName()) return OnActiveView(*mainDevView_);

    if (Scenes::LoadedCount() <= 1) {
        Tweens::KillAll();
        // Comes before the load, so that the main scene finds a saved game. The offline guard
        // still holds here, so the new player is made without the network.
        DeveloperScenes::PrepareToLeave();
        Scenes::Load(std::string(MainSceneLogic::SceneUniqName));
        return;
    }
    // The scene below goes on, with its own tweens.
    for (const MessageBox* box : {&*messageBoxPopupView_, &*okMessageBoxPopupView_}) {
        // Only the tweens of the console's own two boxes are stopped, as KillAll would also stop
        // those of the game below.
        Tweens::Kill(*box->GetNode().Get<CanvasGroup>());
    }
    Scenes::Unload(std::string(SceneUniqName));
}

// A prompt that is still fading out counts as open.
void DevConsoleSceneLogic::OnFireInputCountPopup(std::string message, Delegate<void(int)> callback) {
    if (inputCountPopupView_->IsVisible() || inputCountPopupView_->IsActiveCloseAction()) {
        // A second question is refused with -1 at once, inside this call, and the first one keeps
        // its callback.
        if (callback) callback(-1);
        return;
    }
    inputCountPopupView_->OpenDialog();
    inputCountMessage_->Value = std::move(message);
    countCallback_ = std::move(callback);
}

// Leaves the callback in place, since the prompt stays open for another try. One question can
// therefore be answered more than once: text that is no number gives -1, and a 5 typed after it
// then gives 5.
void DevConsoleSceneLogic::AnswerCount(int value) {
    // A copy: the answer may ask again.
    const Delegate<void(int)> callback = countCallback_;
    if (callback) callback(value);
}

void DevConsoleSceneLogic::OnInputCountOk() {
    // A press that arrives while the prompt is already fading out is ignored.
    if (!inputCountPopupView_->IsVisible()) return;
    const std::optional<int> value = DevNumbers::Parse<int>(inputCountField_->Value());
    if (!value) return AnswerCount(-1);  // the prompt stays, with what was typed
    inputCountField_->SetValueSilently("");
    inputCountPopupView_->CloseDialog();
    // Taken out before the call, so that the question is over by the time its answer runs and
    // cannot be answered again.
    const Delegate<void(int)> callback = std::exchange(countCallback_, nullptr);
    if (callback) callback(*value);
}

void DevConsoleSceneLogic::OnInputCountCancel() {
    if (!inputCountPopupView_->IsVisible()) return;
    inputCountPopupView_->CloseDialog();
    const Delegate<void(int)> callback = std::exchange(countCallback_, nullptr);
    // Cancel gives the same -1 as unreadable text or a refused question, so a caller cannot tell
    // them apart.
    if (callback) callback(-1);
}

// The second is counted from this message, and a later one does not put it off.
void DevConsoleSceneLogic::OnFireShowMessage(std::string message) {
    messageBoxPopupView_->Timeout = 0;
    messageBoxPopupView_->Message(message);
    CallAfter(1, &DevConsoleSceneLogic::CloseMessageBox);
}

// With one message at 0 s and another at 0.6 s, the call from the first closes the box at 1 s, and
// the second has shown for 0.4 s. The box may be closed or the console gone by then, hence the
// checks.
void DevConsoleSceneLogic::CloseMessageBox() {
    if (IsActiveView() && messageBoxPopupView_->GetNode().IsActive()) messageBoxPopupView_->CloseDialog();
}

void DevConsoleSceneLogic::OnFireShowOkMessage(std::string message, Action callback) {
    okMessageBoxPopupView_->ShowOK(message, std::move(callback));
}

}  // namespace Quondel
