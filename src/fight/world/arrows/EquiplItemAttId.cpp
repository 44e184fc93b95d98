#include "fight/world/arrows/EquiplItemAttId.h"

#include "base/Format.h"

namespace Quondel {

void Describe(EnumTable<EquiplItemAttId>& table) {
    using enum EquiplItemAttId;
    table.AddNamed<BombArrow, SteelArrow, IceArrow, PiercingArrow, HealingArrow, FireArrow, ThunderArrow, DrillArrow,
                   TwinArrow, PoisonFangArrow, FreezeArrow, WhirlArrow>();
}

std::string SpecialArrowPath(int hero, int kind) {
    return Format("Fight/Bullet/Hero/{0:D2}/Special/{1:D2}", hero, kind);
}

}  // namespace Quondel
