/*
 * Declares the one call that registers the developer console's components.
 */
#pragma once

namespace Quondel {

class ComponentRegistry;

void RegisterDevConsoleComponents(ComponentRegistry& registry);

}  // namespace Quondel
