#pragma once

#include <string_view>

#include "base/EnumTable.h"

namespace Quondel {

/// The tags by which the objects of a fight know what they have touched.
enum class InGameTagDef {
    Map,
    MapObstacle,
    Bullet,
    Monster,
    MonsterCollision,
    FieldObject,
    RemoveArea,
    Player,
    EndLineArea,
};

void Describe(EnumTable<InGameTagDef>& table);

/// The tag as templates spell it; empty for a value that is no member.
std::string_view TagName(InGameTagDef tag);

}  // namespace Quondel
