/*
 * Numbers the component classes from 0 with an atomic count, so no two share an index, and makes
 * components that know their type.
 */
#include "engine/scene/ComponentType.h"

#include <atomic>

#include "engine/scene/Component.h"

namespace Quondel {

int ComponentType::NextIndex() {
    static std::atomic<int> count;
    return count++;
}

std::unique_ptr<Component> ComponentType::Create() const {
    std::unique_ptr<Component> component(create_());
    // Set after construction, so a constructor cannot use Type().
    component->type_ = this;
    return component;
}

}  // namespace Quondel
