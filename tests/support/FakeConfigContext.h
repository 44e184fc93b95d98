#pragma once

#include "config/ConfigContext.h"

namespace Quondel {

/// The clock and the player as a test sets them, current for as long as this lives.
class FakeConfigContext : public ConfigContext {
public:
    DateTime Time{2027, 3, 2, 9};

    const GameConfigLookups* Workbook = nullptr;
    int HeroLevel = 1;
    std::optional<NormalProgress> Progress;
    /// Every guarantee rule counts on this one; null is a game without a player.
    std::shared_ptr<GuaranteeCounter> Guarantee;

    DateTime Now() const override { return Time; }
    const GameConfigLookups* GameData() const override { return Workbook; }
    int HighestHeroLevel() const override { return HeroLevel; }
    std::optional<int> ActiveHeroLevel() const override { return HeroLevel; }
    std::optional<NormalProgress> NormalModeProgress() const override { return Progress; }
    std::shared_ptr<GuaranteeCounter> EquipItemGuarantee(int) override { return Guarantee; }
    std::shared_ptr<GuaranteeCounter> GhostGuarantee(int) override { return Guarantee; }

private:
    Use use_{*this};
};

}  // namespace Quondel
