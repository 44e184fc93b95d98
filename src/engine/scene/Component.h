#pragma once

#include <array>
#include <cstdint>

#include "base/Delegate.h"
#include "base/Ref.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/TemplateFields.h"

namespace Quondel {

/// Behaviour attached to a node. A class lists what templates may set in `static void Describe(Fields<Class>&)`.
///
/// The constructor runs before there is a node; set-up belongs in WhenCreated. Whatever a hook, routine or delayed
/// call throws is logged, and the frame goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    virtual ~Component() = default;

    static void Describe(Fields<Component>& fields);

    Node& GetNode() const { return *node_; }
    const ComponentType& Type() const { return *type_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsLive() const { return live_; }

    /// Short for the same on the node.
    void SetActive(bool active) const { node_->SetActive(active); }
    bool IsActiveInHierarchy() const { return node_->IsActiveInHierarchy(); }

    /// Takes just this component off its node, at the end of the frame.
    void Remove();

    /// Runs the routine to its first wait. It dies when the node is deactivated, and does not start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines() { ++routineEpoch_; }

    /// Calls a method of this component (`&Class::Method`) or a lambda later, in engine time. A delayed call goes on
    /// while the node is inactive, and dies with the component.
    template <class Callable>
    void CallAfter(float seconds, Callable callable) {
        Schedule(Bind(callable), seconds, -1);
    }
    template <class Callable>
    void CallRepeatedly(float firstAfter, float interval, Callable callable) {
        Schedule(Bind(callable), firstAfter, interval);
    }
    /// Cancels every pending call of that method.
    template <class Class>
    void CancelCall(void (Class::*method)()) {
        Unschedule(Bind(method));
    }
    void CancelCalls() { Unschedule(nullptr); }

    // The hooks, in the order of a component's life.

    /// Once, the first time the node is active in the hierarchy, even when not enabled. Template fields are set.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, before the first of the next four, and after everything that was activated with it has been created.
    virtual void WhenStarted() {}
    virtual void EachFixedStep() {}
    virtual void EachFrame() {}
    /// For what plays by itself, such as clips and skeletons: after the tweens and routines of the frame.
    virtual void EachAnimationStep() {}
    virtual void EachLateFrame() {}
    virtual void WhenDisabled() {}
    /// Only for a component that was created.
    virtual void WhenDestroyed() {}

    // The application's events reach every component on an active node.

    virtual void WhenFocusChanges([[maybe_unused]] bool focused) {}
    virtual void WhenPauseChanges([[maybe_unused]] bool paused) {}
    virtual void WhenQuitting() {}
    virtual void WhenMemoryIsLow() {}

private:
    friend class ComponentType;
    friend class Node;
    friend class Scheduler;
    friend struct Routine::promise_type;

    template <class Class>
    Action Bind(void (Class::*method)()) {
        return {static_cast<Class*>(this), method};
    }
    template <class Lambda>
    Action Bind(Lambda lambda) {
        return {this, std::move(lambda)};
    }
    void Schedule(Action action, float seconds, float interval);
    void Unschedule(const Action& action);

    /// Runs whichever of the create, enable and disable hooks the state of the node calls for.
    void CatchUp();
    void RunHook(void (Component::*hook)());
    void RunDestroyHook();

    Node* node_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::array<int, HookCount> hookSlots_{-1, -1, -1, -1};
    std::uint32_t routineEpoch_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
    bool dying_ = false;
};

}  // namespace Quondel
