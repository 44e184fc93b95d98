/*
 * Adds ClientVersionCheckUILogic, the one component registered here, to the registry it is given.
 */
#include "services/ServiceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "services/web/ClientVersionCheckUILogic.h"

namespace Quondel {

void RegisterServiceComponents(ComponentRegistry& registry) {
    registry.Add<ClientVersionCheckUILogic>();
}

}  // namespace Quondel
