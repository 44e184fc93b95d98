#include "engine/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"

namespace Quondel {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<AudioSource>();
    registry.Add<Body, BoxCollider, CircleCollider>();
}

}  // namespace Quondel
