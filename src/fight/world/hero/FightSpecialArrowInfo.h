#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/Math.h"
#include "config/equipment/EquipItemConfigs.h"
#include "fight/world/arrows/EquiplItemAttId.h"

namespace Quondel {

/// One special arrow that the hero carries: a weapon at a level, and the count of shots until its turn.
class FightSpecialArrowInfo {
public:
    FightSpecialArrowInfo(const EquipItemFightBaseConfig& weapon, const EquipItemLevelFightPropertyConfig& level)
        : ItemUniqueId(weapon.UniqueId),
          AttrId(static_cast<EquiplItemAttId>(weapon.ArrowId)),
          Parameters(std::min(weapon.Parameters.size(), level.Parameters.size())),
          damageShare_((weapon.BaseDamage + level.BaseDamage) / 100),
          interval_(weapon.FireInterval),
          shotsToWait_(weapon.FireInterval) {
        for (std::size_t i = 0; i < Parameters.size(); ++i) Parameters[i] = weapon.Parameters[i] + level.Parameters[i];
    }

    int ItemUniqueId;
    EquiplItemAttId AttrId;
    std::vector<float> Parameters;

    /// Its share of the hero's present damage.
    int BaseDamage(std::int64_t heroDamage) const {
        return Saturate<int>(static_cast<float>(heroDamage) * damageShare_);
    }

    /// Counts one shot. With an interval of N, every (N + 1)th is this arrow's.
    bool CheckAvailableFire() {
        const bool isDue = shotsToWait_ <= 0;
        shotsToWait_ = isDue ? interval_ : shotsToWait_ - 1;
        return isDue;
    }

private:
    float damageShare_;
    int interval_;
    int shotsToWait_;
};

}  // namespace Quondel
