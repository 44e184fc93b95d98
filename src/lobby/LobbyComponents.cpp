#include "lobby/LobbyComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "lobby/MainSceneLogic.h"
#include "lobby/dialogs/DialogComponents.h"
#include "lobby/pages/ChapterScenery.h"
#include "lobby/pages/MainPageFightViewNormal.h"
#include "lobby/pages/MainPageViewController.h"
#include "lobby/pages/MainPagesView.h"
#include "lobby/pages/PageButton.h"
#include "lobby/title/LoadingSceneLogic.h"
#include "lobby/title/StartSceneLogic.h"
#include "lobby/tutorial/IngameTutorialGuideFirstLobby.h"

namespace Quondel {

void RegisterLobbyComponents(ComponentRegistry& registry) {
    registry.Add<LoadingSceneLogic, StartSceneLogic, MainSceneLogic>();
    registry.Add<MainPagesView, MainPageViewController, MainPageFightViewNormal, PageButton>();
    registry.Add<ChapterScenery>();
    registry.Add<IngameTutorialGuideFirstLobby>();
    RegisterDialogComponents(registry);
}

}  // namespace Quondel
