#pragma once

#include <string>

#include "base/Fields.h"
#include "base/Math.h"
#include "config/workbook/Rows.h"

namespace Quondel::inline Datastructure {

enum class FightShootBulletFireType { Straight, Turning, Homing, None };
enum class FightShootPatternTriggerType { OnStep, OnBegin, OnEnd, Time, None };

void Describe(EnumTable<FightShootBulletFireType>& table);
void Describe(EnumTable<FightShootPatternTriggerType>& table);

/// One bullet of a shoot pattern.
struct FightShootBulletConfig {
    std::string Name;
    int Id = -1;
    FightShootBulletFireType FireType = FightShootBulletFireType::Straight;
    int Damage = 10;
    int BulletId = 0;
    float FireAngle = 0;
    float BulletSpeed = 1;
    float AccelSpeed = 1;
    Vec2 Scale{1, 1};
    float RotateAngle = 0;
    Vec2 ShootPosition{1, 1};
    bool Breakable = false;

    Vec3 FirePosition(Vec3 basePosition) const { return basePosition + Vec3(ShootPosition, 0); }

    static void Describe(Fields<FightShootBulletConfig>& fields);
};

/// When a shoot pattern fires: on a report of a motion's step, or at an interval.
struct FightShootPatternTriggerInfo {
    std::string TweenMotionName;
    FightShootPatternTriggerType TriggerType = FightShootPatternTriggerType::OnStep;
    float PatternInterval = 0;

    static void Describe(Fields<FightShootPatternTriggerInfo>& fields);
};

/// A pattern given bullet by bullet. Only the level editor lists these; monsters fire barrages.
struct FightShootPatternConfig {
    std::string Name;
    int Id = -1;
    int PatternId = -1;
    int BulletCount = 1;
    bool CanMove = true;
    Rows<FightShootBulletConfig> Bullets;
    FightShootPatternTriggerInfo TriggerInfo;
    float FireInterval = 1;

    static void Describe(Fields<FightShootPatternConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
