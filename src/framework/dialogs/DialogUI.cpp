/*
 * Runs a dialog through opening, fading and closing, and tells its system about each change.
 * OpenDialog puts it on the stack before the fade in; CloseDialog starts the fade out, calls
 * onHide and then takes it off the stack. The flags must change before the hooks and callbacks
 * run, because those may open or close the dialog again.
 */
#include "framework/dialogs/DialogUI.h"

#include "framework/dialogs/DialogUISystem.h"
#include "framework/util/AniUtil.h"

namespace Quondel::PX::UI {

void DialogUI::Describe(Fields<DialogUI>& fields) {
    fields.Method("CloseDialog", &DialogUI::CloseDialog);
}

void DialogUI::OpenDialog(Action onHide) {
    if (visible_ || closing_) return;
    fade_.Stop();
    fadingOut_ = false;
    visible_ = true;
    onHide_ = std::move(onHide);
    SetActive(true);
    GetNode().MoveToFront();
    OnChangeDialogAlpha(0);
    if (const Ref<DialogUISystem> system = System()) system->OnOpenDialog(*this);

    OnWillOpen();
    // OnWillOpen may have closed the dialog; an opening fade must not start then.
    if (!visible_) return;
    if (OpenTime > 0 && IsActiveInHierarchy()) {
        fade_ = AniUtil::StartSmoothLerp(*this, OpenTime, {this, &DialogUI::OnChangeDialogAlpha},
                                         {this, &DialogUI::FinishOpening});
    } else {
        OnChangeDialogAlpha(1);
        OnOpen();
    }
}

Ref<DialogUISystem> DialogUI::System() const {
    return system_ ? system_ : DialogUISystem::Instance();
}

void DialogUI::FinishOpening() {
    if (visible_ && !closing_) OnOpen();
}

void DialogUI::CloseDialog() {
    if (!visible_) return;
    fade_.Stop();
    if (AnswerBeforeClosing) {
        // With both flags set first, the callback can neither reopen the dialog nor close it a
        // second time.
        visible_ = false;
        closing_ = true;
        std::exchange(onHide_, nullptr)();
    }
    OnWillClose();
    visible_ = false;
    const Action onHide = std::exchange(onHide_, nullptr);

    // Under an inactive parent no fade could run, and the dialog would be closing for ever.
    const float alpha = DialogCanvas().Alpha;
    // Without a fade FinishClosing runs at once, before onHide and OnCloseDialog, so the system
    // finds the dialog no longer fading.
    if (alpha > 0 && CloseTime > 0 && IsActiveInHierarchy()) {
        // Starts from the present alpha, so closing midway does not jump: from 0.5, an eased value
        // of 0.4 gives 0.3.
        const auto fade = [this, alpha](float eased) { OnChangeDialogAlpha((1 - eased) * alpha); };
        fadingOut_ = true;
        fade_ = AniUtil::StartSmoothLerp(*this, CloseTime, {this, fade}, {this, &DialogUI::FinishClosing});
    } else {
        FinishClosing();
    }

    onHide();
    if (const Ref<DialogUISystem> system = System()) system->OnCloseDialog(*this);
}

void DialogUI::FinishClosing() {
    fadingOut_ = false;
    OnClose();
    // Reopened during its fade or by OnClose, so it must stay active.
    if (visible_) return;
    SetActive(false);
    if (const Ref<DialogUISystem> system = System()) system->OnHideDialog(*this);
}

}  // namespace Quondel::PX::UI
