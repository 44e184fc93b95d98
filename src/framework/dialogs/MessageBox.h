#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Quondel {

class ButtonControl;
class CanvasGroup;
class Text;

/// Tells the player something short, above every dialog: a toast, an OK box or a question. Boxes are pooled for each
/// template. Without a current scene nothing is shown. A scene that keeps one box of its own, on a canvas of its
/// choosing, shows on it directly: a new message then replaces the one showing.
class MessageBox : public Component {
public:
    static constexpr std::string_view ToastPath = "Prefab/MessageBox/ShortTimeMessageBox";
    static constexpr std::string_view OkPath = "Prefab/MessageBox/OkMessageBox";
    static constexpr std::string_view QuestionPath = "Prefab/MessageBox/YesNoMessageBox";
    static constexpr std::string_view FatalQuestionPath = "Prefab/MessageBox/FatalYesNoMessageBox";
    static constexpr std::array Templates{ToastPath, OkPath, QuestionPath, FatalQuestionPath};

    static void Describe(Fields<MessageBox>& fields);

    /// Closes itself `closeTime` seconds after it has appeared.
    static void ShowMessage(std::string_view message, float closeTime, std::string_view path = ToastPath);
    /// The back key runs the action too.
    static void ShowOKMessage(std::string_view message, Action action = nullptr);
    /// The back key answers no.
    static void ShowYesNoMessageT(std::string_view message, Delegate<void(bool)> action);
    /// A question whose yes quits or deletes data, and looks it.
    static void ShowFatalQuestion(std::string_view message, Action onYes);

    /// A free box of that template, now the newest. Null when none can be made.
    static Ref<MessageBox> GetInstance(std::string_view path);
    /// The back key's step: false when there is no box, or the newest refuses.
    static bool CloseLastMessageBox();
    /// Forgets every box. The boxes themselves go with their scene.
    static void ClearInstance();

    /// Called once: with the name of the button pressed, or with an empty one when the box closes otherwise.
    Delegate<void(std::string_view)> OnButtonAction;
    bool IsOnBackButtonCloseAction = true;
    /// A pressed button hides the box before it answers, so that the answer may show the box again.
    bool IsHiddenBeforeAnswer = false;
    /// 0 waits for ever.
    float Timeout = 0.5f;
    /// The built-in animation: the fade in, a pop while it runs, and the fade out. 0 shows or hides at once.
    float OpenSeconds = 0.7f;
    bool Pops = true;
    float CloseSeconds = 0.3f;

    /// Shows on this box, without a timeout, replacing the text and the pending action of what it shows.
    void ShowOK(std::string_view message, Action action = nullptr);
    void Message(std::string_view message);
    void CloseDialog();

private:
    static Ref<MessageBox> CreateInstance(std::string_view path);
    static void Show(std::string_view path, std::string_view message, float timeout,
                     Delegate<void(std::string_view)> onButton);

    void WhenCreated() override;
    void OnButton(const ButtonControl& button);
    void StartTimeout();
    void Hide();
    void StopTweens();
    CanvasGroup& Group() const;

    Ref<Node> mainView_;
    Ref<Text> messageText_;
    std::vector<Ref<ButtonControl>> buttons_;
    /// The template animates itself.
    bool isSelfAnimation_ = false;
    bool closing_ = false;
};

}  // namespace Quondel
