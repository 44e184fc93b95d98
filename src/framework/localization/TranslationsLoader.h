#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Delegate.h"
#include "framework/localization/InGameLanguage.h"
#include "framework/localization/TranslationsData.h"

namespace Quondel::PX {

/// Fills a table with one language: from the shipped content, from the web, or from the file of an earlier download.
/// A download that outlasts its loader is dropped.
class TranslationsLoader : public Tracked {
public:
    /// Receives the body of a response; none when the request failed.
    using Reply = Delegate<void(const std::optional<std::string>&)>;
    /// Sends a GET. HTTP belongs to the services, which supply this.
    static Delegate<void(const std::string& url, Reply reply)>& Download();

    TranslationsLoader(TranslationsData& data, std::string_view address, InGameLanguage language);

    const std::string JsonDataFileName;
    const std::string DataUrl;

    /// `onUpdated` runs after every load that succeeds; for shipped content, before this returns.
    void StartLoading(bool fromInternet, Action onUpdated);

    /// The table that SystemData holds, or else the resource "translations/" + the language's name.
    bool LoadFromAssetFile();
    bool LoadFromFile();

private:
    bool LoadFromString(std::string_view text, std::string_view source);
    void FinishDownload(const std::optional<std::string>& text);

    TranslationsData& data_;
    InGameLanguage language_;
    Action onUpdated_;
};

}  // namespace Quondel::PX
