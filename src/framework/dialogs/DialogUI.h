#pragma once

#include <string>

#include "engine/ui/CanvasGroup.h"

namespace Quondel::PX::UI {

class DialogUISystem;

/// Base of every popup: it fades in and out, and stands on its system's stack of dialogs while it is open.
/// Templates may call CloseDialog.
class DialogUI : public Component {
public:
    static void Describe(Fields<DialogUI>& fields);

    float OpenTime = 0.5f;
    float CloseTime = 0.3f;
    bool UsingBlurPostEffect = true;
    /// `onHide` runs before any closing step, while the dialog is still as it was open, instead of once closing
    /// has started. A reopening from it is refused: the dialog is closing.
    bool AnswerBeforeClosing = false;

    /// From OpenDialog until closing starts.
    bool IsVisible() const { return visible_; }
    /// While it fades out.
    bool IsActiveCloseAction() const { return closing_; }
    /// From the start of its fade out until it is hidden, even for a dialog that may be reopened meanwhile.
    bool IsFadingOut() const { return fadingOut_; }
    CanvasGroup& DialogCanvas() const { return *GetNode().GetOrAdd<CanvasGroup>(); }

    /// Does nothing while the dialog is visible or closing. `onHide` runs when closing starts.
    void OpenDialog(Action onHide = nullptr);
    /// The system that keeps it: the one that registered it, or else the scene's.
    Ref<DialogUISystem> System() const;
    void SetSystem(Ref<DialogUISystem> system) { system_ = std::move(system); }
    virtual void CloseDialog();

    /// Whether the back key may close it.
    virtual bool OnBackButtonCloseAction() { return true; }
    virtual void OnFireDialogCommand([[maybe_unused]] const std::string& command,
                                     [[maybe_unused]] const std::string& parameter) {}

protected:
    /// On the stack, before the fade.
    virtual void OnWillOpen() {}
    /// Faded in.
    virtual void OnOpen() {}
    /// An override that skips this one lets the dialog be reopened during its fade.
    virtual void OnWillClose() { closing_ = true; }
    /// Faded out. An override must call this one.
    virtual void OnClose() { closing_ = false; }
    virtual void OnChangeDialogAlpha(float alpha) { DialogCanvas().Alpha = alpha; }

private:
    void FinishOpening();
    void FinishClosing();

    Action onHide_;
    Ref<DialogUISystem> system_;
    RoutineHandle fade_;
    bool visible_ = false;
    bool closing_ = false;
    bool fadingOut_ = false;
};

}  // namespace Quondel::PX::UI
