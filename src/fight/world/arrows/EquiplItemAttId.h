#pragma once

#include "base/EnumTable.h"

namespace Quondel {

/// The kinds of special arrow. The values are the weapons' arrow ids, and number the templates.
enum class EquiplItemAttId {
    BombArrow,
    SteelArrow,
    IceArrow,
    PiercingArrow,
    HealingArrow,
    FireArrow,
    ThunderArrow,
    DrillArrow,
    TwinArrow,
    PoisonFangArrow,
    FreezeArrow,
    WhirlArrow,
};

inline constexpr int SpecialArrowKinds = 12;

void Describe(EnumTable<EquiplItemAttId>& table);

}  // namespace Quondel
