/*
 * Runs what components have asked for, in lists that the engine walks step by step: start hooks,
 * repeated hooks, routines, delayed calls and, in FinishFrame, destruction. A component waits in
 * the start list first if it has a start hook, and then holds a numbered slot in the list of each
 * hook it has. Callbacks can change the very lists that are being walked, so entries are emptied
 * in place and taken out later, and the walks go by index because a push can move the storage.
 */
#include "engine/scene/Scheduler.h"

#include "base/Log.h"
#include "engine/EngineLocal.h"
#include "engine/EngineTime.h"
#include "engine/scene/Scenes.h"

namespace Quondel {
namespace {

EngineLocal<Scheduler> scheduler;

// Indexed by the number of a Hook, so the order here must follow the values of that enum.
constexpr void (Component::*HookMethods[HookCount])() = {&Component::EachFixedStep, &Component::EachFrame,
                                                         &Component::EachAnimationStep, &Component::EachLateFrame};

}  // namespace

Scheduler::Scheduler() {
    // Room for the delayed calls of a busy screen, so that a call which schedules itself again never grows the list
    // in a steady frame: while the calls run, the spent one and its successor are both in it.
    calls_.reserve(256);
}

Scheduler& Scheduler::Get() {
    return *scheduler;
}

void Scheduler::Report(const std::exception& error, const Component& component) {
    Log::Exception(error, Format("{0} on {1}", component.Type().Name(), component.GetNode().Path()));
}

void Scheduler::Broadcast(FunctionRef<void(Component&)> call) {
    // FindAll has gathered Refs before the first call, so a component that an earlier call
    // destroyed or switched off is noticed when its turn comes.
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        if (component && component->IsActiveInHierarchy()) Guard(*component, [&] { call(*component); });
    }
}

void Scheduler::Enlist(Component& component) {
    // A component with a start hook gets no other hook before it has started: RunStarts sets
    // started_ and enlists it again.
    if (component.Type().HasStart() && !component.started_) return unstarted_.push_back(component);
    for (int hook = 0; hook < HookCount; ++hook) {
        // A slot of 0 or more means that it is already listed, so enlisting twice does not make a
        // hook run twice.
        if (!component.Type().Has(static_cast<Hook>(hook)) || component.hookSlots_[hook] >= 0) continue;
        component.hookSlots_[hook] = static_cast<int>(hooked_[hook].size());
        hooked_[hook].push_back(&component);
    }
}

void Scheduler::Delist(Component& component) {
    for (int hook = 0; hook < HookCount; ++hook) {
        const int slot = std::exchange(component.hookSlots_[hook], -1);
        // Erasing the entry would shift the ones behind it, spoiling their stored slots and any
        // walk in progress. CloseGaps removes it later.
        if (slot >= 0) hooked_[hook][slot] = nullptr;
    }
}

void Scheduler::RunStarts() {
    // What a start hook creates is started in the same pass.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].Get();
        // The exchange stands last so that a component which is not live keeps started_ false and
        // can be enlisted again. One that is in the list twice starts once.
        if (!component || !component->IsLive() || std::exchange(component->started_, true)) continue;
        // Slots are handed out before the hook runs, so if the hook leads to Delist, that finds
        // them and empties them.
        Enlist(*component);
        component->RunHook(&Component::WhenStarted);
    }
    unstarted_.clear();
}

void Scheduler::RunHook(Hook hook) {
    CloseGaps(hook);
    const std::vector<Component*>& components = hooked_[ToNumber(hook)];
    // Whatever is enlisted during the walk lies beyond count and gets its first call in the next
    // one.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (components[i]) components[i]->RunHook(HookMethods[ToNumber(hook)]);
    }
}

void Scheduler::CloseGaps(Hook hook) {
    std::vector<Component*>& components = hooked_[ToNumber(hook)];
    if (std::erase(components, nullptr) == 0) return;
    // The slots must follow the move, or Delist would empty another component's entry. From {A,
    // null, B} comes {A, B}, and B's slot goes from 2 to 1.
    for (int slot = 0; Component * component : components) component->hookSlots_[ToNumber(hook)] = slot++;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    Routine::promise_type& promise = routine.frame_.promise();
    promise.Owner = owner;
    promise.OwnerEpoch = owner.routineEpoch_;
    promise.Innermost = routine.frame_;
    // The first stretch, up to the first wait, runs within this call. A routine that ends there is
    // not stored at all.
    Resume(promise);
    if (promise.IsRunning()) routines_.push_back(std::move(routine));
    return RoutineHandle(promise);
}

