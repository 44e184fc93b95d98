/*
 * Keeps a widget over a character on the screen and runs its countdown. Preparing switches a bar
 * on, starting sets it going, and cleaning up makes the widget ready for another character.
 * Position and scale are read anew from the target nodes in each late frame, while HP and time
 * come in through the setters.
 */
#include "fight/world/hud/FightCharStatusUI.h"

#include "engine/animation/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quondel {
namespace {

constexpr float FillUpSeconds = 1;
constexpr float HalfPopSeconds = 0.5f;

}  // namespace

void FightCharTimerBar::Describe(Fields<FightCharTimerBar>& fields) {
    fields.Add("TimerBarImage", &FightCharTimerBar::bar_);
    fields.Add("TimerText", &FightCharTimerBar::text_);
}

void FightCharTimerBar::OnPrepare(float limitTime) {
    SetActive(true);
    isFollowing_ = false;
    limitTime_ = leftTime_ = limitTime;
}

void FightCharTimerBar::OnStartup() {
    ShowSeconds();
    bar_->SetFillAmount(0);
    // Until this fill ends, SetLeftTime stores the time and leaves the image alone, so that the
    // two do not pull at the same bar.
    Tweens::Fill(*bar_, 1, FillUpSeconds).OnComplete({this, [this] { isFollowing_ = true; }});
}

void FightCharTimerBar::OnClenaup() {
    Tweens::Kill(*bar_);
    Tweens::Kill(text_->GetNode());
    // A pop killed halfway would leave the figure at some size between 0.5 and 1.5.
    text_->GetNode().SetLocalScale(1);
    SetActive(false);
}

void FightCharTimerBar::SetLeftTime(float seconds) {
    leftTime_ = seconds;
    if (!isFollowing_ || !IsActiveInHierarchy()) return;
    // With 12 of 30 seconds left the bar stands at 0.4; a limit of 0 gives an empty bar instead of
    // a division by zero.
    bar_->SetFillAmount(limitTime_ > 0 ? leftTime_ / limitTime_ : 0);
    // Calls within the same second stop here, or the pop would start over at each of them.
    if (WholeSeconds() == shownSeconds_) return;

    ShowSeconds();
    Node& figure = text_->GetNode();
    Tweens::Kill(figure);
    figure.SetLocalScale(0.5f);
    Tweens::Sequence(figure)
        .Append(Tweens::Scale(figure, 1.5f, HalfPopSeconds).SetEase(Ease::InOutSine))
        .Append(Tweens::Scale(figure, 1, HalfPopSeconds).SetEase(Ease::InOutSine));
}

void FightCharTimerBar::ShowSeconds() {
    shownSeconds_ = WholeSeconds();
    text_->Value = std::to_string(shownSeconds_);
}

void FightCharStatusUI::Describe(Fields<FightCharStatusUI>& fields) {
    fields.Add("ViewCamera", &FightCharStatusUI::ViewCamera).Optional();
    fields.Add("EnergyBar", &FightCharStatusUI::EnergyBar);
    fields.Add("TimerBar", &FightCharStatusUI::TimerBar);
}

void FightCharStatusUI::WhenCreated() {
    EnergyBar->SetActive(false);
    TimerBar->SetActive(false);
}

void FightCharStatusUI::OnPrepareTimer(float limitTime) {
    hasTimer_ = true;
    TimerBar->OnPrepare(limitTime);
}

void FightCharStatusUI::OnStartup() {
    EnergyBar->OnStartup();
    if (hasTimer_) TimerBar->OnStartup();
}

void FightCharStatusUI::OnCleanup() {
    EnergyBar->OnClenaup();
    TimerBar->OnClenaup();
    // Otherwise OnStartup would start the countdown for a next character that has no time limit.
    hasTimer_ = false;
    target_ = scaleTarget_ = nullptr;
    GetNode().SetLocalScale(1);
}

void FightCharStatusUI::EachLateFrame() {
    Node& node = GetNode();
    // A target at 1.5 by 0.5 gives 1 by 0.5, and one mirrored at -0.8 gives 0.8, so the figures
    // are not mirrored with it.
    if (scaleTarget_) node.SetLocalScale({glm::abs(glm::min(Vec2(scaleTarget_->LocalScale()), 1.0f)), 1});

    const Ref<Camera> camera = ViewCamera ? ViewCamera : Camera::Main();
    if (!target_ || !camera) return;
    node.SetLocalPosition(node.Parent()->LocalRect().At(camera->WorldToViewport(target_->Position())));
}

}  // namespace Quondel
