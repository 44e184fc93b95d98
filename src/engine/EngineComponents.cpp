#include "engine/EngineComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace Quondel {

void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace Quondel
