#pragma once

#include "config/GameEnums.h"
#include "fight/modes/hud/FightDisplayLogic.h"

namespace Quondel {

class FightPossessionFluidAnimationLogic;
class Image;

/// The display of the defence fight: the defence line's bar, a gauge of the stage's time, and the skein counter.
class FightDefenceUIViewLogic final : public FightDisplayLogic {
public:
    static void Describe(Fields<FightDefenceUIViewLogic>& fields);

    /// The gauge stays full in a stage without a limit.
    void OnUpdate() override;
    /// Pulses the skein counter, also for nothing gained. The counter reads its amount by itself.
    void OnUpdatePossessionGain(PossessionType type);
    void OnFireDefenceHPChangeValue(float maxHp, float hp);

private:
    Ref<FightPossessionFluidAnimationLogic> skeinFluid_;
    Ref<Image> lineBar_;
    Ref<Image> timeGauge_;
};

}  // namespace Quondel
