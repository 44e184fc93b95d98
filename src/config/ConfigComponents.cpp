/*
 * Adds the config layer's one component type, IngameUISettingData, to the registry it is handed.
 */
#include "config/ConfigComponents.h"

#include "config/text/IngameUIExtention.h"
#include "engine/scene/ComponentRegistry.h"

namespace Quondel {

void RegisterConfigComponents(ComponentRegistry& registry) {
    registry.Add<IngameUISettingData>();
}

}  // namespace Quondel
