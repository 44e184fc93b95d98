#pragma once

#include "config/ConfigContext.h"

namespace Quondel {

/// Answers the workbook's questions from the player's saved game and the game's time.
class PlayerConfigContext final : public ConfigContext {
public:
    /// Makes one the current context until the engine ends.
    static void Install();

    DateTime Now() const override;
    int HighestHeroLevel() const override;
    std::optional<int> ActiveHeroLevel() const override;
    std::optional<NormalProgress> NormalModeProgress() const override;
    bool IsInstantBuffPaid(int buffId) const override;
    bool IsCostumeActivated(int costumeId) const override;
    std::shared_ptr<GuaranteeCounter> EquipItemGuarantee(int ruleId) override;
    std::shared_ptr<GuaranteeCounter> GhostGuarantee(int ruleId) override;

private:
    Use use_{*this};
};

}  // namespace Quondel
