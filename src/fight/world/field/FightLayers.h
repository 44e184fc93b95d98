#pragma once

#include <string_view>

#include "config/GameTagExtension.h"
#include "engine/physics/Collider.h"

namespace Quondel {

/// The layers of a fight's colliders. Layers decide what meets; tags say what it was.
namespace FightLayers {

inline constexpr std::string_view Hero = "FightShootingHero";
inline constexpr std::string_view Arrows = "FightHeroBullet";
inline constexpr std::string_view EnemyBullets = "FightEnemyBullet";
/// Monsters, their parts, obstacles and rewards.
inline constexpr std::string_view FieldView = "FightFieldView";
/// Walls, remove areas and the end line.
inline constexpr std::string_view Map = "FightMap";

/// Tells the physics which of them meet.
void PairAll();

}  // namespace FightLayers

/// Whether the other side of a contact has that tag.
bool Touches(const Contact& contact, InGameTagDef tag);

/// The T on the other side of a contact; null unless it has that tag.
template <class T>
Ref<T> Touched(const Contact& contact, InGameTagDef tag) {
    return Touches(contact, tag) ? contact.Other->GetNode().Get<T>() : nullptr;
}

}  // namespace Quondel
