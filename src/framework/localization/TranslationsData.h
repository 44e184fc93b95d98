#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "base/DateTime.h"
#include "base/Fields.h"

namespace Quondel::PX {

struct TranslationsMetaData {
    int Version = 0;
    DateTime UpdatedAt;
    DateTime DownloadAt;
    std::string Language;

    static void Describe(Fields<TranslationsMetaData>& fields);
};

/// The texts of one language, by key. Keys match without regard to letter case.
class TranslationsData {
public:
    /// How many tables have been read so far.
    int LoadCount = 0;
    bool IsLoading = false;
    std::string LoadingError;
    TranslationsMetaData MetaData;

    /// Replaces the texts with those of {"meta": {...}, "translations": [[key, text, optional replacement], ...]}.
    /// A broken table changes none of them, and is logged under the name of its source.
    bool LoadFromString(std::string_view text, std::string_view source);
    void AddData(std::string_view key, std::string text);

    /// Null when the key has no text.
    const std::string* Find(std::string_view key) const;
    int NumEntries() const { return static_cast<int>(texts_.size()); }

private:
    std::unordered_map<std::string, std::string> texts_;
};

}  // namespace Quondel::PX
