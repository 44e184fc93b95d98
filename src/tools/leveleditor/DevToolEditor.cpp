#include "tools/leveleditor/DevToolEditor.h"

#include "base/Log.h"
#include "engine/EngineLocal.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace Quondel {
namespace {

EngineLocal<Ref<DevToolEditor>> instance;

}  // namespace

void ToolEditorWindow::Describe(Fields<ToolEditorWindow>& fields) {
    fields.Add("MainCanvas", &ToolEditorWindow::MainCanvas);
    fields.Add("ExitButton", &ToolEditorWindow::ExitButton).Optional();
}

void ToolEditorWindow::WhenCreated() {
    if (ExitButton) ExitButton->Clicked.Add({this, &ToolEditorWindow::CloseEditor});
}

void ToolEditorWindow::OpenEditor(Action closeCallback) {
    if (isVisible_) return;
    closeCallback_ = std::move(closeCallback);
    MainCanvas->Alpha = 1;
    GetNode().SetActive(true);
    isVisible_ = true;
    OnWillOpenEditor();
}

void ToolEditorWindow::CloseEditor() {
    if (!isVisible_) return;
    isVisible_ = false;
    // The action may open this window again, or close its owner: it runs from a copy.
    if (const Action callback = std::exchange(closeCallback_, nullptr)) callback();
    MainCanvas->Alpha = 0;
    OnWillCloseEditor();
    GetNode().SetActive(false);
}

void ToolEditorMessageBox::Describe(Fields<ToolEditorMessageBox>& fields) {
    fields.Add("MessageText", &ToolEditorMessageBox::MessageText);
    fields.Add("Buttons", &ToolEditorMessageBox::Buttons);
}

void ToolEditorMessageBox::WhenCreated() {
    for (const Ref<Button>& button : Buttons) {
        button->Clicked.Add({this, [this, button] {
                                 if (button) OnButton(*button);
                             }});
    }
}

void ToolEditorMessageBox::ShowOKMessage(const std::string& message, Action action) {
    MessageText->Value = message;
    OnButtonAction = nullptr;
    if (action) OnButtonAction = [action](const std::string&) { action(); };
    GetNode().SetActive(true);
}

void ToolEditorMessageBox::Message(const std::string& message) {
    MessageText->Value = message;
    OnButtonAction = nullptr;
    GetNode().SetActive(true);
}

void ToolEditorMessageBox::CloseDialog() {
    if (const Ref<DevToolEditor> editor = DevToolEditor::Instance()) editor->CloseMessgeBox(*this);
}

void ToolEditorMessageBox::OnButton(Button& button) {
    const std::string name = button.GetNode().Name;
    if (const auto action = std::exchange(OnButtonAction, nullptr)) action(name);
    CloseDialog();
}

const std::string& ToolEditorMessageBox::Shown() const {
    static const std::string none;
    return GetNode().IsActiveInHierarchy() ? MessageText->Value : none;
}

void DevToolEditor::Describe(Fields<DevToolEditor>& fields) {
    fields.Add("OKMessageBox", &DevToolEditor::OKMessageBox);
    fields.Add("ChildView", &DevToolEditor::ChildView);
}

Ref<DevToolEditor> DevToolEditor::Instance() {
    return *instance;
}

void DevToolEditor::WhenCreated() {
    if (!*instance) *instance = this;
    for (Node& child : ChildView->Children()) {
        const Ref<ToolEditorWindow> window = child.Get<ToolEditorWindow>();
        if (!window) continue;
        child.SetActive(false);
        editors_[child.Name] = window;
    }
}

void DevToolEditor::WhenDestroyed() {
    if (*instance == Ref<DevToolEditor>(this)) *instance = nullptr;
}

Ref<ToolEditorWindow> DevToolEditor::FindEditor(std::string_view name) const {
    const auto found = editors_.find(name);
    if (found != editors_.end() && found->second) return found->second;
    Log::Error("FindEditor Error {0}", name);
    return nullptr;
}

void DevToolEditor::CloseEditor(std::string_view name) const {
    const Ref<ToolEditorWindow> window = FindEditor(name);
    if (window && window->IsVisible()) window->CloseEditor();
}

void DevToolEditor::CloseMessgeBox(ToolEditorMessageBox& box) const {
    box.GetNode().SetActive(false);
}

void DevToolEditor::ShowOKMessageBox(const std::string& message, Action action) {
    const Ref<DevToolEditor> editor = Instance();
    if (editor && editor->OKMessageBox) editor->OKMessageBox->ShowOKMessage(message, std::move(action));
}

}  // namespace Quondel
