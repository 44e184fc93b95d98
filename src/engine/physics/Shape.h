#pragma once

#include <optional>

#include "base/Math.h"

namespace Quondel {

/// A circle or a parallelogram in the world.
struct Shape {
    Vec2 Centre;
    /// A box's half extents, as vectors.
    Vec2 HalfX;
    Vec2 HalfY;
    /// Above 0 for a circle only.
    float Radius = 0;

    bool IsDegenerate() const;
    Rect Bounds() const {
        const Vec2 reach = glm::abs(HalfX) + glm::abs(HalfY) + Radius;
        return {Centre - reach, Centre + reach};
    }
};

struct Touch {
    Vec2 Point;
    /// Away from the second shape, towards the first.
    Vec2 Normal;
    /// How much of its path the first shape had covered.
    float Fraction = 0;
};

std::optional<Touch> Overlap(const Shape& first, const Shape& second);
/// The first touch of a shape that moves along a path with one that stands still.
std::optional<Touch> Sweep(const Shape& moving, Vec2 path, const Shape& still);

}  // namespace Quondel
