#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/Files.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"

/// The game's own files in the data folder, encrypted under the build's pass phrase. A name has no folder or extension.
/// Writing and removing raise FileError; a failed write leaves the old file as it was.
namespace Quondel::PX::IO::DataFileManager {

bool HasFile(std::string_view name);
/// None when the file is missing, or, with a logged error, when it cannot be read or holds more than `mostBytes`.
std::optional<std::string> ReadFile(std::string_view name, std::uintmax_t mostBytes = MaxFileBytes);
void WriteFile(std::string_view name, std::string_view text);
/// A name with "*" in it is a pattern ("*", "?") for whole file names, extension included.
void RemoveFile(std::string_view name);

/// None, without a log, when the file is missing or cannot be read.
std::optional<std::string> ReadFilePath(const std::filesystem::path& path);
void WriteFilePath(const std::filesystem::path& path, std::string_view text);

template <class T>
std::optional<T> ReadJsonFile(std::string_view name) {
    return JsonIO::JsonReader::ReadFromString<T>(ReadFile(name).value_or(""));
}

template <class T>
void WriteJsonFile(std::string_view name, const T& value) {
    WriteFile(name, JsonIO::JsonWriter::WriteToString(value));
}

}  // namespace Quondel::PX::IO::DataFileManager
