/*
 * Opens a page by fading its canvas in and closes it at once, keeping the visible flag in step.
 */
#include "lobby/pages/MainPageViewBase.h"

#include "engine/animation/Tweens.h"

namespace Quondel {
namespace {
constexpr float FadeInSeconds = 0.5f;
}

void MainPageViewBase::Describe(Fields<MainPageViewBase>& fields) {
    fields.Add("MainCanvas", &MainPageViewBase::mainCanvas_);
}

void MainPageViewBase::OnFireOpenPage() {
    SetActive(true);
    isVisible_ = true;
    mainCanvas_->Alpha = 0;
    Tweens::Fade(*mainCanvas_, 1, FadeInSeconds);
    GetNode().MoveToFront();
}

void MainPageViewBase::OnFireClosePage() {
    isVisible_ = false;
    mainCanvas_->Alpha = 0;
    // A fade still running from a quick open and close would raise Alpha again.
    Tweens::Kill(*mainCanvas_);
    SetActive(false);
}

}  // namespace Quondel
