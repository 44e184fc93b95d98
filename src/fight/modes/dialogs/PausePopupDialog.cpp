/*
 * Passes the fight's properties and a callback into the dialog as it opens, then funnels both
 * buttons through Leave, which reports the choice and closes the dialog.
 */
#include "fight/modes/dialogs/PausePopupDialog.h"

#include "fight/modes/dialogs/FightInstantPropertyListViewUi.h"

namespace Quondel {

void PausePopupDialog::Describe(Fields<PausePopupDialog>& fields) {
    using Self = PausePopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("FightPropertyListViewUi", &Self::properties_).Optional();
    fields.Method("OnFireRestart", &Self::OnFireRestart);
    fields.Method("OnFireMainScene", &Self::OnFireMainScene);
}

Ref<PausePopupDialog> PausePopupDialog::OpenPopup(Delegate<void(bool)> callBack, Action close,
                                                  const std::vector<FightInstantHeroPropertyInfo>& properties) {
    // Borrows both arguments by reference, so it is only good for the duration of this call.
    const auto init = [&](PausePopupDialog& dialog) { dialog.TryInit(properties, callBack); };
    return Open<PausePopupDialog>("PausePopupDialog", init, std::move(close));
}

void PausePopupDialog::TryInit(const std::vector<FightInstantHeroPropertyInfo>& properties,
                               Delegate<void(bool)> callBack) {
    callBack_ = std::move(callBack);
    // The list is optional in Describe, so a prefab without it still opens and only the bonuses
    // are left out.
    if (properties_) properties_->OnUpdateViewUi(properties);
}

void PausePopupDialog::Leave(bool restart) {
    if (!IsVisible()) return;  // a tap during the fade-out
    callBack_(restart);
    CloseDialog();
}

}  // namespace Quondel
