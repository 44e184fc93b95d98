#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "framework/containers/ContainerExtension.h"

// Unlike Event, these fire over the live list: an entry added by a callback is called in the same fire, and an entry
// that removes itself makes the next one miss its turn.

namespace Quondel::PX::UTIL {

enum class Duplicates { Refuse, Keep };

/// The list behind the three containers below.
template <class Target, Duplicates Policy>
class CallbackList {
public:
    void AddCallbackTarget(Target target) {
        if (Policy == Duplicates::Keep || Find(target) == targets_.end()) targets_.push_back(std::move(target));
    }

    /// Removes the first equal entry.
    void RemoveCallbackTarget(const Target& target) {
        if (const auto found = Find(target); found != targets_.end()) targets_.erase(found);
    }

    void Clear() { targets_.clear(); }

protected:
    std::vector<Target> targets_;

private:
    auto Find(const Target& target) { return std::find(targets_.begin(), targets_.end(), target); }
};

/// Callbacks without arguments. One that is added twice is called twice.
class CallbacksVoidContainer : public CallbackList<Action, Duplicates::Keep> {
public:
    void OnFire() const {
        ForEach(targets_, [](const Action& callback) { callback(); });
    }
};

/// Callbacks that take one value.
template <class Value>
class CallbacksContainer : public CallbackList<Delegate<void(Value)>, Duplicates::Refuse> {
public:
    void OnFire(Value value) const {
        ForEach(this->targets_, [&](const auto& callback) { callback(value); });
    }
};

/// Listeners of one interface.
template <class Interface>
class CallbacksInterfaceContainer : public CallbackList<Ref<Interface>, Duplicates::Refuse> {
public:
    /// Calls `action(Interface&)` for each listener that is still alive.
    template <class Function>
    void ForEach(Function&& action) const {
        UTIL::ForEach(this->targets_, [&](const Ref<Interface>& listener) {
            if (listener) action(*listener);
        });
    }
};

}  // namespace Quondel::PX::UTIL
