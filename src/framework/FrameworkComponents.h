/*
 * Declares the one call that registers the framework's components.
 */
#pragma once

namespace Quondel {

class ComponentRegistry;

void RegisterFrameworkComponents(ComponentRegistry& registry);

}  // namespace Quondel
