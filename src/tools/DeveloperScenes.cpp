/*
 * Cuts the platform's network for as long as a guard object lives, and starts a new player's game
 * where a developer scene would otherwise hand over none.
 */
#include "tools/DeveloperScenes.h"

#include "app/AsksRules.h"
#include "engine/platform/Platform.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel::DeveloperScenes {

Offline::Offline() : wasReachable_(Platform::Current().IsNetworkReachable) {
    Platform::Current().IsNetworkReachable = false;
}

// Puts back the value found at the start, which may itself have been false.
Offline::~Offline() {
    Platform::Current().IsNetworkReachable = wasReachable_;
}

void PrepareToLeave() {
    const Ref<NetClientLogic> logic = AsksRules::LogicIfAny();
    if (logic && logic->IsNewbiUser()) logic->OnExecuteNewbiStart(nullptr);
}

}  // namespace Quondel::DeveloperScenes
