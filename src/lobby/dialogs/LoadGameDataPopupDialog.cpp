/*
 * Shows a summary of a saved game and reports whether the player wants it loaded. OpenPopup stores
 * the save and the answer delegate, OnUpdateView writes the text, and OnFireLoadData records a yes
 * in accepted_. Every close ends in OnWillClose, which gives the answer, so closing without a yes
 * answers false.
 */
#include "lobby/dialogs/LoadGameDataPopupDialog.h"

#include <algorithm>

#include "config/ConfigContext.h"
#include "config/text/GameText.h"
#include "config/text/GradeText.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/records/PlayerGameDbSet.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

std::string HeroLines(const UserHeroCharInfo& hero) {
    const auto level = Workbook().FindHeroLevelConfig(hero.UniqueNumber, hero.Level);
    // A hero whose level has no config adds no lines, and the rest of the summary still shows.
    if (!level) return {};
    const std::string name = ToCharString(static_cast<HeroIds>(hero.UniqueNumber));
    return TranslateFormat("saveinfo/grade"_key, name, GradeToStringENG(level->Position)) + "\n" +
           TranslateFormat("saveinfo/level"_key, name, level->DisplayLevel) + "\n";
}

std::string Summary(const PlayerGameDbSet& save) {
    const int gold = save.UserGameInfo.Possessions.GetPossessionOf(PossessionType::Gold);
    const auto collections = std::ranges::count_if(save.GhostCollection, &UserGhostCollectionInfo::IsActive);

    std::string text;
    // Each hero's text ends in a line break, so the pieces can simply be joined.
    for (const auto& hero : save.Heros) text += HeroLines(*hero);
    text += TranslateFormat("saveinfo/gold"_key, gold) + "\n";
    text += TranslateFormat("saveinfo/collection"_key, collections) + "\n";
    text += TranslateFormat("common/fmt/currentstage"_key, save.FightNormalInfo.ChapterNumber,
                            save.FightNormalInfo.StageNumber) +
            "\n";
    return text;
}

}  // namespace

void LoadGameDataPopupDialog::Describe(Fields<LoadGameDataPopupDialog>& fields) {
    fields.Inherit<GameDialog>();
    fields.Add("UserDataViewText", &LoadGameDataPopupDialog::userDataViewText_);
    fields.Add("SaveDateText", &LoadGameDataPopupDialog::saveDateText_);
    fields.Add("YesButton", &LoadGameDataPopupDialog::yesButton_);
    fields.Add("CancelButton", &LoadGameDataPopupDialog::cancelButton_);
    fields.Method("OnFireLoadData", &LoadGameDataPopupDialog::OnFireLoadData);
}

Ref<LoadGameDataPopupDialog> LoadGameDataPopupDialog::OpenPopup(std::shared_ptr<const PlayerGameDbSet> save,
                                                                Delegate<void(bool)> answer) {
    // The lambda captures by reference, so it has to run before OpenPopup returns. It also has to
    // run before the first refresh, which reads save_.
    return Open<LoadGameDataPopupDialog>("LoadGameDataPopupDlg", [&](LoadGameDataPopupDialog& dialog) {
        dialog.save_ = std::move(save);
        dialog.answer_ = std::move(answer);
    });
}

void LoadGameDataPopupDialog::OnWillOpen() {
    // The last opening may have left these disabled, by a yes or by a save from a newer build.
    // Enabling comes before the base call, whose refresh may disable the yes button again.
    yesButton_->SetInteractable(true);
    cancelButton_->SetInteractable(true);
    GameDialog::OnWillOpen();
}

void LoadGameDataPopupDialog::OnUpdateView() {
    if (!save_ || !save_->IsValid()) return;
    if (save_->MetaData.IsFromNewerBuild()) {
        // A save from a newer build can only be declined, so the cancel button stays usable.
        yesButton_->SetInteractable(false);
        userDataViewText_->Value = Translate("error/invaildversion"_key);
        userDataViewText_->Align = Alignment::Center;
        return;
    }
    saveDateText_->Value =
        TranslateFormat("saveinfo/uploaddate"_key, save_->MetaData.UploadDate.ToString("MM/dd/yyyy HH:mm:ss"));
    userDataViewText_->Value = Summary(*save_);
    // Set again each time, since the version message centres the same label.
    userDataViewText_->Align = Alignment::Left;
}

void LoadGameDataPopupDialog::OnFireLoadData() {
    if (!IsVisible()) return;
    yesButton_->SetInteractable(false);
    cancelButton_->SetInteractable(false);
    // Must be set before CloseDialog, because OnWillClose reads it to form the answer.
    accepted_ = true;
    CloseDialog();
}

void LoadGameDataPopupDialog::OnWillClose() {
    GameDialog::OnWillClose();
    save_ = nullptr;
    // Both fields are reset before the delegate runs, so an answer that opens this dialog again
    // does not have its new values wiped. After a yes the delegate gets true and accepted_ is
    // already false for the next opening.
    std::exchange(answer_, nullptr)(std::exchange(accepted_, false));
}

}  // namespace Quondel
