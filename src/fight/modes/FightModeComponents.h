/*
 * Declares the one function that registers the fight modes' components.
 */
#pragma once

namespace Quondel {

class ComponentRegistry;

void RegisterFightModeComponents(ComponentRegistry& registry);

}  // namespace Quondel
