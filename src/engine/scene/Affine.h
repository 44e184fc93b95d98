#pragma once

#include "base/Math.h"

namespace Quondel {

/// A 2D transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin;

    /// Scales, then turns anticlockwise, then moves.
    static Affine Of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 axis = Rotated({1, 0}, degrees);
        return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
    }

    Vec2 Point(Vec2 point) const { return Vector(point) + Origin; }
    Vec2 Vector(Vec2 vector) const { return X * vector.x + Y * vector.y; }
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const { return {Vector(inner.X), Vector(inner.Y), Point(inner.Origin)}; }

    /// Negative when mirrored, zero when flattened.
    float Determinant() const { return X.x * Y.y - X.y * Y.x; }

    /// A flattened transform has no inverse: the answer then sends every point to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        const float factor = determinant != 0 ? 1 / determinant : 0;
        Affine inverse{Vec2(Y.y, -X.y) * factor, Vec2(-Y.x, X.x) * factor, {}};
        inverse.Origin = -inverse.Vector(Origin);
        return inverse;
    }

    /// The upright box around a transformed rectangle.
    Rect Bounds(const Rect& rect) const {
        return Rect::Around(Point(rect.Centre()), glm::abs(X * rect.Width()) + glm::abs(Y * rect.Height()));
    }

    bool operator==(const Affine&) const = default;
};

}  // namespace Quondel
