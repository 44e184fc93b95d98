#pragma once

#include <cstdint>

namespace Quondel {

/// The values number the auras' templates.
enum class StatusType { Slow = 2, Fire = 5, Thunder = 6, Poison = 9, Freeze = 10 };

/// What a special arrow leaves on a monster. Each monster keeps a copy of its own.
struct StatusEffect {
    /// The same for all that one arrow hits.
    int Id = 0;
    StatusType Type = StatusType::Slow;
    /// In seconds.
    float Duration = 0;
    /// For fire, thunder and poison.
    std::int64_t TickDamage = 0;
    /// How much it slows.
    float Percent = 0;

    bool IsSlowType() const { return Type == StatusType::Slow || Type == StatusType::Freeze; }
};

}  // namespace Quondel
