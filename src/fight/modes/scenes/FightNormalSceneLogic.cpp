/*
 * Builds the normal mode's result with the player's data, has it settled and shows it in the stage
 * dialog.
 */
#include "fight/modes/scenes/FightNormalSceneLogic.h"

#include "fight/modes/control/FightMainLogic.h"
#include "fight/modes/dialogs/FightStageResultPopupDialog.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/handover/FightResultLogic.h"

namespace Quondel {

void FightNormalSceneLogic::Settle(Delegate<void(Result)> done) {
    NetClientLogic& player = Logic();
    const Result result = FightResultLogic().TryInit(fightLogic_->StageStatus()).BuildNormalMode(player).Result();
    // Settlement answers with a flag alone; the captured result is passed on when it is true, and
    // null otherwise sends the player out through the base class's message.
    player.OnExecuteFightNormalResult(result, [result, done](bool settled) { done(settled ? result : nullptr); });
}

void FightNormalSceneLogic::ShowResult(Result result, Action close) {
    FightStageResultPopupDialog::OpenPopup(std::move(result), std::move(close));
}

}  // namespace Quondel
