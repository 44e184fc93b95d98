/*
 * Reads keys and texts from JSON and looks texts up by key. A load fills a second object and moves
 * it over this one only after every row has been read, so a failure changes at most LoadingError.
 * Keys are lowered both when stored and when looked up.
 */
#include "framework/localization/TranslationsData.h"

#include <utility>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "framework/json/JsonReader.h"

namespace Quondel::PX {
namespace {

void AddRows(const Json& table, TranslationsData& data) {
    const Json* rows = table.Find("translations");
    if (!rows || rows->Kind() != JsonKind::Array) throw JsonError("there is no list \"translations\"");

    for (const JsonChild& row : rows->Children()) {
        const std::vector<JsonChild>& cells = row.Value.Children();
        // One short row rejects the whole table.
        if (cells.size() < 2) throw JsonError("a row needs a key and a text: " + row.Value.Print());

        // The row ["ok", "Yes", "Sure"] stores "Sure", while ["ok", "Yes", ""] stores "Yes".
        const bool isReplaced = cells.size() > 2 && !cells[2].Value.Text().empty();
        const std::string& text = cells[isReplaced ? 2 : 1].Value.Text();
        // A row without a text is left out, so its key counts as missing.
        if (!text.empty()) data.AddData(cells[0].Value.Text(), text);
    }
}

}  // namespace

void TranslationsMetaData::Describe(Fields<TranslationsMetaData>& fields) {
    fields.Add("version", &TranslationsMetaData::Version);
    fields.Add("updated", &TranslationsMetaData::UpdatedAt);
    fields.Add("download", &TranslationsMetaData::DownloadAt);
    fields.Add("language", &TranslationsMetaData::Language);
}

bool TranslationsData::LoadFromString(std::string_view text, std::string_view source) {
    if (text.empty()) return false;

    Json table;
    TranslationsData loaded;
    // Carried over by hand, because the move below replaces the whole object. IsLoading and
    // LoadingError go back to false and empty in the same way.
    loaded.LoadCount = LoadCount + 1;
    try {
        table = Json::Parse(text);
        if (const Json* meta = table.Find("meta")) {
            JsonIO::JsonReader::LoadObject(*meta, loaded.MetaData);
        } else {
            loaded.MetaData = MetaData;
        }
        AddRows(table, loaded);
    } catch (const JsonError& error) {
        Log::Error("{0}: {1}", source, error.what());
        // The table is still null when the parse itself threw; errors in its contents bring their
        // own message.
        LoadingError = table.IsNull() ? "Parsing error!!" : Format("error!! {0}", error.what());
        return false;
    }
    *this = std::move(loaded);
    return true;
}

void TranslationsData::AddData(std::string_view key, std::string text) {
    // Trimming happens here but not in Find, so callers look up keys without outer spaces. A
    // repeated key takes the later text.
    texts_[ToLower(Trim(key))] = std::move(text);
}

const std::string* TranslationsData::Find(std::string_view key) const {
    const auto found = texts_.find(ToLower(key));
    return found == texts_.end() || found->second.empty() ? nullptr : &found->second;
}

}  // namespace Quondel::PX
