/*
 * Declares the function that adds the services' components to a registry.
 */
#pragma once

namespace Quondel {

class ComponentRegistry;

void RegisterServiceComponents(ComponentRegistry& registry);

}  // namespace Quondel
