#pragma once

#include <array>
#include <exception>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Quondel {

/// Runs components' hooks, routines and delayed calls, and destroys what has asked for it. For the engine's own use.
///
/// Every list is walked by index up to the length it had at the start, and is tidied only when no callback is running,
/// so a callback may add, cancel or destroy anything.
class Scheduler {
public:
    Scheduler();

    static Scheduler& Get();

    /// Runs code on a component's behalf; what it throws is logged with the component's class and path.
    template <class Function>
    static void Guard(const Component& component, Function&& function) {
        try {
            function();
        } catch (const std::exception& error) {
            Report(error, component);
        }
    }

    /// Calls every component on an active node.
    static void Broadcast(FunctionRef<void(Component&)> call);

    void Enlist(Component& component);
    void Delist(Component& component);
    void RunStarts();
    void RunHook(Hook hook);

    RoutineHandle Start(Component& owner, Routine routine);
    void ResumeRoutines();
    void ResumeEndOfFrameRoutines();

    /// A negative interval calls once.
    void Schedule(Component& owner, Action action, float seconds, float interval);
    /// An empty action cancels all of the owner's calls.
    void Unschedule(const Component& owner, const Action& action);
    void RunDelayedCalls();

    void DestroyLater(Node& node) { doomedNodes_.push_back(node); }
    void DestroyLater(Component& component) { doomedComponents_.push_back(component); }
    void Bury(std::unique_ptr<Node> node) { buriedNodes_.push_back(std::move(node)); }
    void Bury(std::unique_ptr<Component> component) { buriedComponents_.push_back(std::move(component)); }
    /// Destroys what is due, and frees all that has ended.
    void FinishFrame();

private:
    struct DelayedCall {
        const Component* Owner;
        Action Call;
        double Due;
        float Interval;
    };

    static void Report(const std::exception& error, const Component& component);
    static void Resume(Routine::promise_type& routine);
    void ResumeEach(FunctionRef<bool(const Routine::promise_type&)> isDue);
    void CloseGaps(Hook hook);

    std::vector<Ref<Component>> unstarted_;
    std::array<std::vector<Component*>, HookCount> hooked_;
    std::vector<Routine> routines_;
    std::vector<DelayedCall> calls_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<Node>> buriedNodes_;
    std::vector<std::unique_ptr<Component>> buriedComponents_;
};

}  // namespace Quondel
