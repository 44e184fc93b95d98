/*
 * Slides an HP bar to its new share whenever the value changes, with an optional second image that
 * lags behind to show the loss. Both setters store the value first and then call Animate, which
 * reads it back through Ratio. The bar is prepared, then started, then fed with values; those that
 * come before the start are stored without any movement.
 */
#include "fight/world/hud/FightCharEnergyBar.h"

#include "base/Format.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quondel {
namespace {

constexpr float FadeSeconds = 0.5f;
constexpr float FillSeconds = 0.3f;
constexpr float TrailDelay = 0.2f;
constexpr float TrailSeconds = 0.5f;

}  // namespace

void FightCharEnergyBar::Describe(Fields<FightCharEnergyBar>& fields) {
    fields.Add("EnergyBarImage", &FightCharEnergyBar::bar_);
    fields.Add("EnergyBarFxImage", &FightCharEnergyBar::trail_).Optional();
    fields.Add("MainCanvas", &FightCharEnergyBar::group_);
    fields.Add("IsImmediatelyBarFx", &FightCharEnergyBar::restartsTrail_);
}

void FightCharEnergyBar::OnPrepare(std::int64_t current, std::int64_t max) {
    SetActive(true);
    OnClenaup();
    current_ = current;
    max_ = max;
}

void FightCharEnergyBar::OnStartup() {
    // Both images begin full whatever values were prepared, and the group stays transparent until
    // Animate fades it in.
    bar_->SetFillAmount(1);
    if (trail_) trail_->SetFillAmount(1);
    group_->Alpha = 0;
    isStarted_ = true;
}

void FightCharEnergyBar::OnClenaup() {
    isStarted_ = false;
    group_->Alpha = 0;
    Tweens::Kill(*group_);
    Tweens::Kill(*bar_);
    if (trail_) Tweens::Kill(*trail_);
}

void FightCharEnergyBar::SetCurrentEnergy(std::int64_t current) {
    if (std::exchange(current_, current) != current) Animate();
}

void FightCharEnergyBar::SetEnergy(std::int64_t current, std::int64_t max) {
    // From 100 / 100 to 200 / 200 nothing moves, while from 100 / 100 to 100 / 200 the bar shows
    // itself and falls to half.
    const bool staysFull = current_ == max_ && current == max;
    current_ = current;
    max_ = max;
    if (!staysFull) Animate();
}

void FightCharEnergyBar::Animate() {
    if (!isStarted_ || !IsActiveInHierarchy()) return;
    // A fade already under way is left to finish, or quick hits would keep starting it again.
    if (group_->Alpha < 1 && !Tweens::IsTweening(*group_)) Tweens::Fade(*group_, 1, FadeSeconds);
    Tweens::Kill(*bar_);
    Tweens::Fill(*bar_, Ratio(), FillSeconds);
    if (trail_) AnimateTrail();
    WhenShownValueChanges();
}

void FightCharEnergyBar::AnimateTrail() {
    const bool isEmpty = Ratio() <= 0;
    if (isEmpty || restartsTrail_) Tweens::Kill(*trail_);
    // A trail on its way keeps its old goal, and CatchUpTrail covers the rest: after hits to 80%
    // and then 60% it goes to 0.8 first and then to 0.6.
    if (Tweens::IsTweening(*trail_)) return;
    const Tween trail = Tweens::Fill(*trail_, Ratio(), TrailSeconds);
    if (!isEmpty) trail.SetDelay(TrailDelay).OnComplete({this, &FightCharEnergyBar::CatchUpTrail});
}

void FightCharEnergyBar::CatchUpTrail() {
    if (IsActiveInHierarchy() && trail_->FillAmount() != Ratio()) Tweens::Fill(*trail_, Ratio(), FillSeconds);
}

void FightCharEnergyPercentBar::Describe(Fields<FightCharEnergyPercentBar>& fields) {
    fields.Inherit<FightCharEnergyBar>();
    fields.Add("EnergyPercent", &FightCharEnergyPercentBar::text_);
    fields.Add("IsPercent", &FightCharEnergyPercentBar::IsPercent);
}

void FightCharEnergyPercentBar::WhenShownValueChanges() {
    text_->Value = IsPercent ? Format("{0:F1}%", Ratio() * 100) : Format("{0} / {1}", CurrentEnergy(), MaxEnergy());
}

}  // namespace Quondel
