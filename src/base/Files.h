#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Quondel {

/// Its message names the file and the system's reason.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, int reason = 0, std::filesystem::path inTheWay = {})
        : std::runtime_error(message), reason_(reason), inTheWay_(std::move(inTheWay)) {}

    /// The system's error number, such as ENOSPC; 0 when the fault is none of the system's.
    int Reason() const { return reason_; }
    /// What stands where a folder of the game's belongs, such as a file, a link or another user's folder, and keeps
    /// the write from going through; empty when nothing does.
    const std::filesystem::path& InTheWay() const { return inTheWay_; }

private:
    int reason_;
    std::filesystem::path inTheWay_;
};

/// Far more than any file that the game reads holds.
inline constexpr std::uintmax_t MaxFileBytes = 64 << 20;

/// All of a file's bytes; none when it does not exist. A pipe, a device or a folder is refused unread, since its
/// reading might never end, and so is a file that holds more than `mostBytes`, whatever size it gives for itself. These
/// and any other failure raise FileError.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uintmax_t mostBytes = MaxFileBytes);

/// Makes the folder, and those above it that are missing, for the user alone to enter whatever the umask says. A folder
/// that is there already keeps its rights. Raises FileError, naming what is in the way where a part is no folder.
void CreateFolders(const std::filesystem::path& folder);

/// The game's own folder beside the files that it writes, where it keeps their temporary files while it writes them.
/// Only the user may enter it, nothing else is put there, and it goes once it holds nothing. A folder of the user's
/// own found at its name with wider rights, as a copy or a restore may leave it, is narrowed to the user's; where the
/// file system keeps no rights (FAT, exFAT, NTFS, many network shares) it is taken as it stands. Anything else at its
/// name, such as a file, a link, a pipe or another user's folder, is never written through or removed: the write
/// fails, naming it.
inline constexpr std::string_view WritingFolderName = ".quondel-writing";

/// Writes a temporary file in the writing folder beside it, syncs it and renames it over the old one, making folders
/// as needed (as CreateFolders does). Only the user may read the new file. The temporary file is made anew under a
/// name of its own (the name with ".tmp-" and six letters or digits added), so nothing that stands at another name, a
/// link or a folder, is written through or in the way, and nothing beside the file is ever taken for one; once the
/// file is replaced, the temporary files of it that interrupted writes left in the writing folder are removed. A
/// failure raises FileError and leaves the old file as it was, as it does when what stands at the writing folder's
/// name is not the game's own.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Removes the temporary files that writes into the folder left when they were cut short, whatever file they were
/// of, and the writing folder once it is empty; what is not the game's own is left as it is. Run where nothing else
/// writes into the folder, as once the data folder is the game's alone.
void ClearInterruptedWrites(const std::filesystem::path& folder);
/// The same for the folder and every folder below it, not through links.
void ClearInterruptedWritesBelow(const std::filesystem::path& folder);

/// Raises FileError when the path leads out of the folder, through a link to a folder or to a file.
void RequireInside(const std::filesystem::path& folder, const std::filesystem::path& path);
/// Writes a copy of the plain file that `file` is or leads to at `copy`, as ReplaceFile writes, so that the file stays
/// as it was and the copy is whole or missing whatever stops it. Raises FileError naming the copy.
void CopyFile(const std::filesystem::path& file, const std::filesystem::path& copy);

/// Whether both are plain files, or lead to them, that hold the same bytes.
bool HoldTheSameBytes(const std::filesystem::path& one, const std::filesystem::path& other);

/// ReplaceFile for a file that must stay inside a folder: nothing is made or written when RequireInside refuses.
void ReplaceFileInside(const std::filesystem::path& folder, const std::filesystem::path& path, std::string_view bytes);

/// The steps of every write, in their order.
enum class WriteStep {
    /// Opening the writing folder, or making it and the folders above.
    Folder,
    /// Making the temporary file.
    Temporary,
    /// Writing the bytes into it.
    Write,
    /// Telling the disk to keep them.
    Sync,
    /// Putting the temporary file in the place of the file.
    Rename,
};

/// Makes writes fail for as long as it lives, with a system error number such as ENOSPC (a full disk) or EROFS (a
/// read-only folder), at one of their steps the way a real disk would: by default as the bytes are written, and only
/// writes of files named `file` when one is given. It stands in for faults that a test cannot cause otherwise; only
/// one may live at a time.
class FileWriteFault {
public:
    explicit FileWriteFault(int reason, WriteStep step = WriteStep::Write, std::string file = {});
    /// Kills the process at that step instead, as a power cut or a kill would stop it there. For a process of its own.
    static FileWriteFault Stop(WriteStep step, std::string file = {});
    FileWriteFault(const FileWriteFault&) = delete;
    ~FileWriteFault();

private:
    FileWriteFault(int reason, WriteStep step, std::string file, bool stops);
};

/// Answers for the file system, for as long as it lives, that it keeps no rights, as FAT does: a folder reads as
/// whatever the file system gives every folder, and narrowing it changes nothing. Only one may live at a time.
class FileSystemWithoutRights {
public:
    FileSystemWithoutRights();
    FileSystemWithoutRights(const FileSystemWithoutRights&) = delete;
    ~FileSystemWithoutRights();
};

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
