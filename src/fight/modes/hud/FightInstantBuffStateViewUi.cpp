/*
 * Shows which instant buffs are active by switching two markers. Purchases and possession changes
 * trigger a refresh, and in the main scene each refresh also schedules the next, as a buff running
 * out by time need not raise either event.
 */
#include "fight/modes/hud/FightInstantBuffStateViewUi.h"

#include "app/AppContext.h"
#include "app/SceneLogic.h"
#include "config/Const_Values.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {

void FightInstantBuffStateViewUi::Describe(Fields<FightInstantBuffStateViewUi>& fields) {
    fields.Add("AdsBuffView", &FightInstantBuffStateViewUi::adsMarker_);
    fields.Add("PaidBuffView", &FightInstantBuffStateViewUi::paidMarker_);
}

void FightInstantBuffStateViewUi::WhenStarted() {
    const Ref<NetClientLogic> player = LogicIfAny();
    if (!player) return;
    player->OnUpdateUserPossessions().Add({this, &FightInstantBuffStateViewUi::OnUpdateView});
    player->OnUpdateItemPurchase().Add({this, &FightInstantBuffStateViewUi::OnUpdateView});
    OnUpdateView();
}

// The application may already be shutting down here, so the context is checked before the player
// logic is asked for. The handlers removed must match those added in WhenStarted.
void FightInstantBuffStateViewUi::WhenDestroyed() {
    const Ref<NetClientLogic> player = AppContext::IsAvailable() ? LogicIfAny() : nullptr;
    if (!player) return;
    player->OnUpdateUserPossessions().Remove({this, &FightInstantBuffStateViewUi::OnUpdateView});
    player->OnUpdateItemPurchase().Remove({this, &FightInstantBuffStateViewUi::OnUpdateView});
}

void FightInstantBuffStateViewUi::OnUpdateView() {
    // When the timer's own call returns here, no further call is scheduled; the repeating resumes
    // with the next event.
    if (!AppContext::IsAvailable() || !Logic().IsActiveLogic()) return;
    for (const auto& config : Workbook().FightModeConfigsManagement().FightInstantBuffConfigs) {
        const auto buff = Logic().GetUserFightInstantBuffInfo(config->Id);
        const bool isAds = config->Id == Const_Values::FIGHT_INSTANT_ADS_BUFF_ID;
        (isAds ? adsMarker_ : paidMarker_)->SetActive(buff && buff->IsActivated());
    }

    // The events call this method too, between two timer calls. Dropping the pending call first
    // keeps a single timer instead of adding one per event.
    CancelCall(&FightInstantBuffStateViewUi::OnUpdateView);
    const Ref<PX::SceneLogic> scene = PX::SceneLogic::Current();
    if (!scene || scene->SceneName() == "MainScene") CallAfter(1, &FightInstantBuffStateViewUi::OnUpdateView);
}

}  // namespace Quondel
