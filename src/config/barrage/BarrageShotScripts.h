#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <variant>

#include "base/Fields.h"
#include "base/Math.h"

// The parameters of the six bullet patterns. Times are in seconds and distances in world units. Angles are in degrees,
// anticlockwise from straight up. A key that a script's text lacks reads as zero.

namespace Quondel::inline Datastructure {

/// What every pattern has.
struct BarrageShotScript {
    float StartDelay = 0;
    /// The wait between shots: fans, sequences, rows or rings.
    float ShotInterval = 0;
    /// The bullets of one shot.
    int BulletCount = 0;
    float LifeTime = 0;
    /// Units a second; degrees a second for an orbit.
    float Speed = 0;
    /// Counts only when positive.
    float AccSpeed = 0;
    int Damage = 0;
    /// Whether the hero's arrows destroy the bullets.
    bool IsBreakable = false;
    float Scale = 0;
    /// The number of the bullet's template.
    int ResNumber = 0;
    /// Where bullets appear, relative to whoever fires them.
    Vec3 StartPosition{};
};

/// Fans of bullets ShiftAngle apart, centred on StartAngle.
struct NwayShotScript : BarrageShotScript {
    float StartAngle = 0;
    float ShiftAngle = 0;
    int ShotCount = 0;

    static void Describe(Fields<NwayShotScript>& fields);
};

/// One bullet after another, each turned by ShiftAngle.
struct SequenceNwayShotScript : BarrageShotScript {
    float StartAngle = 0;
    float ShiftAngle = 0;
    float BulletInterval = 0;
    float ShotCount = 0;

    static void Describe(Fields<SequenceNwayShotScript>& fields);
};

/// Volleys of SpiralWayCount bullets spread all round, each volley turned by ShiftAngle.
struct SpiralShotScript : BarrageShotScript {
    float StartAngle = 0;
    float ShiftAngle = 0;
    float BulletInterval = 0;
    int ShotCount = 0;
    int SpiralWayCount = 0;

    static void Describe(Fields<SpiralShotScript>& fields);
};

/// Rows of bullets ShiftDistance apart.
struct ShiftDistanceNwayShotScript : BarrageShotScript {
    float ShiftDistance = 0;
    /// At 0 or less the whole row leaves at once.
    float BulletInterval = 0;
    int ShotCount = 0;
    /// Whether bullets fly at the target instead of straight down.
    bool IsLockOn = false;

    static void Describe(Fields<ShiftDistanceNwayShotScript>& fields);
};

/// What the two patterns of orbiting rings have.
struct RingShotScript : BarrageShotScript {
    float StartAngle = 0;
    int ShotCount = 0;
    float Radius = 0;
    /// The growth of the radius a second; counts only when positive.
    float RadiusSpeed = 0;
    bool IsCCW = false;
};

/// Rings that orbit where they were fired.
struct CircleShotScript : RingShotScript {
    /// Whether the centre follows whoever fired it.
    bool IsTraking = false;

    static void Describe(Fields<CircleShotScript>& fields);
};

/// Rings whose centre flies straight.
struct CircleNwayShotScript : RingShotScript {
    float NWayAngle = 0;
    float NWaySpeed = 0;
    float NWayAccSpeed = 0;

    static void Describe(Fields<CircleNwayShotScript>& fields);
};

enum class FightBulletBarrageShooterType {
    NWAY,
    SEQUENCE_NWAY,
    SPIRAL,
    CIRCLE,
    SHIFT_DISTANCE_NWAY,
    CIRCLE_NWAY,
    NumValues,
};

void Describe(EnumTable<FightBulletBarrageShooterType>& table);

/// A script of any kind, in the order of FightBulletBarrageShooterType.
using AnyShotScript = std::variant<NwayShotScript, SequenceNwayShotScript, SpiralShotScript, CircleShotScript,
                                   ShiftDistanceNwayShotScript, CircleNwayShotScript>;

/// Replaces every field by what the text holds. Raises for a malformed text.
void ParseShotScript(AnyShotScript& script, std::string_view json);
std::string ToJsonString(const AnyShotScript& script);

/// Zeroes a script, but leaves it a bullet that can be seen.
template <std::derived_from<BarrageShotScript> Script>
void ClearShotScript(Script& script) {
    script = {};
    script.Scale = 1;
    script.ResNumber = 1;
}

}  // namespace Quondel::inline Datastructure
