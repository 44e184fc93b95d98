#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Plain files in the data folder. For encrypted ones, see DataFileManager.

namespace Quondel::PX::IO {

/// The data folder joined with the name.
std::filesystem::path FilePath(std::string_view name);
/// The same with ".appdata" added.
std::filesystem::path AppDataFilePath(std::string_view name);

/// The text of an app-data file; empty when there is none.
std::string ReadTextFile(std::string_view name);
void WriteTextFile(std::string_view name, std::string_view text);

}  // namespace Quondel::PX::IO
