/*
 * Lists the twelve special arrows for the enum table, in the order of their declaration.
 */
#include "fight/world/arrows/EquiplItemAttId.h"

namespace Quondel {

void Describe(EnumTable<EquiplItemAttId>& table) {
    using enum EquiplItemAttId;
    // A new kind must be added here as well as to the enum and SpecialArrowKinds.
    table.AddNamed<BombArrow, SteelArrow, IceArrow, PiercingArrow, HealingArrow, FireArrow, ThunderArrow, DrillArrow,
                   TwinArrow, PoisonFangArrow, FreezeArrow, WhirlArrow>();
}

}  // namespace Quondel
