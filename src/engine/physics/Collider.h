#pragma once

#include "base/Prefetch.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Affine.h"
#include "engine/scene/Component.h"

namespace Quondel {

class Body;
class Collider;

/// One report about a pair of colliders, as one of the two sees it.
struct Contact {
    /// Null in the exit of a collider that has been destroyed.
    Ref<Collider> Other;
    /// The same in the enter, stays and exit of one contact, and never 0.
    int OtherId = 0;
    Vec2 Point;
    /// Towards the receiver.
    Vec2 Normal;
};

/// Implemented by a component that wants the contacts of the colliders on its own node. A pair with a trigger in it
/// gives trigger reports, two solids give collision reports. A handler may disable, spawn, teleport and query.
class IContactListener {
public:
    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerStay(const Contact&) {}
    virtual void OnTriggerExit(const Contact&) {}
    virtual void OnCollisionEnter(const Contact&) {}
    virtual void OnCollisionStay(const Contact&) {}
    virtual void OnCollisionExit(const Contact&) {}

protected:
    virtual ~IContactListener() = default;
};

/// A shape that follows its node and meets the colliders of the layers paired with its node's (see Physics).
///
/// A physics step reads thousands of colliders, and of each only what follows, which has a cache line of its own
/// after the component's: the step knows the node already, and tells the two kinds apart without the vtable.
class Collider : public Component {
public:
    alignas(CacheLine) bool IsTrigger = false;
    Vec2 Offset;

    static void Describe(Fields<Collider>& fields);

    Shape WorldShape() const { return ShapeIn(GetNode().ToWorld()); }
    /// The shape that it has on a node of that pose.
    Shape ShapeIn(const Affine& toWorld) const;

protected:
    explicit Collider(bool isCircle) : isCircle_(isCircle) {}

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class ContactFinder;

    const bool isCircle_;
    /// New each time it is enabled, so that a pooled object's contacts end with its life. 0 while disabled.
    int id_ = 0;
    std::size_t slot_ = 0;
    Ref<Body> body_;
};

class BoxCollider final : public Collider {
public:
    Vec2 Size{1};

    BoxCollider() : Collider(false) {}
    static void Describe(Fields<BoxCollider>& fields);

private:
    friend class Collider;
    Shape BoxIn(const Affine& toWorld) const;
};

/// Under an uneven scale it stays a circle, of the larger radius.
class CircleCollider final : public Collider {
public:
    float Radius = 0.5f;

    CircleCollider() : Collider(true) {}
    static void Describe(Fields<CircleCollider>& fields);

private:
    friend class Collider;
    Shape CircleIn(const Affine& toWorld) const;
};

inline Shape Collider::ShapeIn(const Affine& toWorld) const {
    return isCircle_ ? static_cast<const CircleCollider*>(this)->CircleIn(toWorld)
                     : static_cast<const BoxCollider*>(this)->BoxIn(toWorld);
}

}  // namespace Quondel
