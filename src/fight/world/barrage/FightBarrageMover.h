#pragma once

#include <optional>

#include "base/Math.h"

// What moves an enemy bullet. Angles are in degrees, anticlockwise from straight up.

namespace Quondel {

inline Vec2 BarrageDirection(float degrees) {
    return Rotated({0, 1}, degrees);
}

/// A speed that may grow, up to a cap that is the same for units and for degrees a second.
struct FightBarragePace {
    static constexpr float MaxSpeed = 20.5f;

    float Speed = 0;
    /// Counts only when positive.
    float AccSpeed = 0;

    /// The way covered in this frame.
    float Advance(float deltaTime) {
        if (AccSpeed > 0 && Speed < MaxSpeed) Speed = std::clamp(Speed + AccSpeed * deltaTime, 0.0f, MaxSpeed);
        return Speed * deltaTime;
    }
};

/// A straight flight.
struct FightBarrageMoverAway {
    Vec2 Direction;
    FightBarragePace Pace;
    float Distance = 0;

    /// Answers the offset from the start, behind which it never goes.
    Vec2 Advance(float deltaTime) {
        Distance += Pace.Advance(deltaTime);
        return Direction * std::max(Distance, 0.0f);
    }
};

/// An orbit.
struct FightBarrageMoverSin {
    float Angle = 0;
    FightBarragePace Pace;
    float Radius = 0;
    /// Counts only when positive.
    float RadiusSpeed = 0;
    bool IsCCW = false;

    /// Answers the offset from the centre.
    Vec2 Advance(float deltaTime) {
        const float turn = Pace.Advance(deltaTime);
        Angle += IsCCW ? turn : -turn;
        if (RadiusSpeed > 0) Radius += RadiusSpeed * deltaTime;
        return BarrageDirection(Angle) * Radius;
    }
};

/// The whole path of a bullet: a flight, an orbit, or an orbit whose centre flies. Its worker runs it, and keeps the
/// time that it has run.
struct FightBarrageMoverController {
    /// Where the flight starts, or else the centre of the orbit.
    Vec2 Origin;
    float LifeTime = 0;
    std::optional<FightBarrageMoverAway> Away;
    std::optional<FightBarrageMoverSin> Sin;
};

}  // namespace Quondel
