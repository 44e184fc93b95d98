#pragma once

#include <typeinfo>
#include <utility>

#include "engine/EngineLocal.h"
#include "engine/scene/Component.h"

namespace Quondel::PX {

/// A class's name with its namespaces, joined by dots: "PX.Translations".
std::string FullName(const std::type_info& type);

/// A node, named after a class, that no scene load touches.
Ref<Node> CreateKeptNode(const std::type_info& type);

/// Base of a component that is made on first use, on a node of its own, and outlives every scene. T is that class.
template <class T>
class SingletonBehaviour : public Component {
public:
    /// Null once it has been destroyed: a second one is never made.
    static Ref<T> Instance() {
        if (!std::exchange(state_->WasMade, true)) {
            const Ref<Node> node = CreateKeptNode(typeid(T));
            state_->Live = node->Add<T>();
            static_cast<SingletonBehaviour&>(*state_->Live).Init();
        }
        return state_->Live;
    }

    static bool HasInstance() { return static_cast<bool>(state_->Live); }

    virtual void CheckInit() {}

protected:
    /// Once, when Instance already answers this object.
    virtual void Init() {}
    virtual void OnBeforeDestroy() {}

    void WhenDestroyed() override {
        if (state_->Live.Get() != this) return;
        OnBeforeDestroy();
        state_->Live = nullptr;
    }

private:
    struct State {
        Ref<T> Live;
        bool WasMade = false;
    };

    static inline EngineLocal<State> state_;
};

}  // namespace Quondel::PX
