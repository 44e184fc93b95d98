#pragma once

#include "fight/world/hud/FightCharEnergyBar.h"

namespace Quondel {

/// The display's own HP bar for a boss. It stays as it is when the boss has gone.
class FightBossStatusUI final : public Component {
public:
    static void Describe(Fields<FightBossStatusUI>& fields) { fields.Add("EnergyBar", &FightBossStatusUI::EnergyBar); }

    Ref<FightCharEnergyPercentBar> EnergyBar;

    /// Sets only the maximum, so that the boss's first report of its HP shows the bar.
    void OnPrepare(std::int64_t maxHp) { EnergyBar->OnPrepare(CurrentHP(), maxHp); }
    void OnStartup() { EnergyBar->OnStartup(); }
    void OnCleanup() { EnergyBar->OnClenaup(); }

    std::int64_t CurrentHP() const { return EnergyBar->CurrentEnergy(); }
    void SetCurrentHP(std::int64_t hp) { EnergyBar->SetCurrentEnergy(hp); }
};

}  // namespace Quondel
