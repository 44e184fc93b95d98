#pragma once

#include <filesystem>
#include <string>

#include "base/OrderedMap.h"

namespace Quondel {

/// Small settings by key, kept in one file. The engine saves changes between frames, and on pause and quit.
class Preferences {
public:
    /// A file that cannot be read counts as empty.
    explicit Preferences(std::filesystem::path file);

    bool Has(const std::string& key) const { return values_.Contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, std::string fallback = {}) const;
    void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
    void SetString(const std::string& key, std::string value);
    void Remove(const std::string& key) { changed_ |= values_.Remove(key); }
    void Clear();

    /// Writes the file if anything changed. A failure is logged.
    void Save();

private:
    std::filesystem::path file_;
    OrderedMap<std::string, std::string> values_;
    bool changed_ = false;
};

}  // namespace Quondel
