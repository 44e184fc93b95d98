#include "fight/modes/FightModeComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "fight/modes/control/FightRunner.h"
#include "fight/modes/control/FightSingleLogic.h"
#include "fight/modes/dialogs/FightInstantPropertyListViewUi.h"
#include "fight/modes/dialogs/FightInstantPropertySelectPopupDialog.h"
#include "fight/modes/dialogs/FightStageResultPopupDialog.h"
#include "fight/modes/dialogs/FightStageSkipPopupDialog.h"
#include "fight/modes/dialogs/PausePopupDialog.h"
#include "fight/modes/hud/FightInstantBuffStateViewUi.h"
#include "fight/modes/hud/FightUIViewLogic.h"
#include "fight/modes/scenes/FightNormalSceneLogic.h"

namespace Quondel {

void RegisterFightModeComponents(ComponentRegistry& registry) {
    registry.Add<FightNormalSceneLogic, FightSingleLogic, FightRunner>();
    registry.Add<FightUIViewLogic, FightInstantBuffStateViewUi, FightInstantPropertyListViewUi>();
    registry.Add<FightInstantPropertyCell>();
    registry.Add<PausePopupDialog, FightStageResultPopupDialog, FightStageSkipPopupDialog,
                 FightInstantPropertySelectPopupDialog>();
}

}  // namespace Quondel
