/*
 * Tests shapes against each other, at rest or along a path, through Box2D's collision routines
 * alone, without a Box2D world. Shapes are turned into library shapes whose coordinates are
 * already in world space, so the transforms stay at identity. Sweep rules out distant circles
 * first, then looks for a touch at the start, and only then searches for the time of impact and
 * runs Overlap at that place to get the point and normal.
 */
#include "engine/physics/Shape.h"

#include <algorithm>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_time_of_impact.h>

namespace Quondel {
namespace {

constexpr float SmallestExtent = 1e-4f;

b2Vec2 ToBox2d(Vec2 vector) {
    return {vector.x, vector.y};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

b2CircleShape CircleOf(const Shape& shape) {
    b2CircleShape circle;
    circle.m_p = ToBox2d(shape.Centre);
    circle.m_radius = shape.Radius;
    return circle;
}

// Filled in by hand: the library's own Set looks for a hull, and rejects thin boxes.
b2PolygonShape PolygonOf(const Shape& shape) {
    const Vec2 x = shape.HalfX;
    // The normals below point outwards only for anticlockwise corners, so a mirrored box has one
    // axis flipped. With half extents (1, 0) and (0, 1) the first edge runs from (-1, -1) to (1,
    // -1), and its normal is (0, -1).
    const Vec2 y = Cross(shape.HalfX, shape.HalfY) < 0 ? -shape.HalfY : shape.HalfY;  // corners run anticlockwise
    const Vec2 corners[] = {-x - y, x - y, x + y, y - x};

    b2PolygonShape polygon;
    polygon.m_count = 4;
    polygon.m_centroid = ToBox2d(shape.Centre);
    for (int i = 0; i < 4; ++i) {
        const Vec2 edge = Normalized(corners[(i + 1) % 4] - corners[i]);
        polygon.m_vertices[i] = ToBox2d(shape.Centre + corners[i]);
        polygon.m_normals[i] = {edge.y, -edge.x};
    }
    return polygon;
}

// The world manifold needs the same radius that the collision used, or the contact point would not
// lie between the surfaces.
float SkinOf(const Shape& shape) {
    return shape.Radius > 0 ? shape.Radius : b2_polygonRadius;
}

float TimeOfImpact(const Shape& moving, Vec2 path, const Shape& still) {
    const b2CircleShape circles[] = {CircleOf(moving), CircleOf(still)};
    const b2PolygonShape polygons[] = {PolygonOf(moving), PolygonOf(still)};
    b2TOIInput input{};
    // The proxies keep pointers to the vertices of these shapes, so both arrays must live until
    // the search is over.
    input.proxyA.Set(moving.Radius > 0 ? static_cast<const b2Shape*>(&circles[0]) : &polygons[0], 0);
    input.proxyB.Set(still.Radius > 0 ? static_cast<const b2Shape*>(&circles[1]) : &polygons[1], 0);
    // The shapes already hold world positions, so the sweeps start at zero, and only the moving
    // one ends elsewhere, at the path.
    input.sweepA = input.sweepB = {b2Vec2_zero, b2Vec2_zero, b2Vec2_zero, 0, 0, 0};
    input.sweepA.c = ToBox2d(path);
    input.tMax = 1;

    b2TOIOutput output;
    b2TimeOfImpact(&output, &input);
    return output.t;
}

// Two circles that stay apart all along the path, by more than rounding could make up, touch nowhere on it. Many pairs
// whose bounds meet are such: they need not search for a time of impact.
bool StayApart(const Shape& moving, Vec2 path, const Shape& still) {
    if (moving.Radius <= 0 || still.Radius <= 0) return false;
    const Vec2 toStill = still.Centre - moving.Centre;
    const float length = glm::dot(path, path);
    // This finds the point of the path closest to the still centre. With the centre 5 ahead and 3
    // aside on a path of 10, it is 0.5 and leaves a distance of 3; two radii of 1 reach 2.003, so
    // the circles stay apart.
    const float along = length > 0 ? std::clamp(glm::dot(toStill, path) / length, 0.0f, 1.0f) : 0.0f;
    const Vec2 nearest = toStill - path * along;
    const float reach = (moving.Radius + still.Radius) * 1.001f + 1e-3f;
    return glm::dot(nearest, nearest) > reach * reach;
}

}  // namespace

bool Shape::IsDegenerate() const {
    // The cross product measures area, so a long thin box still counts, while one whose axes are
    // parallel does not.
    const bool hasArea = Radius > SmallestExtent || std::abs(Cross(HalfX, HalfY)) > SmallestExtent * SmallestExtent;
    const Rect bounds = Bounds();
    return !hasArea || !std::isfinite(bounds.Width() + bounds.Height());
}

std::optional<Touch> Overlap(const Shape& first, const Shape& second) {
    if (first.Radius > 0 && second.Radius <= 0) {  // the library wants the polygon first
        std::optional<Touch> touch = Overlap(second, first);
        if (touch) touch->Normal = -touch->Normal;
        return touch;
    }

    const b2Transform identity(b2Vec2_zero, b2Rot(0));
    b2Manifold manifold;
    if (first.Radius > 0) {
        const b2CircleShape a = CircleOf(first), b = CircleOf(second);
        b2CollideCircles(&manifold, &a, identity, &b, identity);
    } else if (second.Radius > 0) {
        const b2PolygonShape a = PolygonOf(first);
        const b2CircleShape b = CircleOf(second);
        b2CollidePolygonAndCircle(&manifold, &a, identity, &b, identity);
    } else {
        const b2PolygonShape a = PolygonOf(first), b = PolygonOf(second);
        b2CollidePolygons(&manifold, &a, identity, &b, identity);
    }
    if (manifold.pointCount == 0) return {};

    b2WorldManifold world;
    world.Initialize(&manifold, identity, SkinOf(first), identity, SkinOf(second));
    // The library's normal runs from the first shape to the second, so it is turned round.
    return Touch{{world.points[0].x, world.points[0].y}, {-world.normal.x, -world.normal.y}};
}

std::optional<Touch> Sweep(const Shape& moving, Vec2 path, const Shape& still) {
    if (StayApart(moving, path, still)) return {};
    // Shapes that touch at the start give a fraction of 0, whichever way the path leads.
    if (const std::optional<Touch> already = Overlap(moving, still)) return already;

    // Without an impact this is the end of the path, where the shapes then turn out to be apart.
    const float fraction = TimeOfImpact(moving, path, still);
    Shape moved = moving;
    moved.Centre += path * fraction;
    std::optional<Touch> touch = Overlap(moved, still);
    if (touch) touch->Fraction = fraction;
    return touch;
}

}  // namespace Quondel
