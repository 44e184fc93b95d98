#include "lobby/LobbyComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "lobby/MainSceneLogic.h"
#include "lobby/dialogs/DialogComponents.h"
#include "lobby/pages/MainPageFightViewNormal.h"
#include "lobby/pages/MainPageViewController.h"
#include "lobby/pages/MainPagesView.h"
#include "lobby/title/LoadingSceneLogic.h"
#include "lobby/title/StartSceneLogic.h"
#include "lobby/tutorial/IngameTutorialGuideFirstLobby.h"

namespace Quondel {

void RegisterLobbyComponents(ComponentRegistry& registry) {
    registry.Add<LoadingSceneLogic, StartSceneLogic, MainSceneLogic>();
    registry.Add<MainPagesView, MainPageViewController, MainPageFightViewNormal>();
    registry.Add<IngameTutorialGuideFirstLobby>();
    RegisterDialogComponents(registry);
}

}  // namespace Quondel
