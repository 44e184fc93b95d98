/*
 * Each of the six physics callbacks hands its contact, unchanged, to one shared helper together
 * with a pointer to the matching listener method, so the receiver gets the same kind of event as
 * the child's collider.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace Quondel {

/// Passes the contacts of a child's collider on to the field object that the child belongs to.
class FightFieldViewObjectCollider final : public Component, public IContactListener {
public:
    static void Describe(Fields<FightFieldViewObjectCollider>& fields) {
        fields.Add("Target", &FightFieldViewObjectCollider::AttachTarget);
    }

    // While this is null, contacts are dropped.
    Ref<Node> AttachTarget;

private:
    void OnTriggerEnter(const Contact& contact) override { Forward(&IContactListener::OnTriggerEnter, contact); }
    void OnTriggerStay(const Contact& contact) override { Forward(&IContactListener::OnTriggerStay, contact); }
    void OnTriggerExit(const Contact& contact) override { Forward(&IContactListener::OnTriggerExit, contact); }
    void OnCollisionEnter(const Contact& contact) override { Forward(&IContactListener::OnCollisionEnter, contact); }
    void OnCollisionStay(const Contact& contact) override { Forward(&IContactListener::OnCollisionStay, contact); }
    void OnCollisionExit(const Contact& contact) override { Forward(&IContactListener::OnCollisionExit, contact); }

    // The listener is looked up anew for each contact, and the call through the member pointer
    // still dispatches virtually, so the target's own override runs.
    void Forward(void (IContactListener::*report)(const Contact&), const Contact& contact) const {
        if (!AttachTarget) return;
        if (const auto listener = AttachTarget->Get<IContactListener>()) ((*listener).*report)(contact);
    }
};

}  // namespace Quondel
