/*
 * Makes the newest scene frame the current one, finds the content views of its canvases and passes
 * job notices to its overlay. Creation also starts a fade-in on the popup canvas and loads the
 * overlay, hidden, into the top one. Job notices do nothing while there is no frame or no overlay.
 */
#include "framework/ui/SceneCanvases.h"

#include "engine/EngineLocal.h"
#include "framework/ui/FadeInOutScreen.h"
#include "framework/widgets/UpdateJobScreenUI.h"

namespace Quondel::PX {
namespace {

EngineLocal<Ref<SceneCanvases>> current;

Ref<Node> ContentViewOf(const Ref<Canvas>& canvas) {
    return canvas ? canvas->GetNode().Child("MainView") : nullptr;
}

}  // namespace

void SceneCanvases::Describe(Fields<SceneCanvases>& fields) {
    fields.Add("MainCanvas", &SceneCanvases::MainCanvas).Optional();
    fields.Add("PopupCanvas", &SceneCanvases::PopupCanvas).Optional();
    fields.Add("PopupTopCanvas", &SceneCanvases::PopupTopCanvas).Optional();
}

Ref<SceneCanvases> SceneCanvases::Current() {
    return *current;
}

void SceneCanvases::OnFireBeginJob(float delay, float autoHide) {
    // The frame is looked up at each call, so a notice goes to the scene that is current at that
    // moment.
    if (Current() && Current()->jobScreen_) Current()->jobScreen_->FireBeginJob(delay, autoHide);
}

void SceneCanvases::OnFireEndJob() {
    if (Current() && Current()->jobScreen_) Current()->jobScreen_->FireEndJob();
}

void SceneCanvases::WhenCreated() {
    *current = this;
    // The canvases must be set by now, since their views are looked up only here; an absent canvas
    // gives a null view.
    MainCanvasContentView = ContentViewOf(MainCanvas);
    PopupCanvasContentView = ContentViewOf(PopupCanvas);
    PopupTopCanvasContentView = ContentViewOf(PopupTopCanvas);

    // A derived scene that wants another fade time has to set it before this runs.
    if (PopupCanvas) UI::FadeInOutScreen::StartFadeIn(*PopupCanvas, sceneFadeInTime_);
    if (PopupTopCanvas) jobScreen_ = UpdateJobScreenUI::LoadScreenUI(PopupTopCanvas->GetNode());
    if (jobScreen_) jobScreen_->SetActive(false);
}

}  // namespace Quondel::PX
