/*
 * Hands the registry the developer console's component types in groups: the scene logic with the
 * page stack and the first pages, then the three content lists, the rows of those lists, and the
 * log history.
 */
#include "tools/devconsole/DevConsoleComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "tools/devconsole/DevConsoleSceneLogic.h"
#include "tools/devconsole/DevContentViews.h"
#include "tools/devconsole/DevViewGame.h"
#include "tools/devconsole/DevViewLogHistory.h"
#include "tools/devconsole/DevViewMain.h"

namespace Quondel {

void RegisterDevConsoleComponents(ComponentRegistry& registry) {
    registry.Add<DevConsoleSceneLogic, DevViewStack, DevViewMain, DevViewGame, DevPossessionBoxUI>();
    registry.Add<DevViewItem, DevViewGhost, DevViewCommonItem>();
    registry.Add<DevItemShortBoxUI, DevGhostShortBoxUI, DevCommonItemShortBoxUI>();
    registry.Add<DevViewLogHistory, DevLogHistoryPieceUI>();
}

}  // namespace Quondel