void Scheduler::Resume(Routine::promise_type& routine) {
    const Component& owner = *routine.Owner;
    // With nested routines the innermost frame goes on, while the outermost one, tested below,
    // decides whether the whole has ended.
    routine.Innermost.resume();
    if (!Routine::Frame::from_promise(routine).done()) return;
    routine.Stopped = true;
    // Thrown again inside Guard only to have it logged with the owner.
    if (routine.Error) Guard(owner, [&] { std::rethrow_exception(routine.Error); });
}

void Scheduler::ResumeEach(FunctionRef<bool(const Routine::promise_type&)> isDue) {
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        // This refers to the coroutine's frame, which stays where it is when a routine started
        // meanwhile makes routines_ grow.
        Routine::promise_type& routine = routines_[i].frame_.promise();
        if (!routine.IsRunning()) continue;
        const Component& owner = *routine.Owner;
        try {
            // The condition is foreign code and may itself stop the routine, hence the second
            // test.
            if (isDue(routine) && routine.IsRunning()) Resume(routine);
        } catch (const std::exception& error) {  // from a condition, which would only throw again
            routine.Stopped = true;
            Report(error, owner);
        }
    }
}

void Scheduler::ResumeRoutines() {
    ResumeEach([](const Routine::promise_type& routine) {
        const Wait& wait = routine.Waiting;
        // A wait begun in frame 10 ends in frame 11 at the earliest. The condition comes last, so
        // it is not asked before the time is up.
        return !wait.EndOfFrame && routine.WaitingSinceFrame < EngineTime::FrameCount() &&
               EngineTime::Now() >= wait.UntilTime && (!wait.Condition || wait.Condition());
    });
}

void Scheduler::ResumeEndOfFrameRoutines() {
    ResumeEach([](const Routine::promise_type& routine) { return routine.Waiting.EndOfFrame; });
}

void Scheduler::Schedule(Component& owner, Action action, float seconds, float interval) {
    calls_.push_back({&owner, std::move(action), EngineTime::Now() + seconds, interval});
}

void Scheduler::Unschedule(const Component& owner, const Action& action) {
    for (DelayedCall& call : calls_) {
        if (call.Owner == &owner && (!action || call.Call == action)) call.Call = nullptr;
    }
}

void Scheduler::RunDelayedCalls() {
    for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
        DelayedCall& call = calls_[i];
        if (!call.Call || call.Due > EngineTime::Now()) continue;
        // The action is held in a local because it may cancel itself or make calls_ grow while it
        // runs. A single call is emptied beforehand, so scheduling itself again makes a new entry.
        const Action action = call.Interval < 0 ? std::exchange(call.Call, nullptr) : call.Call;
        // This must precede the action, after which the reference may dangle. With Due 2, interval
        // 0.5 and time 3.2, the next call is due at 3.2 and not 2.5, so missed turns do not pile
        // up.
        call.Due = std::max(call.Due + call.Interval, EngineTime::Now());
        Guard(*call.Owner, action);
    }
    std::erase_if(calls_, [](const DelayedCall& call) { return !call.Call; });
}

void Scheduler::FinishFrame() {
    // A destroy hook may doom more.
    for (std::size_t nodes = 0, components = 0; nodes < doomedNodes_.size() || components < doomedComponents_.size();) {
        if (components < doomedComponents_.size()) {
            if (Component* doomed = doomedComponents_[components++].Get()) doomed->GetNode().RemoveImmediately(*doomed);
        } else if (Node* doomed = doomedNodes_[nodes++].Get()) {
            doomed->DestroyImmediately();
        }
    }
    doomedNodes_.clear();
    doomedComponents_.clear();

    // Routines go first: their locals may still refer to their owners.
    std::erase_if(routines_, [](const Routine& routine) { return !routine.frame_.promise().IsRunning(); });
    buriedComponents_.clear();
    buriedNodes_.clear();
}

}  // namespace Quondel
