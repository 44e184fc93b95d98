#pragma once

#include <optional>
#include <string>

#include "config/barrage/BarrageShotScripts.h"

namespace Quondel::inline Datastructure {

/// A named bullet pattern of one monster.
struct FightBulletBarrageShotConfig {
    /// Triggers refer to it by this name.
    std::string UniqueName;
    FightBulletBarrageShooterType ShooterType = FightBulletBarrageShooterType::NWAY;
    /// The script of that kind, as a JSON text of its own.
    std::string JsonScript;
    /// The script as BuildShooter last read it. It is not stored.
    std::optional<AnyShotScript> Shooter;

    const std::string& Key() const { return UniqueName; }
    bool IsValid() const { return !JsonScript.empty() && HasKnownType(); }

    /// Reads JsonScript into Shooter; an empty text gives a script of zeros. False, changing nothing, for an unknown
    /// kind or a malformed text, which is logged.
    bool BuildShooter();
    void ClearShooter() { Shooter.reset(); }

    static void Describe(Fields<FightBulletBarrageShotConfig>& fields);

private:
    bool HasKnownType() const;
};

}  // namespace Quondel::inline Datastructure
