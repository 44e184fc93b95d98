/*
 * Builds the defence result, has the player logic settle it and shows it in its own dialog.
 */
#include "fight/modes/scenes/FightDefenceSceneLogic.h"

#include "fight/modes/control/FightMainLogic.h"
#include "fight/modes/dialogs/FightDefenceModeResultPopupDialog.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/handover/FightResultLogic.h"

namespace Quondel {

void FightDefenceSceneLogic::Settle(Delegate<void(Result)> done) {
    const Result result = FightResultLogic().TryInit(fightLogic_->StageStatus()).BuildDefenceMode().Result();
    // The callback brings only a success flag, so the lambda keeps the result alive and passes
    // null on failure, which makes the base class leave without a result.
    Logic().OnExecuteFightDefenceResult(result, [result, done](bool settled) { done(settled ? result : nullptr); });
}

void FightDefenceSceneLogic::ShowResult(Result result, Action close) {
    FightDefenceModeResultPopupDialog::OpenPopup(std::move(result), std::move(close));
}

}  // namespace Quondel
