#include "tools/DeveloperScenes.h"

#include "engine/platform/Platform.h"

namespace Quondel::DeveloperScenes {

void GoOffline() {
    Platform::Current().IsNetworkReachable = false;
}

}  // namespace Quondel::DeveloperScenes
