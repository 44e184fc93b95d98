/*
 * Declares the single call that adds the level tool's components to a registry.
 */
#pragma once

namespace Quondel {

class ComponentRegistry;

void RegisterLevelEditorComponents(ComponentRegistry& registry);

}  // namespace Quondel
