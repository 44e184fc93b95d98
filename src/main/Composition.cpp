#include "main/Composition.h"

#include "engine/Engine.h"

namespace Quondel {

void ComposeGame([[maybe_unused]] Engine& engine) {}

}  // namespace Quondel
