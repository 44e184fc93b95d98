#pragma once

namespace Quondel {

/// The part of EngineLocal that does not depend on its type.
class EngineLocalBase {
public:
    /// Destroys every value, the youngest first. The engine does this when it starts and when it ends.
    static void ResetAll();

protected:
    void Publish(void* value, void (*destroy)(void*));

    void* value_ = nullptr;

private:
    void (*destroy_)(void*) = nullptr;
    EngineLocalBase* older_ = nullptr;
};

/// Process-wide state that is made on first use and dies with the engine, so that a test can start the game twice.
/// Declare it with static storage: `EngineLocal<State> state;`.
template <class T>
class EngineLocal : EngineLocalBase {
public:
    T& operator*() {
        if (!value_) Publish(new T(), [](void* value) { delete static_cast<T*>(value); });
        return *static_cast<T*>(value_);
    }
    T* operator->() { return &**this; }
};

}  // namespace Quondel
