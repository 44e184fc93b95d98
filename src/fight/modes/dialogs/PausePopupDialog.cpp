#include "fight/modes/dialogs/PausePopupDialog.h"

#include "fight/modes/dialogs/FightInstantPropertyListViewUi.h"
#include "framework/dialogs/DialogUISystem.h"
#include "framework/widgets/ButtonControl.h"

namespace Quondel {

void PausePopupDialog::Describe(Fields<PausePopupDialog>& fields) {
    fields.Inherit<DialogUI>();
    fields.Add("BackButton", &PausePopupDialog::resumeButton_);
    fields.Add("ReStartButton", &PausePopupDialog::restartButton_);
    fields.Add("MainSceneButton", &PausePopupDialog::leaveButton_);
    fields.Add("FightPropertyListViewUi", &PausePopupDialog::properties_).Optional();
}

Ref<PausePopupDialog> PausePopupDialog::OpenPopup(Delegate<void(bool)> exit, Action close,
                                                  const std::vector<FightInstantHeroPropertyInfo>& properties) {
    const auto dialog = PX::UI::DialogUISystem::OpenDialogWithPrefab<PausePopupDialog>(
        "Prefab/Popup/PausePopupDialog", "PausePopupDialog",
        [&](PausePopupDialog& opening) { opening.TryInit(properties, exit); }, close);
    // One that is still fading out refuses to open.
    if (!dialog || !dialog->IsVisible()) close();
    return dialog;
}

void PausePopupDialog::TryInit(const std::vector<FightInstantHeroPropertyInfo>& properties,
                               const Delegate<void(bool)>& exit) {
    const auto choice = [&](bool restart) {
        return Action(this, [this, exit, restart] {
            if (!IsVisible()) return;
            exit(restart);
            CloseDialog();
        });
    };
    resumeButton_->Action = {this, [this] { CloseDialog(); }};
    restartButton_->Action = choice(true);
    leaveButton_->Action = choice(false);
    if (properties_) properties_->OnUpdateViewUi(properties);
}

}  // namespace Quondel
