#include "engine/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace Quondel {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<AudioSource>();
}

}  // namespace Quondel
