#include "framework/widgets/UpdateJobScreenUI.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Quondel {

void UpdateJobScreenUI::Describe(Fields<UpdateJobScreenUI>& fields) {
    fields.Add("MainCanvasView", &UpdateJobScreenUI::mainCanvasView_);
    fields.Add("ProgressBarImage", &UpdateJobScreenUI::progressBarImage_);
}

Ref<UpdateJobScreenUI> UpdateJobScreenUI::LoadScreenUI(Node& parent) {
    const Ref<UpdateJobScreenUI> existing = parent.GetInTree<UpdateJobScreenUI>();
    return existing ? existing : Instantiate<UpdateJobScreenUI>(Template, parent);
}

void UpdateJobScreenUI::WhenCreated() {
    mainCanvasView_->Alpha = 0;
}

void UpdateJobScreenUI::WhenDisabled() {
    Tweens::Kill(*mainCanvasView_);
    CancelCalls();
}

void UpdateJobScreenUI::FireBeginJob(float delay, float autoHide) {
    ++jobCount_;
    if (!shown_) Show(delay);
    if (autoHide <= 0) return;
    CancelCall(&UpdateJobScreenUI::FireEndJob);
    CallAfter(autoHide, &UpdateJobScreenUI::FireEndJob);
}

void UpdateJobScreenUI::FireEndJob() {
    if (shown_ && --jobCount_ == 0) DoCleanup();
}

void UpdateJobScreenUI::Show(float delay) {
    shown_ = true;
    SetActive(true);
    GetNode().MoveToFront();
    Tweens::Kill(*mainCanvasView_);
    mainCanvasView_->Alpha = delay < 0 ? 1 : 0;
    if (delay >= 0) Tweens::Fade(*mainCanvasView_, 1, delay);
    spin_ = Tweens::Rotate(progressBarImage_->GetNode(), 360, 2);
    spin_.SetRelative().SetEase(Ease::Linear).SetLoops(Tween::Endless);
}

void UpdateJobScreenUI::DoCleanup() {
    shown_ = false;
    CancelCalls();
    spin_.Kill();
    Tweens::Kill(*mainCanvasView_);
    Tweens::Fade(*mainCanvasView_, 0, 0.5f).OnComplete({this, [this] { SetActive(false); }});
}

}  // namespace Quondel
