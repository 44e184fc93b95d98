/*
 * Lets one of three languages be marked and then confirmed. Choices ties each language to its
 * button and check mark, and both the wiring in WhenCreated and the drawing in OnUpdateView loop
 * over it. A press changes only selected_ and redraws; the game logic hears of the choice when
 * OnFireChangeLanguage runs.
 */
#include "lobby/dialogs/LanguageSettingPopupDialog.h"

#include "engine/ui/Image.h"
#include "framework/core/Application.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {

void LanguageSettingPopupDialog::Describe(Fields<LanguageSettingPopupDialog>& fields) {
    fields.Inherit<GameDialog>();
    fields.Add("LangButtonSelectColor", &LanguageSettingPopupDialog::selectColor_);
    fields.Add("LangButtonBaseColor", &LanguageSettingPopupDialog::baseColor_);
    fields.Add("ButtonKorean", &LanguageSettingPopupDialog::buttonKorean_);
    fields.Add("ButtonEnglish", &LanguageSettingPopupDialog::buttonEnglish_);
    fields.Add("ButtonJapanese", &LanguageSettingPopupDialog::buttonJapanese_);
    fields.Add("CheckKorean", &LanguageSettingPopupDialog::checkKorean_);
    fields.Add("CheckEnglish", &LanguageSettingPopupDialog::checkEnglish_);
    fields.Add("CheckJapanese", &LanguageSettingPopupDialog::checkJapanese_);
    fields.Method("OnFireChangeLanguage", &LanguageSettingPopupDialog::OnFireChangeLanguage);
}

Ref<LanguageSettingPopupDialog> LanguageSettingPopupDialog::OpenPopup() {
    return Open<LanguageSettingPopupDialog>("LanguageSettingPopupDialog");
}

std::array<LanguageSettingPopupDialog::Choice, 3> LanguageSettingPopupDialog::Choices() const {
    using enum InGameLanguage;
    // Another language needs an entry here, a larger array size, and its button and mark as fields
    // listed in Describe. The order does not matter, as each entry carries its own controls.
    return {{{English, buttonEnglish_, checkEnglish_},
             {Korean, buttonKorean_, checkKorean_},
             {Japanese, buttonJapanese_, checkJapanese_}}};
}

void LanguageSettingPopupDialog::WhenCreated() {
    selected_ = PX::Application::Language();
    for (const auto& [language, button, check] : Choices()) {
        // The language is copied into the handler, because the loop's binding is gone by the time
        // the button is pressed.
        button->Action = {this, [this, choice = language] { OnExecuteChooseLanguage(choice); }};
    }
}

void LanguageSettingPopupDialog::OnUpdateView() {
    for (const auto& [language, button, check] : Choices()) {
        // Every mark is set on each pass, so choosing Korean after English also clears the English
        // one. If selected_ is none of the three, no mark shows.
        check->SetActive(language == selected_);
        button->GetNode().At<Image>("").Color = language == selected_ ? selectColor_ : baseColor_;
    }
}

void LanguageSettingPopupDialog::OnExecuteChooseLanguage(InGameLanguage language) {
    selected_ = language;
    OnUpdateView();
}

void LanguageSettingPopupDialog::OnFireChangeLanguage() {
    // Passed on even if it is the language already in use; no comparison is made here.
    Logic().OnExecuteChangeLanguage(selected_);
}

}  // namespace Quondel
