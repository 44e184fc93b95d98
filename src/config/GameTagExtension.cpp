/*
 * Turns fight tags into their names through the enum table that Describe fills; a value missing
 * from the table is logged and gives an empty view.
 */
#include "config/GameTagExtension.h"

#include "base/Log.h"

namespace Quondel {

void Describe(EnumTable<InGameTagDef>& table) {
    using enum InGameTagDef;
    table.AddNamed<Map, MapObstacle, Bullet, Monster, MonsterCollision, FieldObject, RemoveArea, Player, EndLineArea>();
}

std::string_view TagName(InGameTagDef tag) {
    if (const EnumMember* member = EnumInfoOf<InGameTagDef>().Find(ToNumber(tag))) return member->Name;
    Log::Info("FindTagName Error[{0}]", tag);
    return {};
}

}  // namespace Quondel
