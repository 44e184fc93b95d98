#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Quondel {

/// One life of one object: a slot, and the generation that the slot had during that life.
class Handle {
public:
    bool IsAlive() const { return generations_[slot_] == generation_; }
    /// Asks the memory for what IsAlive reads, for a walk over thousands of objects that will soon ask.
    void PrefetchLife() const { __builtin_prefetch(&generations_[slot_]); }
    /// False for a default handle, true for one whose object has died.
    bool WasEverSet() const { return slot_ != 0; }
    std::uint64_t Bits() const { return std::uint64_t{generation_} << 32 | slot_; }
    bool operator==(const Handle&) const = default;
    /// How many lives have ended so far. While it stays the same, every handle answers IsAlive as it did.
    static std::uint64_t Endings() { return endings_; }

private:
    friend class Tracked;
    static Handle Acquire();
    void Release() const;

    static std::uint32_t* generations_;
    static std::uint64_t endings_;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// Base of everything that a Ref can point at or that can own a Delegate. Main thread only.
class Tracked {
public:
    Handle Life() const { return life_; }

protected:
    Tracked() : life_(Handle::Acquire()) {}
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { life_.Release(); }

    /// Makes every Ref read as null ahead of the destructor.
    void EndLife() { life_.Release(); }

private:
    Handle life_;
};

/// Raised by using a null Ref or a missing record.
class NullReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);

/// Dereferences a pointer, shared_ptr or optional that should be set, raising NullReference when it is not.
template <class Pointer>
auto& Require(Pointer&& pointer) {
    if (!pointer) ThrowNullReference(typeid(pointer));
    return *pointer;
}

/// The life of an object, which may be seen through an interface that does not itself derive from Tracked.
template <class T>
Handle LifeOf(const T& object) {
    if constexpr (std::derived_from<T, Tracked>) {
        return object.Life();
    } else {
        return dynamic_cast<const Tracked&>(object).Life();
    }
}

/// A pointer that reads as null once its object is gone, and throws when used as null. T may be an interface.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), life_(object ? LifeOf(*object) : Handle()) {}
    Ref(T& object) : Ref(&object) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : object_(other.Get()), life_(other.Life()) {}

    T* Get() const { return life_.IsAlive() ? object_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life_.IsAlive()) ThrowNullReference(typeid(T*));
        return *object_;
    }
    explicit operator bool() const { return life_.IsAlive(); }

    /// The same object as another class or interface; null when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// An identity that survives the object, for use as a map key.
    Handle Life() const { return life_; }

    /// All null Refs are equal, whatever they once pointed at.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* object_ = nullptr;
    Handle life_;
};

}  // namespace Quondel

template <>
struct std::hash<Quondel::Handle> {
    std::size_t operator()(Quondel::Handle handle) const { return std::hash<std::uint64_t>()(handle.Bits()); }
};
