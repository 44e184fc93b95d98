#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "base/Event.h"
#include "base/Format.h"
#include "framework/core/SingletonBehaviour.h"
#include "framework/localization/KoreanParticles.h"
#include "framework/localization/TranslationsLoader.h"

namespace Quondel {
class Font;
}

namespace Quondel::PX {

/// The texts and the font of the current language. It loads the player's language on first use, and needs no root.
class Translations : public SingletonBehaviour<Translations> {
public:
    /// The stored text that shows nothing.
    static constexpr std::string_view IS_NULL = "null";

    /// The language last asked for, even if its table could not be loaded.
    InGameLanguage CurrentLanguage = InGameLanguage::None;
    /// Fired after every load, when the localised components have been refreshed.
    Event<> OnUpdated;

    void CheckInit() override;
    /// Does nothing for the current language. A failure keeps the texts as they are.
    void LoadData(InGameLanguage language, bool fromInternet = false);
    void FireOnUpdated();

    /// A missing key stands for itself, and is logged as an error the first time.
    std::string GetTextValue(std::string_view key) const;
    /// For a key that may be missing.
    std::string GetTextValue(std::string_view key, std::string_view fallback) const;

    /// The arguments fill the key.
    template <class... Args>
    std::string GetTextValuef(std::string_view keyFormat, const Args&... args) const {
        return GetTextValue(Quondel::Format(keyFormat, args...));
    }

    /// The arguments fill the text, and a Korean particle pair after a place takes the form that suits its filling.
    template <class... Args>
    std::string Format(std::string_view key, const Args&... args) const {
        return FormatTranslated(GetTextValue(key), args...);
    }

    bool IsLoaded() const { return data_.LoadCount > 0; }
    bool IsLoading() const { return data_.IsLoading; }
    int LoadCount() const { return data_.LoadCount; }
    const std::string& LoadingError() const { return data_.LoadingError; }
    const TranslationsMetaData& MetaData() const { return data_.MetaData; }
    int NumEntries() const { return data_.NumEntries(); }

    static std::string_view GetFontName(InGameLanguage language);
    std::string_view CurrentFontName() const { return GetFontName(CurrentLanguage); }
    static std::shared_ptr<Font> LoadFont(std::string_view name);
    std::shared_ptr<Font> CurrentFont();

private:
    void Init() override { CheckInit(); }

    TranslationsData data_;
    std::shared_ptr<TranslationsLoader> loader_;
    std::shared_ptr<Font> font_;
    mutable std::unordered_set<std::string> reportedKeys_;
};

}  // namespace Quondel::PX
