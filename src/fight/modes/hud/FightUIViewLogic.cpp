/*
 * Adds a countdown clock and the gold and hammer counters to the shared display. OnPrepareStage
 * shows or hides the clock for each stage, OnUpdate keeps its number current, and ShowSeconds is
 * the one place that writes the number, the alarm and shownSeconds_ together.
 */
#include "fight/modes/hud/FightUIViewLogic.h"

#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "fight/modes/control/FightMainLogic.h"
#include "fight/world/drops/FightPossessionFluidAnimationLogic.h"

namespace Quondel {
namespace {

constexpr int AlarmSeconds = 5;

}  // namespace

void FightUIViewLogic::Describe(Fields<FightUIViewLogic>& fields) {
    fields.Inherit<FightDisplayLogic>();
    fields.Add("PossessionFluid", &FightUIViewLogic::goldFluid_).Optional();
    fields.Add("PossessionFluidHammer", &FightUIViewLogic::hammerFluid_).Optional();
    fields.Add("FightLimiteTimeView", &FightUIViewLogic::clock_);
    fields.Add("FightLimiteTimeAlarmView", &FightUIViewLogic::alarm_);
    fields.Add("FightLimiteTimeText", &FightUIViewLogic::clockText_);
}

void FightUIViewLogic::WhenCreated() {
    // Sets up the base's pools, which this override would otherwise leave unprepared.
    FightDisplayLogic::WhenCreated();
    clock_->SetActive(false);
}

void FightUIViewLogic::OnPrepareStage() {
    FightDisplayLogic::OnPrepareStage();
    if (!controller_->IsLimiteTimeStage()) return HideClock();

    ShowSeconds(Saturate<int>(controller_->LeftLimiteTime()));
    // A fade-out from HideClock may still be running, and its completion would switch the clock
    // off again during the fade-in.
    Tweens::Kill(*clock_);
    clock_->SetActive(true);
    clock_->Alpha = 0;
    Tweens::Fade(*clock_, 1, 1);
}

void FightUIViewLogic::OnUpdate() {
    if (!IsActiveLogic() || !controller_->IsLimiteTimeStage()) return;
    // Called far more often than the number changes, so the text is rewritten only when the whole
    // second differs from the one shown.
    if (const int seconds = Saturate<int>(controller_->LeftLimiteTime()); seconds != shownSeconds_)
        ShowSeconds(seconds);
}

void FightUIViewLogic::ShowSeconds(int seconds) {
    shownSeconds_ = seconds;
    clockText_->Value = std::to_string(seconds);
    // The alarm shows from 4 seconds down; at exactly 5 it is still off.
    alarm_->SetActive(seconds < AlarmSeconds);
    if (seconds <= 0) ticking_->Stop();
}

void FightUIViewLogic::HideClock() {
    alarm_->SetActive(false);
    Tweens::Kill(*clock_);
    Tweens::Fade(*clock_, 0, 0.3f).OnComplete({this, [this] { clock_->SetActive(false); }});
}

void FightUIViewLogic::SetGamePaused(bool paused) {
    // A pause can come before OnPrepareGame has set the controller. Without a time limit there is
    // no ticking to stop or resume.
    if (!controller_ || !controller_->IsLimiteTimeStage()) return;
    paused ? ticking_->Stop() : ticking_->Play();
}

void FightUIViewLogic::OnGameOver() {
    FightDisplayLogic::OnGameOver();
    alarm_->SetActive(false);
}

void FightUIViewLogic::OnGameClear() {
    // The base calls the virtual OnGameOver, which lands in the override above, so the alarm and
    // the ticking are already off when the clock fades. After a defeat the clock stays in view.
    FightDisplayLogic::OnGameClear();
    HideClock();
}

Ref<FightPossessionFluidAnimationLogic> FightUIViewLogic::FluidOf(PossessionType type) const {
    // Null covers an inactive display, a type without a counter and a counter the prefab lacks, so
    // both overloads below simply do nothing then.
    if (!IsActiveLogic()) return nullptr;
    if (type == PossessionType::Gold) return goldFluid_;
    return type == PossessionType::Hammer ? hammerFluid_ : nullptr;
}

void FightUIViewLogic::OnUpdatePossessionGain(PossessionType type) {
    if (const auto fluid = FluidOf(type)) fluid->OnUpdatePossion(type);
}

void FightUIViewLogic::OnUpdatePossessionGain(PossessionType type, int value, Vec3 position) {
    if (const auto fluid = FluidOf(type)) fluid->OnUpdatePossion(type, value, position);
}

}  // namespace Quondel
