#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "base/Fields.h"

namespace Quondel {

class Component;

/// The hooks that come round again and again.
enum class Hook { FixedStep, Frame, Animation, LateFrame };
inline constexpr int HookCount = 4;

/// What the engine knows of one component class.
class ComponentType {
public:
    template <class T>
    static const ComponentType& Of() {
        static const ComponentType type{std::type_identity<T>()};
        return type;
    }

    /// Without its namespace, as templates write it.
    std::string Name() const { return ShortTypeName(info_); }
    /// Small and dense, counted from 0 in the order that the classes are first used, for tables that keep something
    /// of each class.
    int Index() const { return index_; }
    bool HasStart() const { return hasStart_; }
    bool Has(Hook hook) const { return hasHook_[ToNumber(hook)]; }

    std::unique_ptr<Component> Create() const;
    /// Whether the component is of this class or of one derived from it.
    bool IsClassOf(const Component& component) const { return isClassOf_(component); }
    /// The fields of a component of just this class.
    RecordView View(const Component& component) const { return view_(component); }
    /// The templates that code makes this component from, which the class names as its Template or Templates. The
    /// content check sees that each has it at its root.
    std::span<const std::string_view> Templates() const { return templates_; }

private:
    template <class T>
    static constexpr std::span<const std::string_view> TemplatesOf() {
        if constexpr (requires { T::Templates; }) {
            return T::Templates;
        } else if constexpr (requires { T::Template; }) {
            return {&T::Template, 1};
        } else {
            return {};
        }
    }

    using NotOverridden = void (Component::*)();

    static int NextIndex();

    // A pointer to an inherited member has the type of the base; an override, or a private one, fails the test.
    // clang-format off
    template <class T>
    explicit ComponentType(std::type_identity<T>)
        : info_(typeid(T)),
          index_(NextIndex()),
          create_([]() -> Component* { return new T(); }),
          isClassOf_([](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }),
          view_([](const Component& component) { return RecordView::Of(static_cast<const T&>(component)); }),
          templates_(TemplatesOf<T>()),
          hasStart_(!requires { { &T::WhenStarted } -> std::same_as<NotOverridden>; }),
          hasHook_{!requires { { &T::EachFixedStep } -> std::same_as<NotOverridden>; },
                   !requires { { &T::EachFrame } -> std::same_as<NotOverridden>; },
                   !requires { { &T::EachAnimationStep } -> std::same_as<NotOverridden>; },
                   !requires { { &T::EachLateFrame } -> std::same_as<NotOverridden>; }} {}
// clang-format on

const std::type_info& info_;
int index_;
Component* (*create_)();
bool (*isClassOf_)(const Component&);
RecordView (*view_)(const Component&);
std::span<const std::string_view> templates_;
bool hasStart_;
std::array<bool, HookCount> hasHook_;
}
;

}  // namespace Quondel
