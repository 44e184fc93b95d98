/*
 * Keeps encrypted files in the data folder: a name becomes a path, and the content passes through
 * a cipher keyed by the build's pass phrase. Reading by name and by path share one decrypting step
 * and differ in whether a failure is logged. Writing by name goes through writing by path, and
 * removal takes one file or a pattern.
 */
#include "framework/io/DataFileManager.h"

#include <system_error>

#include <fnmatch.h>

#include "base/BuildSettings.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "framework/io/Security.h"

namespace Quondel::PX::IO::DataFileManager {
namespace {

namespace fs = std::filesystem;

Security::EncryptionHelper Encryption() {
    return Security::EncryptionHelper(BuildSettings::PassPhrase);
}

std::optional<std::string> ReadDecrypted(const fs::path& path, std::uintmax_t mostBytes = MaxFileBytes) {
    // Qualified because this namespace's own ReadFile hides the general one. A missing file gives
    // none, while bytes with a wrong length or padding raise CryptoError.
    const std::optional<std::string> bytes = Quondel::ReadFile(path, mostBytes);
    return bytes ? std::optional(Encryption().Decrypt(*bytes)) : std::nullopt;
}

void Remove(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    // A file that was not there sets no error, so removing it twice does not raise.
    if (error) throw FileError(Format("Cannot remove {0}: {1}", path.native(), error.message()));
    Log::Info("Delete File {0}", path.native());
}

void RemoveMatching(const fs::path& pattern) {
    const fs::path folder = pattern.parent_path();
    std::error_code error;
    const fs::directory_iterator entries(folder, error);
    if (error) throw FileError(Format("Cannot list {0}: {1}", folder.native(), error.message()));

    // Only "*" and "?" are special.
    const std::string wildcards = ReplaceAll(pattern.filename().native(), "[", "[[]");
    for (const fs::directory_entry& entry : entries) {
        // "save*" takes "save1.appdata", and subfolders are passed over. FNM_NOESCAPE keeps a
        // backslash an ordinary character.
        if (entry.is_regular_file() && fnmatch(wildcards.c_str(), entry.path().filename().c_str(), FNM_NOESCAPE) == 0) {
            Remove(entry.path());
        }
    }
}

}  // namespace

bool HasFile(std::string_view name) {
    std::error_code ignored;
    return fs::is_regular_file(AppDataFilePath(name), ignored);
}

std::optional<std::string> ReadFile(std::string_view name, std::uintmax_t mostBytes) {
    const fs::path path = AppDataFilePath(name);
    try {
        return ReadDecrypted(path, mostBytes);
    } catch (const std::runtime_error& error) {
        // The file is named before the failure, so that the log tells which of the game's files did not read.
        Log::Error("ReadFile failed! {0}: {1}", path.native(), error.what());
        return std::nullopt;
    }
}

void WriteFile(std::string_view name, std::string_view text) {
    WriteFilePath(AppDataFilePath(name), text);
}

void RemoveFile(std::string_view name) {
    // A "?" without a "*" is part of a plain name.
    if (name.find('*') == std::string_view::npos) return Remove(AppDataFilePath(name));
    RemoveMatching(FilePath(name));
}

std::optional<std::string> ReadFilePath(const fs::path& path) {
    try {
        return ReadDecrypted(path);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void WriteFilePath(const fs::path& path, std::string_view text) {
    // Encryption finishes before the file is touched, so its failure leaves the old content.
    ReplaceFile(path, Encryption().Encrypt(text));
}

}  // namespace Quondel::PX::IO::DataFileManager
