#include "tools/DeveloperScenes.h"

#include "engine/platform/Platform.h"

namespace Quondel::DeveloperScenes {

Offline::Offline() : wasReachable_(Platform::Current().IsNetworkReachable) {
    Platform::Current().IsNetworkReachable = false;
}

Offline::~Offline() {
    Platform::Current().IsNetworkReachable = wasReachable_;
}

}  // namespace Quondel::DeveloperScenes
