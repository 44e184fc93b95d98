#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "base/Fields.h"
#include "base/Ref.h"
#include "engine/Resources.h"
#include "engine/scene/Node.h"

// What a component's field table may hold besides plain values: a Ref to a node, a component or an interface; a
// resource; a MethodCall.

namespace Quondel {

/// A method that a template names, such as what a button does. Its owner lists it with Fields::Method.
struct MethodCall {
    Ref<Component> Target;
    std::string Method;

    /// The method on the nearest component that lists it, from a node upwards. No target when there is none.
    static MethodCall Find(const Node& from, std::string_view method);

    /// Does nothing without a target.
    void operator()() const;
};

/// The description of all three, with what the template loader and Node::Clone need of them.
class TemplateFieldType : public ValueType {
public:
    enum class Role { Reference, Resource, Method };

    const Role What;

    /// Reference: points it at the node, or at the node's first component that fits. False when none does.
    virtual bool Bind(void*, Node&) const { return false; }
    /// Resource: false when it cannot be had.
    virtual bool Load(void*, std::string_view) const { return false; }
    /// Reference and Method: the life of what it points at.
    virtual Handle Target(const void*) const { return {}; }
    /// Reference and Method: points it at the copy of its target, a Node or a Component.
    virtual void Retarget(void*, Tracked&) const {}
    virtual std::string Name() const = 0;

protected:
    constexpr explicit TemplateFieldType(Role role) : ValueType(ValueKind::External), What(role) {}
    ~TemplateFieldType() = default;
};

template <class T>
struct ValueTraits<Ref<T>> {
    struct Type final : Detail::TypeBasics<Ref<T>, TemplateFieldType> {
        constexpr Type() : Detail::TypeBasics<Ref<T>, TemplateFieldType>(TemplateFieldType::Role::Reference) {}

        bool Bind(void* value, Node& node) const override {
            if constexpr (std::same_as<T, Node>) {
                this->Of(value) = node;
            } else {
                this->Of(value) = node.Get<T>();
            }
            return static_cast<bool>(this->Of(value));
        }

        Handle Target(const void* value) const override { return this->Of(value).Life(); }

        void Retarget(void* value, Tracked& copy) const override {
            if constexpr (std::derived_from<T, Tracked>) {
                this->Of(value) = static_cast<T&>(copy);
            } else {
                this->Of(value) = dynamic_cast<T*>(AsComponent(copy));
            }
        }

        std::string Name() const override { return ShortTypeName(typeid(T)); }

        template <class Complete = Component>
        static Complete* AsComponent(Tracked& object) {
            return static_cast<Complete*>(&object);
        }
    };
};

template <std::derived_from<Resource> T>
struct ValueTraits<std::shared_ptr<T>> {
    struct Type final : Detail::TypeBasics<std::shared_ptr<T>, TemplateFieldType> {
        constexpr Type()
            : Detail::TypeBasics<std::shared_ptr<T>, TemplateFieldType>(TemplateFieldType::Role::Resource) {}

        bool Load(void* value, std::string_view path) const override {
            return (this->Of(value) = Resources::TryLoad<std::remove_const_t<T>>(path)) != nullptr;
        }

        std::string Name() const override { return ShortTypeName(typeid(T)); }
    };
};

template <>
struct ValueTraits<MethodCall> {
    struct Type final : Detail::TypeBasics<MethodCall, TemplateFieldType> {
        constexpr Type() : TypeBasics(Role::Method) {}

        Handle Target(const void* value) const override { return Of(value).Target.Life(); }
        void Retarget(void* value, Tracked& copy) const override;
        std::string Name() const override { return "method"; }
    };
};

}  // namespace Quondel
