#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quondel {

/// Its message names the file and the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// All of a file's bytes; none when it does not exist. Any other failure raises FileError.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes a temporary file, syncs it and renames it over the old one, making folders as needed. A failure raises
/// FileError and leaves the old file as it was.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// A new empty folder that is removed, with all that is in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace Quondel
