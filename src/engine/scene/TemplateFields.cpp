/*
 * Looks up a method by name in the components' field tables and calls it.
 */
#include "engine/scene/TemplateFields.h"

#include "engine/scene/Component.h"

namespace Quondel {

MethodCall MethodCall::Find(const Node& from, std::string_view method) {
    // The starting node is included, and its components are tried in order before those of its
    // parent.
    for (const Node* node = &from; node; node = node->Parent().Get()) {
        for (Component& component : node->Components()) {
            if (component.Type().View(component).Table->HasMethod(method)) return {component, std::string(method)};
        }
    }
    return {};
}

void MethodCall::operator()() const {
    if (!Target) return;
    const RecordView view = Target->Type().View(*Target);
    view.Table->Call(view.Record, Method);
}

void ValueTraits<MethodCall>::Type::Retarget(void* value, Tracked& copy) const {
    // The cast is unchecked, so the copy must be a Component.
    Of(value).Target = static_cast<Component&>(copy);
}

}  // namespace Quondel
