#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/barrage/MonsterFightBulletBarrageShotTriggerConfig.h"
#include "config/motion/TransformTweenSequenceConfig.h"
#include "config/stages/MonsterPoolSetting.h"

namespace Quondel::inline Datastructure {

/// A name that no earlier call has given: the clock's ticks in hexadecimal.
std::string NewUniqueName();

/// What everything that a wave places in the field has.
struct FightBuilderConfig {
    int Version = 2;
    std::string UniqueName;
    /// The name of its template; for a monster, that is its number.
    std::string ViewResources;
    int OrderInLayer = 10;
    Vec3 Position{};
    Vec3 Scale{};
    /// Null for something that stands still.
    std::shared_ptr<TransformTweenSequenceConfig> TransformTween;

    const std::string& Key() const { return UniqueName; }
};

/// An extra part of a monster that can be hit. Its position is relative to the monster.
struct FightMonsterCollisionObjectConfig : FightBuilderConfig {
    /// The monster's UniqueName.
    std::string TargetUniqueName;

    static std::shared_ptr<FightMonsterCollisionObjectConfig> CreateNewBuilder(std::string resources,
                                                                               std::string target);
    /// A deep copy under a new name.
    static std::shared_ptr<FightMonsterCollisionObjectConfig> CreateCopyConfig(
        const FightMonsterCollisionObjectConfig& other);

    static void Describe(Fields<FightMonsterCollisionObjectConfig>& fields);
};

/// One obstacle of a wave.
struct FightObstacleBuilderConfig : FightBuilderConfig {
    bool IsUsingExplosion = false;
    bool IsUsingReflection = false;

    static std::shared_ptr<FightObstacleBuilderConfig> CreateNewBuilder(std::string resources);
    /// A deep copy under a new name.
    static std::shared_ptr<FightObstacleBuilderConfig> CreateCopyConfig(const FightObstacleBuilderConfig& other);

    static void Describe(Fields<FightObstacleBuilderConfig>& fields);
};

enum class MonsterType { Normal, Boss, SmallBoss };

void Describe(EnumTable<MonsterType>& table);

/// One monster of a wave.
struct FightMonsterBuilderConfig : FightBuilderConfig {
    MonsterType Monster = MonsterType::Normal;
    /// Before the stage's HPModify.
    std::int64_t MaxHp = 0;
    int Gold = 0;
    /// Its own time limit in seconds, when above 0.
    float LimiteTime = -1;
    /// Such a monster runs no motion, and so fires nothing.
    bool IsSelfAnimation = false;
    bool IsVisibleStatus = true;
    // These three may be absent, which the level editor's check tells from empty. A file holds no empty list.
    OptionalRows<FightMonsterCollisionObjectConfig> CollisionObjects;
    OptionalRows<MonsterFightBulletBarrageShotTriggerConfig> BarrageShotTrigger;
    OptionalRows<FightBulletBarrageShotConfig> BarrageShot;
    /// When not empty, the defence mode draws from this instead of the stage's pool.
    std::vector<MonsterPoolSetting> OverrideMonsterPool;

    FightMonsterBuilderConfig() { OrderInLayer = 5; }

    std::shared_ptr<FightBulletBarrageShotConfig> TryFindShotConfig(std::string_view name) const;

    static std::shared_ptr<FightMonsterBuilderConfig> CreateNewBuilder(std::string resources);
    /// A deep copy under a new name, whose parts have new names too and belong to the copy.
    static std::shared_ptr<FightMonsterBuilderConfig> CreateCopyConfig(const FightMonsterBuilderConfig& other);

    static void Describe(Fields<FightMonsterBuilderConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
