#pragma once

#include <filesystem>

namespace Quondel {

/// Makes a folder and keeps other processes out of it, since two games would overwrite each other's saves. Once it is
/// the game's alone, the temporary files that writes there left when they were cut short are removed.
class DataFolderLock {
public:
    /// Raises FileError when the folder cannot be made or is in use.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int descriptor_;
};

}  // namespace Quondel
