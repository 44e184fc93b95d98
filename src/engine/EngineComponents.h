/*
 * Declares the call that registers the engine's built-in component classes.
 */
#pragma once

namespace Quondel {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace Quondel
