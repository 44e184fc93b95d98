#include "tools/devconsole/DevConsoleComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace Quondel {

void RegisterDevConsoleComponents(ComponentRegistry&) {}

}  // namespace Quondel
