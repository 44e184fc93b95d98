#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/localization/InGameLanguage.h"

namespace Quondel {
class Font;
}

namespace Quondel::PX {

/// The settings that are needed before the workbook: fonts, translation tables and where to download newer ones.
class SystemData : public Component {
public:
    static constexpr std::string_view SystemResFile = "SystemData";

    static void Describe(Fields<SystemData>& fields);

    /// Cloned from its template on first use. Null when that is missing, and once the clone has been destroyed.
    static Ref<SystemData> Instance();
    /// The template's own.
    static std::shared_ptr<const SystemData> LoadData();

    std::string TranslationsUrl;
    std::string GameDatatableUrl;
    std::shared_ptr<Font> DefaultFont;

    /// The default font, unless numbers have their own.
    std::shared_ptr<Font> NumberFont() const { return numberFont_ ? numberFont_ : DefaultFont; }
    /// Null for a language without a table here.
    std::shared_ptr<TextResource> TryGetTranslations(InGameLanguage language) const;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    bool IsTheInstance() const;

    std::shared_ptr<Font> numberFont_;
    /// In the order of InGameLanguage, from English on.
    std::vector<std::shared_ptr<TextResource>> translations_;
};

}  // namespace Quondel::PX
