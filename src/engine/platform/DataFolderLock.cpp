/*
 * Makes the data folder, holds an exclusive flock on it through an open descriptor, and clears out
 * interrupted writes.
 */
#include "engine/platform/DataFolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/Files.h"

namespace Quondel {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    // Keeps the reason why making the folder failed, which says more than the error of the open
    // that follows.
    int reason = 0;
    try {
        CreateFolders(folder);
    } catch (const FileError& error) {
        reason = error.Reason();
    }
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        throw FileError("The data folder " + folder.string() +
                        " cannot be used: " + std::strerror(reason ? reason : errno));
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws, so the descriptor is closed here.
        close(descriptor_);
        throw FileError("The data folder " + folder.string() + " is in use: the game is already running");
    }
    // No other game writes here now, so no temporary file there belongs to a write under way.
    ClearInterruptedWrites(folder);
}

DataFolderLock::~DataFolderLock() {
    close(descriptor_);
}

}  // namespace Quondel
