/*
 * Holds the table and font of the current language and hands out texts by key. A
 * TranslationsLoader fills the table and calls FireOnUpdated only on success. That call switches
 * the font, refreshes the components and fires OnUpdated, in this order, so that handlers find the
 * new language in place.
 */
#include "framework/localization/Translations.h"

#include "base/Log.h"
#include "engine/text/Font.h"
#include "framework/core/Application.h"
#include "framework/core/SystemData.h"
#include "framework/localization/LocalizedBehaviour.h"

namespace Quondel::PX {

void Translations::CheckInit() {
    if (!IsLoaded()) LoadData(Application::Language());
}

void Translations::LoadData(InGameLanguage language, bool fromInternet) {
    if (language == CurrentLanguage) return;
    // Set before loading, since shipped content runs FireOnUpdated before StartLoading returns,
    // and the font is chosen by this value.
    CurrentLanguage = language;

    const Ref<SystemData> system = SystemData::Instance();
    // Held here too, since a handler of OnUpdated may ask for yet another language.
    const auto loader = std::make_shared<TranslationsLoader>(data_, system ? system->TranslationsUrl : "", language);
    // Letting go of the former loader drops its pending download, so a late answer cannot
    // overwrite the newer language.
    loader_ = loader;
    loader->StartLoading(fromInternet, {this, &Translations::FireOnUpdated});
}

void Translations::FireOnUpdated() {
    reportedKeys_.clear();
    font_ = LoadFont(CurrentFontName());
    if (font_) Font::SetDefault(font_);
    LocalizedBehaviour::RefreshAll();
    OnUpdated.Fire();
}

std::string Translations::GetTextValue(std::string_view key) const {
    // Before the first load every key would be missing, so nothing is reported until a table is
    // there.
    const bool isMissing = IsLoaded() && !key.empty() && !data_.Find(key);
    if (isMissing && reportedKeys_.emplace(key).second) Log::Error("Missing translation \"{0}\"", key);
    return GetTextValue(key, key);
}

std::string Translations::GetTextValue(std::string_view key, std::string_view fallback) const {
    const std::string* text = data_.Find(key);
    if (!text) return std::string(fallback);
    // Find treats an empty text as missing, so the stored word "null" is what makes a known key
    // show nothing.
    return *text == IS_NULL ? "" : *text;
}

std::string_view Translations::GetFontName(InGameLanguage language) {
    return language == InGameLanguage::Japanese ? "NotoSansJP-Bold" : "HU_TamsoryFont_SB";
}

std::shared_ptr<Font> Translations::LoadFont(std::string_view name) {
    return Resources::Load<Font>(Quondel::Format("font/{0}", name));
}

std::shared_ptr<Font> Translations::CurrentFont() {
    if (!font_) font_ = LoadFont(CurrentFontName());
    return font_;
}

}  // namespace Quondel::PX
