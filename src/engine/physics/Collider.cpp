/*
 * Registers enabled colliders with the contact finder and turns each kind's local size into a
 * world shape.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/ContactFinder.h"

namespace Quondel {

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("IsTrigger", &Collider::IsTrigger);
    fields.Add("Offset", &Collider::Offset);
}

void Collider::WhenEnabled() {
    body_ = GetNode().Get<Body>();
    ContactFinder::Get().Add(*this);
}

void Collider::WhenDisabled() {
    ContactFinder::Get().Remove(*this);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("Size", &BoxCollider::Size);
}

Shape BoxCollider::BoxIn(const Affine& toWorld) const {
    // A size of (4, 2) gives half axes of 2 * X and 1 * Y, which carry the node's rotation and
    // scale.
    return {.Centre = toWorld.Point(Offset), .HalfX = toWorld.X * (Size.x / 2), .HalfY = toWorld.Y * (Size.y / 2)};
}

void CircleCollider::Describe(Fields<CircleCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("Radius", &CircleCollider::Radius);
}

Shape CircleCollider::CircleIn(const Affine& toWorld) const {
    // Axes of lengths 2 and 3 give a scale of 3, so a radius of 0.5 becomes 1.5.
    const float scale = std::sqrt(std::max(glm::dot(toWorld.X, toWorld.X), glm::dot(toWorld.Y, toWorld.Y)));
    // A pose flattened to a line or a point has determinant 0 and leaves no radius.
    return {.Centre = toWorld.Point(Offset), .Radius = toWorld.Determinant() != 0 ? Radius * scale : 0};
}

}  // namespace Quondel
