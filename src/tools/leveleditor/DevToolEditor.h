#pragma once

#include <string>
#include <string_view>

#include "base/Delegate.h"
#include "framework/dialogs/DialogUISystem.h"

namespace Quondel {

class Button;
class CanvasGroup;
class MessageBox;
class ToolFightFieldViewLogic;

/// Base of every window of the level tool: a dialog of the tool's own stack, which shows and hides at once. A window
/// is a direct child of the registry's `ChildView`, found by its node's name; it is closed (inactive) until someone
/// opens it through the registry.
class ToolEditorWindow : public PX::UI::DialogUI {
public:
    static void Describe(Fields<ToolEditorWindow>& fields);

    ToolEditorWindow();

    /// Shows or hides the window by its opacity.
    Ref<CanvasGroup> MainCanvas;
    /// Optional: a click closes the window.
    Ref<Button> ExitButton;

    /// Does nothing while open: the first close action stays and the opening steps do not run again.
    void OpenEditor(Action closeCallback = nullptr) { OpenDialog(std::move(closeCallback)); }
    /// Runs the close action first, then the closing steps.
    void CloseEditor() { CloseDialog(); }

protected:
    /// An override runs this one first.
    void WhenCreated() override;
    /// The opening and closing steps: a window binds itself to its record here, and lets go of it.
    virtual void OnWillOpenEditor() {}
    virtual void OnWillCloseEditor() {}

private:
    void OnWillOpen() final;
    void OnWillClose() final;
    void OnChangeDialogAlpha(float alpha) final;
};

/// The tool's windows by name, on a stack of their own beside any game's dialogs, and its message box. One registry
/// per tool scene.
class DevToolEditor : public PX::UI::DialogUISystem {
public:
    static void Describe(Fields<DevToolEditor>& fields);

    DevToolEditor() : DialogUISystem(OwnStack{}) {}

    /// The first registry made, while it lives.
    static Ref<DevToolEditor> Instance();

    /// The one box: a new message replaces the one showing.
    Ref<MessageBox> OKMessageBox;
    /// Its direct children that carry a window are the windows.
    Ref<Node> ChildView;

    Ref<ToolFightFieldViewLogic> FieldViewLogic() const { return fieldViewLogic_; }
    void SetFieldViewLogic(Ref<ToolFightFieldViewLogic> field) { fieldViewLogic_ = std::move(field); }

    bool HasEditor(std::string_view name) const { return static_cast<bool>(FindDialog(name).As<ToolEditorWindow>()); }
    /// Null, with an error logged, for a name that is not registered.
    Ref<ToolEditorWindow> FindEditor(std::string_view name) const;
    /// Brings the window to the front, lets `beforeOpen` bind it (also when it is open already), and opens it.
    template <class T>
    Ref<T> OpenEditor(std::string_view name, Delegate<void(T&)> beforeOpen = nullptr, Action closeCallback = nullptr) {
        const Ref<T> window = FindEditor(name).template As<T>();
        if (!window) return nullptr;
        window->GetNode().MoveToFront();
        if (beforeOpen) beforeOpen(*window);
        if (window) window->OpenEditor(std::move(closeCallback));
        return window;
    }
    void CloseEditor(std::string_view name) const;
    void CloseMessgeBox(MessageBox& box) const;

    /// Nothing shows without a registry. `action` runs when the box is dismissed.
    static void ShowOKMessageBox(const std::string& message, Action action = nullptr);

private:
    Node& DialogParent() override { return *ChildView; }
    void WhenCreated() override;
    void WhenDestroyed() override;

    Ref<ToolFightFieldViewLogic> fieldViewLogic_;
};

/// Every refusal and confirmation of the tool's windows: the one message box, newest first, with no action.
inline void Say(std::string_view message) {
    DevToolEditor::ShowOKMessageBox(std::string(message));
}

}  // namespace Quondel
