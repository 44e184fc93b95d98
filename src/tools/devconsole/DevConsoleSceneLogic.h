#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/DeveloperScenes.h"
#include "tools/devconsole/DevView.h"

namespace Quondel {

class CanvasGroup;
class InputField;
class MessageBox;
class Text;

/// The developer console: device facts, data tools, content lists, the log and a fight launcher, one page at a time.
/// A build starts in it, or loads it on top of a running scene. It is a plain scene of its own, without dialogs,
/// busy overlay or back key, and nothing of the game reads its settings. Started on its own it works off line.
class DevConsoleSceneLogic final : public Component, public IDevConsoleSceneContext {
public:
    static constexpr std::string_view SceneUniqName = "DevConsole";
    static constexpr float FadeSeconds = DevView::FadeSeconds;

    // Stored for whoever wants them; the game reads none of them.
    static inline std::int64_t FightDamageAmplify = 1;
    static inline bool ShowScreenDevInfo = true;
    static inline bool IsRemoveUserDataFile = false;
    /// From the console's creation until its end.
    static inline bool IsActiveSceneLogic = false;

    static void Describe(Fields<DevConsoleSceneLogic>& fields);

    bool IsActiveView() const { return IsLive(); }
    Ref<DevView> CurrentView() const { return currentView_; }

    void GoHome() override {}
    void GoView(std::string_view name) override { OnSelectView(name); }
    void RemoveUserDataFile() override { IsRemoveUserDataFile = true; }
    void OnProcGetInputCount(std::string message, Delegate<void(int)> callback) override {
        OnFireInputCountPopup(std::move(message), std::move(callback));
    }
    void OnFireShowMessage(std::string message) override;
    void OnFireShowOkMessage(std::string message, Action callback) override;
    void ToggleShowScreenDevInfo() override { ShowScreenDevInfo = !ShowScreenDevInfo; }
    void TrySetDevFightDamageAmplify(std::int64_t amp) override { FightDamageAmplify = amp; }

    void OnActiveView(DevView& view);
    void OnSelectView(std::string_view name);
    /// The back button's: home from any other page; from the home page, out of the console.
    void OnBackAction();
    /// The count prompt, for one question at a time.
    void OnFireInputCountPopup(std::string message, Delegate<void(int)> callback);

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void OnInputCountOk();
    void OnInputCountCancel();
    void CloseMessageBox();
    void AnswerCount(int value);

    /// Off when the console lies on top of a game, whose camera and sound go on.
    Ref<Node> ownCamera_;
    Ref<DevView> mainDevView_;
    Ref<Node> mainBackGround_;
    Ref<Node> mainView_;
    Ref<Node> devViewArea_;
    /// A dialog of the pages' stack, fading in and out over a second.
    Ref<PX::UI::DialogUI> inputCountPopupView_;
    Ref<Text> inputCountMessage_;
    Ref<InputField> inputCountField_;
    /// The game's message box, one of each kind kept here: the console's own closes a second after it was first
    /// shown, and a new message replaces the one showing.
    Ref<MessageBox> messageBoxPopupView_;
    Ref<MessageBox> okMessageBoxPopupView_;

    /// While the console is the only scene.
    std::optional<DeveloperScenes::Offline> offline_;
    Ref<DevView> currentView_;
    std::vector<Ref<DevView>> devViews_;
    Delegate<void(int)> countCallback_;
};

}  // namespace Quondel
