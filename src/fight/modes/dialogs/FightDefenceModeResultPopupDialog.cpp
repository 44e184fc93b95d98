/*
 * Shows the totals of a finished defence run and holds the player there until the opening clip has
 * ended. OpenPopup stores the result in the dialog, OnUpdateView writes it out, and OnWillClose
 * lets it go. The confirm button is locked in OnWillOpen and unlocked by OnEndStartupAnimation.
 */
#include "fight/modes/dialogs/FightDefenceModeResultPopupDialog.h"

#include "base/Format.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/handover/FightResultInfo.h"

namespace Quondel {

void FightDefenceModeResultPopupDialog::Describe(Fields<FightDefenceModeResultPopupDialog>& fields) {
    using Self = FightDefenceModeResultPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("StageText", &Self::stageText_);
    fields.Add("KillMonsterCount", &Self::killText_);
    fields.Add("AcquireSkeinCountText", &Self::skeinText_);
    fields.Add("ConfirmButton", &Self::confirmButton_);
    fields.Method("OnEndStartupAnimation", &Self::OnEndStartupAnimation);
    fields.Method("OnFireConfirmAction", &Self::OnFireConfirmAction);
}

Ref<FightDefenceModeResultPopupDialog> FightDefenceModeResultPopupDialog::OpenPopup(
    std::shared_ptr<FightResultInfo> result, Action close) {
    const auto takeResult = [&](FightDefenceModeResultPopupDialog& dialog) { dialog.result_ = result; };
    return Open<FightDefenceModeResultPopupDialog>("FightDefence_ResultPopup", takeResult, std::move(close));
}

void FightDefenceModeResultPopupDialog::OnWillOpen() {
    // Locked before the base class opens the dialog, so that this cannot undo an unlock that comes
    // during the opening.
    confirmButton_->SetInteractable(false);
    GameDialog::OnWillOpen();
}

void FightDefenceModeResultPopupDialog::OnWillClose() {
    GameDialog::OnWillClose();
    // A null result also makes OnUpdateView and OnEndStartupAnimation do nothing after the close.
    result_ = nullptr;
}

void FightDefenceModeResultPopupDialog::OnUpdateView() {
    if (!IsVisible() || !result_) return;
    // A result without a defence part counts as zero skeins and shows "-". Wave 7 reads "WAVE
    // 007".
    const auto* defence = result_->PartOf<FightResultInfo::Defence>();
    const int skeins = defence ? defence->AcquireSkein : 0;
    stageText_->Value = Format("WAVE {0:D3}", result_->StageNumber);
    killText_->Value = Format("x{0:N0}", result_->AccumulateKillMonster);
    skeinText_->Value = skeins > 0 ? Format("x{0:N0}", skeins) : "-";
}

void FightDefenceModeResultPopupDialog::OnEndStartupAnimation() {
    if (IsVisible() && result_) confirmButton_->SetInteractable(true);
}

void FightDefenceModeResultPopupDialog::OnFireConfirmAction() {
    if (IsVisible()) CloseDialog();
}

}  // namespace Quondel
