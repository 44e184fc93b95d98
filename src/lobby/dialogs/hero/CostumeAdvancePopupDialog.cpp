/*
 * Supplies the costume's side of the advance flow for the one costume whose index TryInit stored.
 * The config and the player's record are looked up again at each use, so a redraw after an attempt
 * shows the new state. FindLevels tests that costume, record and hero all exist, and the other
 * hooks build on that without testing again.
 */
#include "lobby/dialogs/hero/CostumeAdvancePopupDialog.h"

#include "config/text/GradeText.h"
#include "engine/ui/Text.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {

void CostumeAdvancePopupDialog::Describe(Fields<CostumeAdvancePopupDialog>& fields) {
    using Self = CostumeAdvancePopupDialog;
    fields.Inherit<AdvancePopupDialog>();
    fields.Add("NameText", &Self::nameText_);
    fields.Add("AdvLevelText", &Self::advLevelText_);
    fields.Add("GradeText", &Self::gradeText_);
    fields.Add("PrevInfo", &Self::prevInfo_);
    fields.Add("NextInfo", &Self::nextInfo_);
    fields.Add("CostumeAdvanceButtonControl", &Self::advanceButton_);
}

Ref<CostumeAdvancePopupDialog> CostumeAdvancePopupDialog::OpenPopup(int costumeIndex) {
    return Open<CostumeAdvancePopupDialog>("CostumeAdvancePopupDialog",
                                           [=](CostumeAdvancePopupDialog& dialog) { dialog.TryInit(costumeIndex); });
}

std::shared_ptr<const HeroCostumeItemConfig> CostumeAdvancePopupDialog::Costume() const {
    return Workbook().GameItemDirector().FindCostumeItemConfig(costumeId_);
}

auto CostumeAdvancePopupDialog::FindLevels() -> std::optional<Levels> {
    const auto costume = Costume();
    // The record is asked for only when the costume exists, so one test of `record` covers both.
    const auto record = costume ? Logic().GetUserCostumeInfo(costume->Index) : nullptr;
    if (!record || !Logic().FindUserActiveHeroChar()) {
        // With nothing left to draw the dialog closes itself, and the empty result stops the base
        // before DrawHeader.
        CloseDialog();
        return std::nullopt;
    }
    // The next row is sought in the costume's own group, one above the recorded level: 0 looks up
    // 1. Where the group has no such row, Next is null and the base draws the last level.
    return Levels{
        .Current = record->AdvanceLevelUpConfig(),
        .Next = Workbook().GameItemDirector().FindCostumeAdvanceLevelUpConfig(costume->AdvanceLevelUpGroup,
                                                                              record->AdvanceLevel + 1),
    };
}

void CostumeAdvancePopupDialog::DrawHeader(const Levels&) {
    const auto costume = Costume();
    nameText_->Value = costume->Name();
    advLevelText_->Value = Format("+ {0}", Logic().GetUserCostumeInfo(costume->Index)->Level);
    // Always: one dialog serves every costume.
    gradeText_->Value = costume->GradeString();
    gradeText_->Color = EquipItemGradeColor(costume->Grade);
}

void CostumeAdvancePopupDialog::DrawLevelInfo(CostumeLevelInfoView& view,
                                              const HeroCostumeAdvanceLevelUpConfig* level) {
    // A null level is handed on with the costume, so the view itself has to handle a costume that
    // has no advance row yet.
    view.Set(*Costume(), level);
}

void CostumeAdvancePopupDialog::DrawLastLevelInfo(const HeroCostumeAdvanceLevelUpConfig* current) {
    // The view of the next level lies under the mark of the last one.
    DrawLevelInfo(*prevInfo_, current);
}

Offer CostumeAdvancePopupDialog::AttemptOffer() const {
    return Logic().CostumeAdvanceOffer(costumeId_);
}

void CostumeAdvancePopupDialog::Attempt(Answer answer) {
    Logic().OnExecuteAdvanceUserCostume(Logic().ActiveHeroNumber(), Costume()->Index, std::move(answer));
}

void CostumeAdvancePopupDialog::OnRefused() {
    Toast("error/data"_key);
    CloseDialog();
}

}  // namespace Quondel
