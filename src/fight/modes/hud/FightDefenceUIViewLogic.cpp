/*
 * Drives two fill bars in different ways: OnUpdate sets the time gauge directly on each call,
 * while the line's bar is tweened only when its HP is reported. The gauge and the skein counter
 * wait for IsActiveLogic; the HP bar does not.
 */
#include "fight/modes/hud/FightDefenceUIViewLogic.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "fight/modes/control/FightMainLogic.h"
#include "fight/world/drops/FightPossessionFluidAnimationLogic.h"

namespace Quondel {
namespace {

constexpr float BarSeconds = 0.5f;

}  // namespace

void FightDefenceUIViewLogic::Describe(Fields<FightDefenceUIViewLogic>& fields) {
    fields.Inherit<FightDisplayLogic>();
    fields.Add("PossessionFluidSkein", &FightDefenceUIViewLogic::skeinFluid_).Optional();
    fields.Add("HPBarImage", &FightDefenceUIViewLogic::lineBar_);
    fields.Add("TimeGaugeImage", &FightDefenceUIViewLogic::timeGauge_);
}

void FightDefenceUIViewLogic::OnUpdate() {
    if (!IsActiveLogic()) return;
    const bool isTimed = controller_->IsLimiteTimeStage() && controller_->StageConfig();
    // With 15 left of a limit of 60 the gauge is a quarter full.
    timeGauge_->SetFillAmount(isTimed ? controller_->LeftLimiteTime() / controller_->StageConfig()->FightLimiteTime
                                      : 1);
}

void FightDefenceUIViewLogic::OnUpdatePossessionGain(PossessionType type) {
    if (type == PossessionType::Skein && IsActiveLogic() && skeinFluid_) skeinFluid_->OnUpdatePossion(type);
}

void FightDefenceUIViewLogic::OnFireDefenceHPChangeValue(float maxHp, float hp) {
    // Stops the previous fill first, so that two quick hits don't leave two tweens pulling the bar
    // to different values. A maxHp of 0 empties the bar instead of dividing by it.
    Tweens::Kill(*lineBar_);
    Tweens::Fill(*lineBar_, maxHp > 0 ? hp / maxHp : 0, BarSeconds);
}

}  // namespace Quondel
