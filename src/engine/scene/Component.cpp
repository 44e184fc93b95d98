/*
 * Moves a component through its life by comparing what its node and flags call for with what has
 * already been run. SetEnabled, changes in the node's activity and destruction all end in CatchUp,
 * which runs the hooks that are due; timing is left to the Scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"

namespace Quondel {

void Component::Describe(Fields<Component>&) {}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Without a node only the flag is kept; Node::Add catches up once there is one.
    if (node_) CatchUp();
}

void Component::Remove() {
    Scheduler::Get().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // On an inactive node the routine is dropped and the handle is empty.
    return IsActiveInHierarchy() ? Scheduler::Get().Start(*this, std::move(routine)) : RoutineHandle();
}

void Component::Schedule(Action action, float seconds, float interval) {
    Scheduler::Get().Schedule(*this, std::move(action), seconds, interval);
}

void Component::Unschedule(const Action& action) {
    Scheduler::Get().Unschedule(*this, action);
}

void Component::CatchUp() {
    const auto isPresent = [this] { return node_->IsActiveInHierarchy() && !dying_; };
    // The order of the test matters: a component that is not present must not be marked as
    // created. The flag is set before the hook runs, so a hook that leads back here does not
    // create twice.
    if (isPresent() && !std::exchange(created_, true)) RunHook(&Component::WhenCreated);

    // Asked anew: the create hook may have changed anything.
    if (live_ == (isPresent() && enabled_)) return;
    // Changed before the hook, so a WhenEnabled that disables its own component gets a proper
    // WhenDisabled from the nested call.
    live_ = !live_;
    if (live_) {
        Scheduler::Get().Enlist(*this);
        RunHook(&Component::WhenEnabled);
    } else {
        Scheduler::Get().Delist(*this);
        RunHook(&Component::WhenDisabled);
    }
}

void Component::RunHook(void (Component::*hook)()) {
    Scheduler::Guard(*this, [&] { (this->*hook)(); });
}

void Component::RunDestroyHook() {
    // Makes the component count as absent, so CatchUp disables it if it was live and cannot create
    // it.
    dying_ = true;
    CatchUp();
    if (std::exchange(created_, false)) RunHook(&Component::WhenDestroyed);
}

}  // namespace Quondel
