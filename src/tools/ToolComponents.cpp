/*
 * Registers the components of both developer tools in one call, handing the same registry to each.
 */
#include "tools/ToolComponents.h"

#include "tools/devconsole/DevConsoleComponents.h"
#include "tools/leveleditor/LevelEditorComponents.h"

namespace Quondel {

void RegisterToolComponents(ComponentRegistry& registry) {
    RegisterLevelEditorComponents(registry);
    RegisterDevConsoleComponents(registry);
}

}  // namespace Quondel
