#pragma once

#include <array>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "base/Ref.h"

namespace Quondel {

template <class Signature>
class Delegate;

/// The one callback type.
///
///     Action a = {this, &Shop::Refresh};       // equal to every other delegate of this owner and method
///     Action b = {this, [this, id] { ... }};   // like the first, silent once the owner is gone
///     Action c = [&] { ... };                  // no owner: only for what is sure to outlive the delegate
///
/// Calling an empty or silent delegate does nothing and answers Result(). A delegate may be replaced or destroyed by
/// its own call. Methods, and lambdas that capture at most two words, are held without allocating.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
    template <class Callable>
    static constexpr bool Accepts = std::conjunction_v<std::negation<std::is_same<Callable, Delegate>>,
                                                       std::is_invocable_r<Result, Callable&, Args...>>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Callable, std::enable_if_t<Accepts<Callable>, int> = 0>
    Delegate(Callable callable) {
        Store(std::move(callable));
    }

    template <class Owner, class Callable, std::enable_if_t<Accepts<Callable>, int> = 0>
    Delegate(Owner* owner, Callable callable) : owner_(LifeOf(*owner)) {
        Store(std::move(callable));
    }

    template <class Owner, class Class, class Method, std::enable_if_t<std::is_function_v<Method>, int> = 0>
    Delegate(Owner* owner, Method Class::*method)
        : owner_(LifeOf(*owner)), target_(const_cast<Class*>(static_cast<const Class*>(owner))) {
        new (inline_.data()) decltype(method)(method);
        call_ = [](const Delegate& self, Args... args) {
            const auto bound = self.Inline<Method Class::*>();
            return static_cast<Result>((static_cast<Class*>(self.target_)->*bound)(std::forward<Args>(args)...));
        };
    }

    /// Whether a call would reach anything.
    explicit operator bool() const { return call_ && (!owner_.WasEverSet() || owner_.IsAlive()); }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const Delegate running = *this;
        return running.call_(running, std::forward<Args>(args)...);
    }

    /// A lambda is only sure to equal its own copies: subscribe with a method where you will unsubscribe.
    bool operator==(const Delegate&) const = default;

private:
    using Storage = std::array<std::byte, 2 * sizeof(void*)>;

    template <class T>
    const T& Inline() const {
        return *std::launder(reinterpret_cast<const T*>(inline_.data()));
    }

    template <class Callable>
    void Store(Callable callable) {
        if constexpr (sizeof(Callable) <= sizeof(Storage) && alignof(Callable) <= alignof(void*) &&
                      std::is_trivially_copyable_v<Callable> && std::is_invocable_v<const Callable&, Args...>) {
            new (inline_.data()) Callable(callable);
            call_ = [](const Delegate& self, Args... args) {
                return static_cast<Result>(self.Inline<Callable>()(std::forward<Args>(args)...));
            };
        } else {
            void* closure = new Callable(std::move(callable));
            closure_ = std::shared_ptr<void>(
                closure, +[](void* erased) { delete static_cast<Callable*>(erased); });
            call_ = [](const Delegate& self, Args... args) {
                auto& closure = *static_cast<Callable*>(self.closure_.get());
                return static_cast<Result>(closure(std::forward<Args>(args)...));
            };
        }
    }

    Result (*call_)(const Delegate&, Args...) = nullptr;
    Handle owner_;
    void* target_ = nullptr;
    alignas(void*) Storage inline_{};
    std::shared_ptr<void> closure_;
};

using Action = Delegate<void()>;

}  // namespace Quondel
