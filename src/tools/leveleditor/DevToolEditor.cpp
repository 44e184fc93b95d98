#include "tools/leveleditor/DevToolEditor.h"

#include "base/Log.h"
#include "engine/EngineLocal.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "framework/dialogs/MessageBox.h"

namespace Quondel {
namespace {

EngineLocal<Ref<DevToolEditor>> instance;

}  // namespace

void ToolEditorWindow::Describe(Fields<ToolEditorWindow>& fields) {
    fields.Inherit<PX::UI::DialogUI>();
    fields.Add("MainCanvas", &ToolEditorWindow::MainCanvas);
    fields.Add("ExitButton", &ToolEditorWindow::ExitButton).Optional();
}

// A window shows and hides at once, wants nothing blurred behind it, and answers its opener before its own closing
// steps, so that the opener still finds it bound.
ToolEditorWindow::ToolEditorWindow() {
    OpenTime = 0;
    CloseTime = 0;
    UsingBlurPostEffect = false;
    AnswerBeforeClosing = true;
}

void ToolEditorWindow::WhenCreated() {
    if (ExitButton) ExitButton->Clicked.Add({this, &ToolEditorWindow::CloseEditor});
}

// Shown before its opening steps, as it is hidden before its closing steps.
void ToolEditorWindow::OnWillOpen() {
    OnChangeDialogAlpha(1);
    OnWillOpenEditor();
}

void ToolEditorWindow::OnWillClose() {
    DialogUI::OnWillClose();
    OnChangeDialogAlpha(0);
    OnWillCloseEditor();
}

void ToolEditorWindow::OnChangeDialogAlpha(float alpha) {
    MainCanvas->Alpha = alpha;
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
    DialogUISystem::WhenCreated();
}

void DevToolEditor::WhenDestroyed() {
    if (*instance == Ref<DevToolEditor>(this)) *instance = nullptr;
}

Ref<ToolEditorWindow> DevToolEditor::FindEditor(std::string_view name) const {
    if (const Ref<ToolEditorWindow> window = FindDialog(name).As<ToolEditorWindow>()) return window;
    Log::Error("FindEditor Error {0}", name);
    return nullptr;
}

void DevToolEditor::CloseEditor(std::string_view name) const {
    const Ref<ToolEditorWindow> window = FindEditor(name);
    if (window && window->IsVisible()) window->CloseEditor();
}

// Hidden so, the box runs no pending action.
void DevToolEditor::CloseMessgeBox(MessageBox& box) const {
    box.OnButtonAction = nullptr;
    box.CloseDialog();
}

void DevToolEditor::ShowOKMessageBox(const std::string& message, Action action) {
    const Ref<DevToolEditor> editor = Instance();
    if (editor && editor->OKMessageBox) editor->OKMessageBox->ShowOK(message, std::move(action));
}

}  // namespace Quondel
