/*
 * Puts the language's font, and then the text of a key, into the Text on the same node. Derived
 * labels change the outcome either by overriding Translated or by choosing Key before the base
 * class shows it.
 */
#include "framework/localization/LocalizedText.h"

#include "engine/ui/Text.h"
#include "framework/containers/ContainerExtension.h"
#include "framework/localization/Translations.h"

namespace Quondel::PX {

void LocalizedFont::OnChangeLanguage() {
    GetNode().At<Text>("").Font = Translations::Instance()->CurrentFont();
}

void LocalizedText::Describe(Fields<LocalizedText>& fields) {
    fields.Add("Key", &LocalizedText::Key);
}

void LocalizedText::OnChangeLanguage() {
    LocalizedFont::OnChangeLanguage();
    if (!Key.empty()) GetNode().At<Text>("").Value = Translated();
}

std::string LocalizedText::Translated() const {
    return Translations::Instance()->GetTextValue(Key);
}

void LocalizedTextEx::Describe(Fields<LocalizedTextEx>& fields) {
    fields.Inherit<LocalizedText>();
    fields.Add("InputParam", &LocalizedTextEx::InputParam);
}

std::string LocalizedTextEx::Translated() const {
    // Without a parameter the text is shown as stored, so a "{0}" in it stays visible.
    return InputParam.empty() ? LocalizedText::Translated() : FormatTranslated(LocalizedText::Translated(), InputParam);
}

void LocalizedTextRandom::Describe(Fields<LocalizedTextRandom>& fields) {
    fields.Add("Keys", &LocalizedTextRandom::Keys);
}

void LocalizedTextRandom::OnChangeLanguage() {
    // Overwrites Key, so a key set from elsewhere lasts only until the next showing or language
    // change.
    Key = UTIL::PickRandom(Keys);
    LocalizedText::OnChangeLanguage();
}

}  // namespace Quondel::PX
