/*
 * Passes layer pairs on to the contact finder and answers overlap queries by a plain scan of its
 * registered colliders, without using the snapshot of a step.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ContactFinder.h"

namespace Quondel {

void Physics::Pair(Layer a, Layer b) {
    ContactFinder::Get().Pair(a, b);
}

void Physics::OverlapCircle(Vec2 centre, float radius, std::uint32_t layers, std::vector<Ref<Collider>>& found) {
    constexpr float PointRadius = 1e-3f;
    // A radius of 0 would mark the shape as a box without area, so a point is asked for as a
    // circle of radius 0.001.
    const Shape circle{.Centre = centre, .Radius = std::max(radius, PointRadius)};
    found.clear();
    for (Collider* collider : ContactFinder::Get().Colliders()) {
        if (!(collider->GetNode().Layer.Bit() & layers)) continue;
        const Shape shape = collider->WorldShape();
        if (shape.Bounds().Overlaps(circle.Bounds()) && !shape.IsDegenerate() && Overlap(shape, circle)) {
            found.push_back(collider);
        }
    }
}

std::vector<Ref<Collider>> Physics::OverlapPoint(Vec2 point, std::uint32_t layers) {
    std::vector<Ref<Collider>> found;
    OverlapCircle(point, 0, layers, found);
    return found;
}

}  // namespace Quondel
