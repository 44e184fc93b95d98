#pragma once

#include "engine/physics/Shape.h"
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
class Collider : public Component {
public:
    bool IsTrigger = false;
    Vec2 Offset;

    static void Describe(Fields<Collider>& fields);

    virtual Shape WorldShape() const = 0;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class ContactFinder;

    /// New each time it is enabled, so that a pooled object's contacts end with its life. 0 while disabled.
    int id_ = 0;
    std::size_t slot_ = 0;
    Ref<Body> body_;
};

class BoxCollider final : public Collider {
public:
    Vec2 Size{1};

    static void Describe(Fields<BoxCollider>& fields);
    Shape WorldShape() const override;
};

/// Under an uneven scale it stays a circle, of the larger radius.
class CircleCollider final : public Collider {
public:
    float Radius = 0.5f;

    static void Describe(Fields<CircleCollider>& fields);
    Shape WorldShape() const override;
};

}  // namespace Quondel
