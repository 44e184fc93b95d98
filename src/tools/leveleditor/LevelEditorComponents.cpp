#include "tools/leveleditor/LevelEditorComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace Quondel {

void RegisterLevelEditorComponents(ComponentRegistry&) {}

}  // namespace Quondel
