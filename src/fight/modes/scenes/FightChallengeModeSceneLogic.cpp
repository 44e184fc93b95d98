/*
 * Settles a challenge fight through the player logic and shows its result in the challenge dialog.
 * A defeat first closes the advertisement banner and then takes the base class's common path to
 * settlement.
 */
#include "fight/modes/scenes/FightChallengeModeSceneLogic.h"

#include "app/AppContext.h"
#include "config/Const_Values.h"
#include "fight/modes/control/FightMainLogic.h"
#include "fight/modes/dialogs/ChallengeModeResultPopupDialog.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/handover/FightResultLogic.h"
#include "services/ads/AdvertisementLogic.h"

namespace Quondel {

void FightChallengeModeSceneLogic::Settle(Delegate<void(Result)> done) {
    NetClientLogic& player = Logic();
    const Result result = FightResultLogic().TryInit(fightLogic_->StageStatus()).BuildChallengeMode(player).Result();
    player.OnExecuteFightChallengeModeResult(result, std::move(done));
}

void FightChallengeModeSceneLogic::ShowResult(Result result, Action close) {
    ChallengeModeResultPopupDialog::OpenPopup(std::move(result), std::move(close));
}

void FightChallengeModeSceneLogic::InternalOnGameOver() {
    if (!IsActiveLogic() || !fightLogic_->IsGameOver()) return;
    // Only the first defeat passes here, so the count goes from 0 to 1 and stays there. The banner
    // closes now instead of waiting for the settled result, where the base class closes it again.
    if (gameContinueCount_ <= 0) {
        ++gameContinueCount_;
        if (const Ref<AdvertisementLogic> ads = AppContext::Advertisement()) {
            ads->CloseBanner(Const_Values::ADS_UNIT_ID_BANNER);
        }
    }
    InternalOnProcGameResult();
}

}  // namespace Quondel
