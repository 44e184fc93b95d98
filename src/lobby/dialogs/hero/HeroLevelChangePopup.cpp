/*
 * Fills a dialog with the grade before and the grade after, and lets its OK button be pressed only
 * between filling and closing. OpenPopup copies both grades into the init callback, which passes
 * them to TryInit.
 */
#include "lobby/dialogs/hero/HeroLevelChangePopup.h"

#include "framework/widgets/ButtonControl.h"

namespace Quondel {

void HeroLevelChangePopup::Describe(Fields<HeroLevelChangePopup>& fields) {
    using Self = HeroLevelChangePopup;
    fields.Inherit<GameDialog>();
    fields.Add("PreviousLeveView", &Self::previousLeveView_);
    fields.Add("CurrentLeveView", &Self::currentLeveView_);
    fields.Add("OKButton", &Self::okButton_);
}

Ref<HeroLevelChangePopup> HeroLevelChangePopup::OpenPopup(GradePosition previous, GradePosition current,
                                                          Action closeCallBack) {
    return Open<HeroLevelChangePopup>(
        "HeroLevelChangePopup", [=](HeroLevelChangePopup& dialog) { dialog.TryInit(previous, current); },
        std::move(closeCallBack));
}

void HeroLevelChangePopup::TryInit(GradePosition previous, GradePosition current) {
    previousLeveView_->Set(previous);
    currentLeveView_->Set(current);
    // OnWillClose turns the button off, so each filling has to turn it on again.
    okButton_->SetInteractable(true);
}

void HeroLevelChangePopup::OnWillClose() {
    GameDialog::OnWillClose();
    // Keeps a second press from landing while the dialog is closing.
    okButton_->SetInteractable(false);
}

}  // namespace Quondel
