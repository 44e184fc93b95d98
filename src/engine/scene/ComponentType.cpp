#include "engine/scene/ComponentType.h"

#include "engine/scene/Component.h"

namespace Quondel {

std::unique_ptr<Component> ComponentType::Create() const {
    std::unique_ptr<Component> component(create_());
    component->type_ = this;
    return component;
}

}  // namespace Quondel
