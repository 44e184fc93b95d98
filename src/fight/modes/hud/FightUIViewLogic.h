#pragma once

#include "config/GameEnums.h"
#include "fight/modes/hud/FightDisplayLogic.h"

namespace Quondel {

class FightPossessionFluidAnimationLogic;

/// The display of the normal, challenge, boss and story fights: a countdown in timed stages, and gold and hammers.
class FightUIViewLogic final : public FightDisplayLogic {
public:
    static void Describe(Fields<FightUIViewLogic>& fields);

    void OnPrepareStage() override;
    void OnUpdate() override;
    void SetGamePaused(bool paused) override;
    void OnGameClear() override;
    void OnGameOver() override;

    /// The counter reacts by itself.
    void OnUpdatePossessionGain(PossessionType type);
    /// Icons fly to the counter from that point of the world.
    void OnUpdatePossessionGain(PossessionType type, int value, Vec3 position);

private:
    void WhenCreated() override;
    Ref<FightPossessionFluidAnimationLogic> FluidOf(PossessionType type) const;
    void ShowSeconds(int seconds);
    void HideClock();

    Ref<FightPossessionFluidAnimationLogic> goldFluid_;
    Ref<FightPossessionFluidAnimationLogic> hammerFluid_;
    Ref<CanvasGroup> clock_;
    Ref<CanvasGroup> alarm_;
    Ref<Text> clockText_;
    int shownSeconds_ = 0;
};

}  // namespace Quondel
