#pragma once

#include <cstdint>

#include "base/Math.h"
#include "base/Ref.h"

namespace Quondel {

class FightBossStatusUI;
class FightCharStatusUI;

/// A fight's display as the field's objects see it. Positions are in the world.
class IFightUIViewLogic {
public:
    /// An active HP widget, which is the caller's until it gives it back; null when the display has none.
    virtual Ref<FightCharStatusUI> OnCreateCharStatueUI() = 0;
    /// Cleans the widget up and takes it back. Null is ignored.
    virtual void OnFreeCharStatusUI(Ref<FightCharStatusUI> widget) = 0;
    /// Null when the display has none.
    virtual Ref<FightBossStatusUI> GetBossStatusUI() = 0;

    /// A floating number, for damage above 0.
    virtual void OnFireDamageValue(std::int64_t damage, Vec3 position, bool critical) = 0;
    virtual void OnFireHealValue(std::int64_t value, Vec3 position, bool critical) = 0;
    /// Shakes the field's camera, for a time above 0.
    virtual void OnFireCameraShake(float shakeTime) = 0;

protected:
    virtual ~IFightUIViewLogic() = default;
};

}  // namespace Quondel
