#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Delegate.h"
#include "engine/scene/Component.h"

namespace Quondel {

class Button;
class CanvasGroup;
class Text;
class ToolFightFieldViewLogic;

/// Base of every window of the level tool. A window is a direct child of the registry's `ChildView`, found by its
/// node's name; it is closed (inactive) until someone opens it through the registry.
class ToolEditorWindow : public Component {
public:
    static void Describe(Fields<ToolEditorWindow>& fields);

    /// Shows or hides the window by its opacity.
    Ref<CanvasGroup> MainCanvas;
    /// Optional: a click closes the window.
    Ref<Button> ExitButton;

    bool IsVisible() const { return isVisible_; }

    /// Does nothing while open: the first close action stays and the opening steps do not run again.
    void OpenEditor(Action closeCallback = nullptr);
    /// Runs the close action first, then the closing steps.
    void CloseEditor();

protected:
    /// An override runs this one first.
    void WhenCreated() override;
    /// The opening and closing steps: a window binds itself to its record here, and lets go of it.
    virtual void OnWillOpenEditor() {}
    virtual void OnWillCloseEditor() {}

private:
    Action closeCallback_;
    bool isVisible_ = false;
};

/// The tool's one message box. A new message replaces the one showing; messages are not queued.
class ToolEditorMessageBox : public Component {
public:
    static void Describe(Fields<ToolEditorMessageBox>& fields);

    Ref<Text> MessageText;
    std::vector<Ref<Button>> Buttons;
    /// Hears the pressed button's name; cleared before it runs.
    Delegate<void(const std::string&)> OnButtonAction;

    void ShowOKMessage(const std::string& message, Action action = nullptr);
    void Message(const std::string& message);
    void CloseDialog();
    /// What a click of that button does.
    void OnButton(Button& button);

    const std::string& Shown() const;

private:
    void WhenCreated() override;
};

/// The tool's windows by name, and its message box. One registry per tool scene.
class DevToolEditor : public Component {
public:
    static void Describe(Fields<DevToolEditor>& fields);

    /// The first registry made, while it lives.
    static Ref<DevToolEditor> Instance();

    Ref<ToolEditorMessageBox> OKMessageBox;
    /// Its direct children that carry a window are the windows.
    Ref<Node> ChildView;

    Ref<ToolFightFieldViewLogic> FieldViewLogic() const { return fieldViewLogic_; }
    void SetFieldViewLogic(Ref<ToolFightFieldViewLogic> field) { fieldViewLogic_ = std::move(field); }

    bool HasEditor(std::string_view name) const { return editors_.contains(name); }
    /// Null, with an error logged, for a name that is not registered.
    Ref<ToolEditorWindow> FindEditor(std::string_view name) const;
    /// Brings the window to the front, lets `beforeOpen` bind it (also when it is open already), and opens it.
    template <class T>
    Ref<T> OpenEditor(std::string_view name, Delegate<void(T&)> beforeOpen = nullptr, Action closeCallback = nullptr) {
        const Ref<T> window = FindEditor(name).template As<T>();
        if (!window) return nullptr;
        window->GetNode().SetSiblingIndex(window->GetNode().Parent()->ChildCount() - 1);
        if (beforeOpen) beforeOpen(*window);
        if (window) window->OpenEditor(std::move(closeCallback));
        return window;
    }
    void CloseEditor(std::string_view name) const;
    void CloseMessgeBox(ToolEditorMessageBox& box) const;

    /// Nothing shows without a registry. `action` runs when the box is dismissed.
    static void ShowOKMessageBox(const std::string& message, Action action = nullptr);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    std::map<std::string, Ref<ToolEditorWindow>, std::less<>> editors_;
    Ref<ToolFightFieldViewLogic> fieldViewLogic_;
};

/// Every refusal and confirmation of the tool's windows: the one message box, newest first, with no action.
inline void Say(std::string_view message) {
    DevToolEditor::ShowOKMessageBox(std::string(message));
}

}  // namespace Quondel
