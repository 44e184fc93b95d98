/*
 * Keeps a scene's dialogs by name, stacks the open ones and holds back actions until none is
 * shown. Register clones a template once; DialogUI then reports through OnOpenDialog,
 * OnCloseDialog and OnHideDialog, which move the dialog between the open and fading lists. Waiting
 * actions are tried when one is added, when a dialog closes without a fade and when a fade ends.
 * The current system and the two events are shared by all systems.
 */
#include "framework/dialogs/DialogUISystem.h"

#include "base/Log.h"
#include "engine/EngineLocal.h"
#include "engine/scene/Template.h"
#include "framework/dialogs/DialogOrdering.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/ui/SceneCanvases.h"

namespace Quondel::PX::UI {
namespace {

struct Shared {
    Ref<DialogUISystem> Instance;
    bool IsApplicationQuit = false;
    DialogUISystem::DialogEvent Opened;
    DialogUISystem::DialogEvent Closed;
};

EngineLocal<Shared> shared;

}  // namespace

Ref<DialogUISystem> DialogUISystem::Instance() {
    // Checked first, so that nothing creates a system again while the application shuts down.
    if (shared->IsApplicationQuit) return nullptr;
    if (shared->Instance) return shared->Instance;

    // The scene's own may be there, and only not have been created yet.
    const Ref<SceneCanvases> scene = SceneCanvases::Current();
    const Ref<Node> parent = scene ? scene->PopupCanvasContentView : nullptr;
    if (parent) shared->Instance = parent->GetInTree<DialogUISystem>();
    // Without a system in the popup view one is made there, or without a parent if the scene has
    // no canvases.
    if (!shared->Instance) {
        Node& node = *Node::Create("PX.UI.DialogUISystem", parent);
        node.Stretch();
        shared->Instance = node.Add<DialogUISystem>();
    }
    return shared->Instance;
}

int DialogUISystem::CurrentOpenDialogCount() {
    const Ref<DialogUISystem> system = Instance();
    return system ? system->OpenDialogCount() : 0;
}

DialogUISystem::DialogEvent& DialogUISystem::OnUpdateOpenDialog() {
    return shared->Opened;
}

DialogUISystem::DialogEvent& DialogUISystem::OnUpdateCloseDialog() {
    return shared->Closed;
}

void DialogUISystem::WhenCreated() {
    if (isScenes_ && !shared->Instance) shared->Instance = this;
    for (Node& child : DialogParent().Children()) {
        const Ref<DialogUI> dialog = child.Get<DialogUI>();
        // Register may have run on this system before its creation step, when Instance found it in
        // the tree. Its clones are children too, and must be neither listed twice nor deactivated
        // here.
        if (!dialog || FindDialog(child.Name) == dialog) continue;
        dialog->SetSystem(this);
        dialogs_.push_back(dialog);
        child.SetActive(false);
    }
}

void DialogUISystem::WhenQuitting() {
    shared->IsApplicationQuit = true;
}

void DialogUISystem::Register(std::string_view path, std::string_view name) {
    // The name alone decides: once it is taken, a different path is not loaded.
    if (FindDialog(name)) return;
    const std::shared_ptr<Template> prefab = Resources::TryLoad<Template>(path);
    if (!prefab) return Log::Error("OpenDialogWithPrefab Prefab is Null : Path = [{0}]", path);
    // Nothing is logged here; the caller notices because FindDialog then finds no such name.
    if (!prefab->Root().Get<DialogUI>()) return;

    Node& node = *prefab->Instantiate(DialogParent());
    node.Name = name;
    node.ResetPose();
    const Ref<DialogUI> dialog = node.Get<DialogUI>();
    dialog->SetSystem(this);
    dialogs_.push_back(dialog);
}

Ref<DialogUI> DialogUISystem::FindDialog(std::string_view name) const {
    for (const Ref<DialogUI>& dialog : dialogs_) {
        // Entries of destroyed dialogs stay in the list as null and are passed over, so a later
        // Register can clone the name again.
        if (dialog && dialog->GetNode().Name == name) return dialog;
    }
    return nullptr;
}

void DialogUISystem::CloseDialog(std::string_view name) {
    if (const Ref<DialogUI> dialog = FindDialog(name)) dialog->CloseDialog();
}

bool DialogUISystem::CloseLastDialog() {
    const Ref<DialogUI> dialog = CurrentDialog();
    if (dialog) dialog->CloseDialog();
    return static_cast<bool>(dialog);
}

bool DialogUISystem::OnBackButtonCloseLastDialog() {
    if (MessageBox::CloseLastMessageBox()) return true;
    const Ref<DialogUI> dialog = CurrentDialog();
    if (!dialog) return false;
    // A dialog that refuses to close still uses up the key, so the result is true either way.
    if (dialog->OnBackButtonCloseAction()) dialog->CloseDialog();
    return true;
}

void DialogUISystem::OnOpenDialog(DialogUI& dialog) {
    if (dialog.UsingBlurPostEffect) EnableBlurPostEffect(1);
    // Reopened while it faded out, which some dialogs allow.
    std::erase(fading_, Ref<DialogUI>(dialog));
    const Ref<SceneCanvases> scene = SceneCanvases::Current();
    // Both orderings must be built before the push, while CurrentDialog is still the dialog
    // beneath.
    DialogUINeedSortingOrder::Build(dialog, CurrentDialog(), scene ? scene->PopupCanvas : nullptr);
    DialogUINeedPositionZOrder::Build(dialog, CurrentDialog());
    open_.push_back(dialog);
    if (isScenes_) shared->Opened.Fire(dialog, *this);
}

void DialogUISystem::OnCloseDialog(DialogUI& dialog) {
    if (dialog.UsingBlurPostEffect) DisableBlurPostEffect(1);
    // Off the stack before the listeners run, so they already see the new top and count.
    OnRemoveDialog(dialog);
    const bool isFading = dialog.IsFadingOut();
    if (isFading) fading_.push_back(dialog);
    if (isScenes_) shared->Closed.Fire(dialog, *this);
    // A fading dialog still covers the screen; OnHideDialog runs the waiting actions once it is
    // hidden.
    if (!isFading) RunWhatWaits();
}

void DialogUISystem::OnHideDialog(DialogUI& dialog) {
    const auto entry = std::ranges::find(fading_, &dialog, &Ref<DialogUI>::Get);
    // Reached for a dialog that closed without a fade, since it is hidden before OnCloseDialog is
    // called. The waiting actions are then left to OnCloseDialog.
    if (entry == fading_.end()) return;
    fading_.erase(entry);
    RunWhatWaits();
}

void DialogUISystem::WhenNoneShown(Action then) {
    // Queued even when nothing is shown, so actions that were waiting earlier keep their turn.
    waiting_.push_back(std::move(then));
    RunWhatWaits();
}

bool DialogUISystem::IsNoneShown() {
    // A dialog that was taken away or made inactive in its fade shows nothing, and its fade ends no more.
    std::erase_if(fading_, [](const Ref<DialogUI>& dialog) { return !dialog || !dialog->IsActiveInHierarchy(); });
    return open_.empty() && fading_.empty();
}

void DialogUISystem::RunWhatWaits() {
    // One at a time: what runs may open a dialog, and the rest wait for it in turn.
    while (!waiting_.empty() && IsNoneShown()) {
        // Taken out of the list before it runs, because the action may itself call WhenNoneShown,
        // which changes the list and enters this loop again.
        const Action then = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        then();
    }
}

// Only the first entry: a dialog that its own onHide has reopened is on the stack twice.
void DialogUISystem::OnRemoveDialog(DialogUI& dialog) {
    const auto entry = std::ranges::find(open_, &dialog, &Ref<DialogUI>::Get);
    // May be missing, as when a caller removes it directly before it closes; then nothing changes.
    if (entry != open_.end()) open_.erase(entry);
}

}  // namespace Quondel::PX::UI
