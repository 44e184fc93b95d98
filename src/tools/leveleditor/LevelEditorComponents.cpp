#include "tools/leveleditor/LevelEditorComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "tools/leveleditor/field/ToolFightFieldViewLogic.h"

namespace Quondel {

void RegisterLevelEditorComponents(ComponentRegistry& registry) {
    registry.Add<ToolFightFieldViewLogic>();
}

}  // namespace Quondel
