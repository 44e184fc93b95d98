/*
 * Holds settings as text in memory, loaded from a JSON file on construction and written back by
 * Save, where a flag set by the changing methods tells whether a write is due.
 */
#include "engine/platform/Preferences.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Parse.h"

namespace Quondel {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    try {
        const Json document = Json::Parse(ReadFile(file_).value_or("{}"));
        for (const auto& [key, value] : document.Children()) values_[key] = value.Text();
    } catch (const std::exception& error) {
        Log::Warning("The preferences cannot be read and start empty: {0}", error.what());
    }
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return ParseInt(GetString(key)).value_or(fallback);
}

std::string Preferences::GetString(const std::string& key, std::string fallback) const {
    return values_.Get(key, std::move(fallback));
}

void Preferences::SetString(const std::string& key, std::string value) {
    // Has comes first so that an empty value under a new key still counts as a change; setting an
    // equal value leaves the flag alone.
    if (Has(key) && values_[key] == value) return;
    values_[key] = std::move(value);
    changed_ = true;
}

void Preferences::Clear() {
    values_.Clear();
    changed_ = true;
}

void Preferences::Save() {
    // The flag is cleared before the write, so a failed write is not repeated until something
    // changes again.
    if (!std::exchange(changed_, false)) return;
    Json document = Json::Object();
    for (const auto& [key, value] : values_) document.Set(key, Json::String(value));
    Log::Guard("saving the preferences", [&] { ReplaceFile(file_, document.Print()); });
}

}  // namespace Quondel
