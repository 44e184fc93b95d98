/*
 * Registers the component classes of the fight modes in one function, grouped by the mode or
 * dialog they belong to. The classes are passed as template arguments, so a new one needs its
 * header included above and its name in one of the calls. A class listed here without a header of
 * its own name, such as FightInstantPropertyCell or MysteryBoxCell, is declared in one of the
 * other headers included.
 */
#include "fight/modes/FightModeComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "fight/modes/control/FightDefenceLogic.h"
#include "fight/modes/control/FightDefenceRunner.h"
#include "fight/modes/control/FightRunner.h"
#include "fight/modes/control/FightSingleLogic.h"
#include "fight/modes/dialogs/ChallengeModeChapterRewardPopupDialog.h"
#include "fight/modes/dialogs/ChallengeModeConditionBuyPopupDialog.h"
#include "fight/modes/dialogs/ChallengeModeResultPopupDialog.h"
#include "fight/modes/dialogs/ChallengeModeRewardBoxUi.h"
#include "fight/modes/dialogs/FightBossModePopupDialog.h"
#include "fight/modes/dialogs/FightBossResultPopupDialog.h"
#include "fight/modes/dialogs/FightChallengeModePopupDialog.h"
#include "fight/modes/dialogs/FightDefenceModeResultPopupDialog.h"
#include "fight/modes/dialogs/FightInstantBuffPopupDialog.h"
#include "fight/modes/dialogs/FightInstantPropertyListViewUi.h"
#include "fight/modes/dialogs/FightInstantPropertySelectPopupDialog.h"
#include "fight/modes/dialogs/FightStageResultPopupDialog.h"
#include "fight/modes/dialogs/FightStageSkipPopupDialog.h"
#include "fight/modes/dialogs/FightStoryModeResultPopupDialog.h"
#include "fight/modes/dialogs/MysteryBoxPopupDialog.h"
#include "fight/modes/dialogs/PausePopupDialog.h"
#include "fight/modes/dialogs/StoryModeStoryViewPopupDialog.h"
#include "fight/modes/hud/FightDefenceUIViewLogic.h"
#include "fight/modes/hud/FightInstantBuffStateViewUi.h"
#include "fight/modes/hud/FightUIViewLogic.h"
#include "fight/modes/scenes/FightBossModeSceneLogic.h"
#include "fight/modes/scenes/FightChallengeModeSceneLogic.h"
#include "fight/modes/scenes/FightDefenceSceneLogic.h"
#include "fight/modes/scenes/FightNormalSceneLogic.h"
#include "fight/modes/scenes/FightStoryModeSceneLogic.h"

namespace Quondel {

void RegisterFightModeComponents(ComponentRegistry& registry) {
    registry.Add<FightNormalSceneLogic, FightSingleLogic, FightRunner>();
    registry.Add<FightStoryModeSceneLogic, StoryModeStoryViewPopupDialog, FightStoryModeResultPopupDialog>();
    // The view logic stands beside the two views of the bonuses held during a fight; the cell
    // class follows in a call of its own.
    registry.Add<FightUIViewLogic, FightInstantBuffStateViewUi, FightInstantPropertyListViewUi>();
    registry.Add<FightInstantPropertyCell>();
    registry.Add<FightInstantBuffPopupDialog, FightInstantBuffPanel, FightInstantBuffButtonControl>();
    // The five classes of the defence mode. FightDefenceLogic names its runner and its view as
    // fields, so a scene of this mode needs those classes along with it.
    registry.Add<FightDefenceSceneLogic, FightDefenceLogic, FightDefenceRunner, FightDefenceUIViewLogic,
                 FightDefenceModeResultPopupDialog>();
    // These dialogs are not tied to one mode's group: the property pick, for one, is opened by
    // FightDefenceLogic after a boss falls.
    registry.Add<PausePopupDialog, FightStageResultPopupDialog, FightStageSkipPopupDialog,
                 FightInstantPropertySelectPopupDialog>();
    registry.Add<FightChallengeModeSceneLogic, ChallengeModeResultPopupDialog, ChallengeModeSweepResultPopupDialog,
                 ChallengeModeRewardBoxUi>();
    registry.Add<FightChallengeModePopupDialog, ChallengeModeChapterCell, ChallengeModeNeedAttackPoint,
                 ChallengeModeConditionBuyPopupDialog, ChallengeModeChapterRewardPopupDialog>();
    registry.Add<FightBossModeSceneLogic, FightBossResultPopupDialog, FightBossModePopupDialog>();
    registry.Add<MysteryBoxPopupDialog, MysteryBoxCell, MysteryBoxRewardPopupDialog, MysteryBoxRewardCell>();
}

}  // namespace Quondel
