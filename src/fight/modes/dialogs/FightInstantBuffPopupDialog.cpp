/*
 * Shows the state of the ad buff and the paid buff in two panels and keeps their time left
 * current. OnUpdateView is both the refresh for changed data and its own timer: it fills the
 * panels and then schedules itself again after RefreshSeconds. The chain ends when the dialog is
 * no longer visible or the logic is inactive. A button class at the end opens the dialog.
 */
#include "fight/modes/dialogs/FightInstantBuffPopupDialog.h"

#include "app/AppContext.h"
#include "config/ConfigContext.h"
#include "config/Const_Values.h"
#include "config/hero/FightInstantConfigs.h"
#include "engine/ui/Text.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/ItemRecords.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel {

void FightInstantBuffPanel::Describe(Fields<FightInstantBuffPanel>& fields) {
    fields.Add("Time", &FightInstantBuffPanel::Time).Optional();
    fields.Add("Info", &FightInstantBuffPanel::Info).Optional();
}

void FightInstantBuffPopupDialog::Describe(Fields<FightInstantBuffPopupDialog>& fields) {
    fields.Inherit<GameDialog>();
    fields.Add("AdsBuffView", &FightInstantBuffPopupDialog::adsBuffView_);
    fields.Add("PaidBuffView", &FightInstantBuffPopupDialog::paidBuffView_);
    fields.Method("OnAdsBuff", &FightInstantBuffPopupDialog::OnAdsBuff);
}

Ref<FightInstantBuffPopupDialog> FightInstantBuffPopupDialog::OpenPopup() {
    return Open<FightInstantBuffPopupDialog>("FightInstantBuffPopupDialog");
}

void FightInstantBuffPopupDialog::WhenCreated() {
    GameDialog::WhenCreated();
    RefreshWhileOpen(Logic().OnUpdateUserPossessions());
    RefreshWhileOpen(Logic().OnUpdateItemPurchase());
}

void FightInstantBuffPopupDialog::OnWillClose() {
    GameDialog::OnWillClose();
    // Drops the refresh still pending from the last OnUpdateView, so none fires for a closed
    // dialog.
    CancelCall(&FightInstantBuffPopupDialog::OnUpdateView);
}

void FightInstantBuffPopupDialog::OnUpdateView() {
    // One pending refresh, however often the player's possessions change.
    CancelCall(&FightInstantBuffPopupDialog::OnUpdateView);
    if (!AppContext::IsAvailable() || !Logic().IsActiveLogic() || !IsVisible()) return;
    for (const auto& config : Workbook().FightModeConfigsManagement().FightInstantBuffConfigs) {
        // Every config whose id is not the ad buff's goes to the paid panel, so with several of
        // them the last one in the list is what remains shown.
        const bool isAds = config->Id == Const_Values::FIGHT_INSTANT_ADS_BUFF_ID;
        TryUpdateBuffInfoView(*(isAds ? adsBuffView_ : paidBuffView_), *config);
    }
    // Reached only past the checks above, so a hidden dialog does not schedule another round.
    CallAfter(RefreshSeconds, &FightInstantBuffPopupDialog::OnUpdateView);
}

void FightInstantBuffPopupDialog::TryUpdateBuffInfoView(FightInstantBuffPanel& panel,
                                                        const FightInstantBuffConfig& config) const {
    // Without a record for the buff, the panel keeps the text it had.
    const auto buff = Logic().GetUserFightInstantBuffInfo(config.Id);
    if (!buff) return;
    if (panel.Time) {
        if (!buff->IsActivated()) {
            panel.Time->Value = "-";
        } else if (buff->IsPaid) {
            // A ticket's buff lasts until a fight uses it: there is nothing to count down.
            panel.Time->Value = Translate("instantbuff/paid/running"_key);
        } else {
            // Whole minutes, hours included: 90 minutes left reads as 90, not 30.
            const TimeSpan left = buff->Time - TimeManager::Now();
            // Cut to whole seconds and held at zero, so a buff that ran out between two refreshes
            // shows 0 and 0 instead of negative numbers. With 3725 seconds left, the text gets 62
            // and 5.
            const auto seconds = std::max<std::int64_t>(static_cast<std::int64_t>(left.TotalSeconds()), 0);
            panel.Time->Value = TranslateFormat("instantbuff/fmt/left"_key, seconds / 60, seconds % 60);
        }
    }
    if (panel.Info) panel.Info->Value = config.Desc(1);
}

void FightInstantBuffPopupDialog::OnAdsBuff() {
    // The callback captures nothing from the dialog, so it can still run after the dialog has
    // closed.
    Logic().OnExecuteActivateFightInstantBuffs([](bool done) {
        if (done) Tell("common/msg/rewardreceived"_key);
    });
}

void FightInstantBuffButtonControl::Describe(Fields<FightInstantBuffButtonControl>& fields) {
    fields.Inherit<ButtonControl>();
}

void FightInstantBuffButtonControl::WhenCreated() {
    ButtonControl::WhenCreated();
    Action = [] { FightInstantBuffPopupDialog::OpenPopup(); };
}

}  // namespace Quondel
