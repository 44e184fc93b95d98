#pragma once

namespace Quondel {

class ComponentRegistry;

/// The level editor's and the developer console's components. No scene of the game names them.
void RegisterToolComponents(ComponentRegistry& registry);

}  // namespace Quondel
