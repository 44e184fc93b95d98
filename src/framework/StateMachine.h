#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/ScopeExit.h"

namespace Quondel::PX {

/// An event-driven state machine over enumerations or texts. Once every state has been seen, it allocates nothing.
///
///     machine.OnEnter(Idle, {this, &Monster::Rest})
///         .On(Idle, Update, {this, &Monster::LookAround})
///         .On(Idle, Hit, Stunned, {this, &Monster::Flinch});
template <class StateType, class Command>
class StateMachine {
public:
    using StateArg = std::conditional_t<std::is_same_v<StateType, std::string>, std::string_view, StateType>;

    /// Enters the state without running its handlers.
    explicit StateMachine(StateArg initial) : current_(&InfoOf(initial)) {}

    /// Fires after every change, with the previous and the new state.
    Event<const StateType&, const StateType&> OnStateChanged;

    StateMachine& OnEnter(StateArg state, Action handler) { return Add(InfoOf(state).Enter, std::move(handler)); }
    StateMachine& OnExit(StateArg state, Action handler) { return Add(InfoOf(state).Exit, std::move(handler)); }

    /// Handles a command in every state.
    StateMachine& On(Command command, Action handler) {
        return Add(FindOrAdd(actions_, command).Handlers, std::move(handler));
    }

    /// Handles a command in one state.
    StateMachine& On(StateArg state, Command command, Action handler) {
        return Add(FindOrAdd(InfoOf(state).Actions, command).Handlers, std::move(handler));
    }

    /// Handles a command in one state, then leaves it for `next`. A second such transition keeps the first target.
    StateMachine& On(StateArg state, Command command, StateArg next, Action handler) {
        Reaction& transition = FindOrAdd(InfoOf(state).Transitions, command);
        if (!transition.Next) transition.Next = &InfoOf(next);
        return Add(transition.Handlers, std::move(handler));
    }

    const StateType& State() const { return current_->Id; }

    /// Changes state, even to the current one. During another change it waits its turn.
    void SetState(StateArg state) { changing_ ? EnqueueNextState(state) : ChangeTo(InfoOf(state)); }

    /// Changes state at once, even during another change, and forgets the states that were waiting.
    void ForceState(StateArg state) {
        waiting_.clear();
        ChangeTo(InfoOf(state));
    }

    /// The state is entered when the running change ends, or else the next one.
    void EnqueueNextState(StateArg state) { waiting_.push_back(&InfoOf(state)); }

    /// Runs the handlers for every state, those for the current state, then its transition, which is never queued.
    /// Each step sees the state that the one before it left.
    void Fire(Command command) {
        if (const Reaction* action = Find(actions_, command)) action->Handlers.Fire();
        if (const Reaction* action = Find(current_->Actions, command)) action->Handlers.Fire();
        if (const Reaction* transition = Find(current_->Transitions, command)) {
            StateInfo& next = *transition->Next;
            transition->Handlers.Fire();
            ChangeTo(next);
        }
    }

    void OnUpdateFrame(float deltaTime) {
        stateTime_ += deltaTime;
        deltaTime_ = deltaTime;
    }

    void FixedUpdate(float fixedDeltaTime) { fixedDeltaTime_ = fixedDeltaTime; }

    /// Seconds of OnUpdateFrame spent in the current state.
    float StateTime() const { return stateTime_; }
    /// The StateTime at which the previous state was left.
    float PreStateTime() const { return preStateTime_; }
    float CurrentDeltaTime() const { return deltaTime_; }
    float CurrentFixedDeltaTime() const { return fixedDeltaTime_; }

private:
    struct StateInfo;

    struct Reaction {
        Command Trigger;
        Event<> Handlers;
        StateInfo* Next = nullptr;
    };

    struct StateInfo {
        StateType Id;
        Event<> Enter;
        Event<> Exit;
        std::vector<Reaction> Actions;
        std::vector<Reaction> Transitions;
    };

    static Reaction* Find(std::vector<Reaction>& reactions, Command command) {
        const auto found = std::ranges::find(reactions, command, &Reaction::Trigger);
        return found == reactions.end() ? nullptr : &*found;
    }

    static Reaction& FindOrAdd(std::vector<Reaction>& reactions, Command command) {
        Reaction* found = Find(reactions, command);
        return found ? *found : reactions.emplace_back(Reaction{command});
    }

    StateMachine& Add(Event<>& event, Action handler) {
        event.Add(std::move(handler));
        return *this;
    }

    StateInfo& InfoOf(StateArg state) {
        for (const auto& info : states_) {
            if (info->Id == state) return *info;
        }
        return *states_.emplace_back(std::make_unique<StateInfo>(StateInfo{StateType(state)}));
    }

    void ChangeTo(StateInfo& state) {
        RunChange(state);
        while (!waiting_.empty()) {
            StateInfo& next = *waiting_.front();
            waiting_.erase(waiting_.begin());
            RunChange(next);
        }
    }

    void RunChange(StateInfo& next) {
        // A flag, not a depth: once a forced change inside this one ends, SetState no longer waits.
        changing_ = true;
        const ScopeExit done([this] { changing_ = false; });

        const StateInfo& previous = *current_;
        preStateTime_ = std::exchange(stateTime_, 0.0f);
        previous.Exit.Fire();
        current_ = &next;
        next.Enter.Fire();
        OnStateChanged.Fire(previous.Id, next.Id);
    }

    std::vector<std::unique_ptr<StateInfo>> states_;
    std::vector<Reaction> actions_;
    StateInfo* current_;
    std::vector<StateInfo*> waiting_;
    bool changing_ = false;
    float stateTime_ = 0;
    float preStateTime_ = 0;
    float deltaTime_ = 0;
    float fixedDeltaTime_ = 0;
};

}  // namespace Quondel::PX
