#pragma once

#include "base/Math.h"
#include "engine/render/Camera.h"

namespace Quondel {

namespace VectorExt {

/// Anticlockwise from the x axis, from -180 to 180 degrees.
inline float Angle(Vec2 vector) {
    return Degrees(std::atan2(vector.y, vector.x));
}

}  // namespace VectorExt

namespace CameraExt {

/// Where a camera shows a point, as fractions of the whole screen rather than of its own viewport.
inline Vec2 WorldToFullViewport(const Camera& camera, Vec2 world) {
    return camera.Viewport.At(camera.WorldToViewport(world));
}

}  // namespace CameraExt

}  // namespace Quondel
