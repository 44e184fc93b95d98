/*
 * Brings the table of one language into the TranslationsData it was given, which must outlive the
 * loader. Shipped content, a download and a stored file all end in LoadFromString, which runs the
 * update action only once the table has been accepted. A download is also written to a file named
 * after its language, the one that LoadFromFile reads.
 */
#include "framework/localization/TranslationsLoader.h"

#include <utility>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/EngineLocal.h"
#include "framework/core/SystemData.h"
#include "framework/io/DataFileManager.h"

namespace Quondel::PX {

Delegate<void(const std::string&, TranslationsLoader::Reply)>& TranslationsLoader::Download() {
    static EngineLocal<Delegate<void(const std::string&, Reply)>> download;
    return *download;
}

TranslationsLoader::TranslationsLoader(TranslationsData& data, std::string_view address, InGameLanguage language)
    : JsonDataFileName(Format("TranslationsData_{0}", language)),
      DataUrl(Format("{0}&lang={1}", address, ToLower(EnumName(language)))),
      data_(data),
      language_(language) {}

void TranslationsLoader::StartLoading(bool fromInternet, Action onUpdated) {
    onUpdated_ = std::move(onUpdated);
    if (!fromInternet) {
        LoadFromAssetFile();
        return;
    }
    data_.IsLoading = true;
    data_.LoadingError.clear();
    Log::Info("<color=aqua>Download Translations.. {0}</color>", language_);
    Download()(DataUrl, {this, &TranslationsLoader::FinishDownload});
}

bool TranslationsLoader::LoadFromAssetFile() {
    const Ref<SystemData> system = SystemData::Instance();
    std::shared_ptr<TextResource> table = system ? system->TryGetTranslations(language_) : nullptr;
    if (!table) table = Resources::Load<TextResource>(Format("translations/{0}", language_));
    return table && LoadFromString(table->Text, table->Path());
}

bool TranslationsLoader::LoadFromFile() {
    // When there is no file to read, the empty text is refused without a log entry.
    return LoadFromString(IO::DataFileManager::ReadFile(JsonDataFileName).value_or(""), JsonDataFileName);
}

bool TranslationsLoader::LoadFromString(std::string_view text, std::string_view source) {
    if (!data_.LoadFromString(text, source)) return false;
    onUpdated_();
    return true;
}

void TranslationsLoader::FinishDownload(const std::optional<std::string>& text) {
    if (!text) {
        data_.LoadingError = "No answer from " + DataUrl;
        return;
    }
    try {
        // Written only after it has loaded, so a broken answer does not replace the file of an
        // earlier download. The update action has run by then.
        if (LoadFromString(*text, DataUrl)) IO::DataFileManager::WriteFile(JsonDataFileName, *text);
    } catch (const FileError& error) {
        // A failed write leaves the newly loaded texts in use.
        data_.LoadingError = error.what();
    }
}

}  // namespace Quondel::PX
