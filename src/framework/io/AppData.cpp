/*
 * Builds paths in the platform's data folder, and reads and writes plain text there, replacing the
 * file whole on each write.
 */
#include "framework/io/AppData.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/platform/Platform.h"

namespace Quondel::PX::IO {

std::filesystem::path FilePath(std::string_view name) {
    return Platform::Current().DataFolder() / name;
}

std::filesystem::path AppDataFilePath(std::string_view name) {
    // Added to the name as it stands: "a.b" becomes "a.b.appdata".
    return FilePath(name) += ".appdata";
}

std::string ReadTextFile(std::string_view name) {
    return std::string(SkipByteOrderMark(ReadFile(AppDataFilePath(name)).value_or("")));
}

void WriteTextFile(std::string_view name, std::string_view text) {
    ReplaceFile(AppDataFilePath(name), text);
}

}  // namespace Quondel::PX::IO
