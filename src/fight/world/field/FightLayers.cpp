#include "fight/world/field/FightLayers.h"

#include "engine/physics/Physics.h"

namespace Quondel {

void FightLayers::PairAll() {
    // Enemy bullets meet no monsters, or a boss would swallow its own barrage at the muzzle.
    constexpr std::string_view Pairs[][2] = {
        {Arrows, FieldView}, {Arrows, EnemyBullets}, {Arrows, Map},
        {Hero, FieldView},   {Hero, EnemyBullets},   {FieldView, Map},
    };
    for (const auto& [first, second] : Pairs) Physics::Pair(Layer(first), Layer(second));
}

bool Touches(const Contact& contact, InGameTagDef tag) {
    return contact.Other && contact.Other->GetNode().Tag == TagName(tag);
}

}  // namespace Quondel
