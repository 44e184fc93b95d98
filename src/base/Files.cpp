#include "base/Files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include "base/Format.h"
#include "base/ScopeExit.h"

namespace Quondel {
namespace {

namespace fs = std::filesystem;

/// What a FileWriteFault makes of the writes that it takes.
struct WriteFault {
    int reason = 0;
    bool stops = false;
    WriteStep step = WriteStep::Write;
    /// The name of the files whose writes it takes; empty for every file.
    std::string file;
};
std::optional<WriteFault> writeFault;

/// A FileSystemWithoutRights is in place.
bool isWithoutRights = false;

/// Whether a test's fault takes this step of the write of the file of that name: it then fails with errno set, or the
/// process is killed there.
bool IsFaulted(WriteStep step, std::string_view file) {
    if (!writeFault || writeFault->step != step || (!writeFault->file.empty() && writeFault->file != file))
        return false;
    if (writeFault->stops) kill(getpid(), SIGKILL);
    errno = writeFault->reason;
    return true;
}

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, int reason = errno) {
    throw FileError(Format("Cannot {0} {1}: {2}", verb, path.native(), std::generic_category().message(reason)),
                    reason);
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(count);
    }
    return true;
}

/// Reads until the block is full or the file ends, and answers how much it read; negative, with errno set, when it
/// cannot.
ssize_t ReadFull(int file, char* block, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t count = read(file, block + filled, size - filled);
        if (count < 0 && errno != EINTR) return -1;
        if (count == 0) break;
        if (count > 0) filled += count;
    }
    return static_cast<ssize_t>(filled);
}

/// Copies what is left to read of one file into the other.
bool CopyAll(int from, int to) {
    char block[1 << 16];
    while (const ssize_t count = read(from, block, sizeof block)) {
        if (count < 0 && errno != EINTR) return false;
        if (count > 0 && !WriteAll(to, std::string_view(block, count))) return false;
    }
    return true;
}

/// Opens a plain file, or the one that a link leads to, for reading; a pipe would hold the opening up until something
/// wrote to it, and for a plain file the flag changes nothing. A negative answer, with errno set, when it cannot.
int OpenPlainFile(const fs::path& path, struct stat& found) {
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return file;
    if (fstat(file, &found) == 0 && S_ISREG(found.st_mode)) return file;
    close(file);
    errno = EINVAL;
    return -1;
}

/// Whether the file system keeps each file's owner and rights. Those that keep none give every folder the owner and
/// rights of their mount, and take a change of rights without keeping it.
bool KeepsRights(int folder) {
    if (isWithoutRights) return false;
    struct statfs found {};
    if (fstatfs(folder, &found) != 0) return true;
    switch (static_cast<std::uint32_t>(found.f_type)) {
        case 0x4d44:      // FAT
        case 0x2011bab0:  // exFAT
        case 0x5346544e:  // NTFS
        case 0x7366746e:  // NTFS, the newer driver
        case 0x65735546:  // a file system in user space, as NTFS on most desktops is
        case 0x517b:      // network shares
        case 0xff534d42:
        case 0xfe534d42:
        case 0x01021997:  // a share of the host's disks inside a virtual machine
            return false;
        default: return true;
    }
}

/// Makes a rename outlast a power cut. The file is whole either way, so a failure here is not reported.
void SyncFolder(const fs::path& folder) {
    const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return;
    fsync(file);
    close(file);
}

/// The names of the game's own temporary files: the file's name, this, and six letters or digits.
constexpr std::string_view TemporaryInfix = ".tmp-";
constexpr std::size_t TemporaryLetters = 6;

bool IsTemporaryOf(std::string_view file, std::string_view name) {
    if (!name.starts_with(file)) return false;
    name.remove_prefix(file.size());
    if (!name.starts_with(TemporaryInfix)) return false;
    name.remove_prefix(TemporaryInfix.size());
    return name.size() == TemporaryLetters &&
           std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

/// A temporary name of any file.
bool IsTemporary(std::string_view name) {
    const std::size_t infix = name.rfind(TemporaryInfix);
    return infix != std::string_view::npos && infix > 0 && IsTemporaryOf(name.substr(0, infix), name);
}

std::string RandomLetters() {
    constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
    std::string letters(TemporaryLetters, ' ');
    for (char& letter : letters) letter = Letters[pick(source)];
    return letters;
}

/// The game's own folder beside the files that it writes, where their temporary files are made, so that whatever
/// stands beside a file is never taken for one of them. Nothing else is put there, and no one else may enter it; it is
/// opened once and used through that, so a link or a folder put at its name later is never written through. It goes
/// when it holds nothing more.
class WritingFolder {
public:
    /// None when there is no such folder and `make` is false. Raises FileError, with the system's reason, when it
    /// cannot be made, opened or narrowed, or naming what stands at its name when that is not the game's to use.
    static std::optional<WritingFolder> Open(const fs::path& folder, bool make) {
        const fs::path path = folder / WritingFolderName;
        if (make && mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) Fail("create", path);
        const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0 && errno == ENOENT && !make) return std::nullopt;
        // A file, a pipe or a link: with these flags, all are no folder.
        if (descriptor < 0 && errno == ENOTDIR) throw InTheWay(path, "it is no folder");
        if (descriptor < 0) Fail("open", path);
        WritingFolder writing(path, descriptor);
        writing.isOwn_ = false;
        struct stat found {};
        if (fstat(descriptor, &found) != 0) Fail("open", path);
        if ((found.st_uid != geteuid() || (found.st_mode & (S_IRWXG | S_IRWXO)) != 0) && KeepsRights(descriptor)) {
            if (found.st_uid != geteuid()) throw InTheWay(path, "it is another user's folder");
            if (fchmod(descriptor, S_IRWXU) != 0) Fail("narrow the rights of", path);
        }
        writing.isOwn_ = true;
        return writing;
    }

    WritingFolder(WritingFolder&& other) noexcept
        : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)), isOwn_(other.isOwn_) {}
    WritingFolder& operator=(WritingFolder&&) = delete;

    ~WritingFolder() {
        if (descriptor_ < 0) return;
        close(descriptor_);
        if (isOwn_) rmdir(path_.c_str());
    }

    /// Opens a new file, for the user alone, at a temporary name of the file that nothing has, and answers the name.
    /// A negative answer, with errno set, when none can be made.
    int CreateTemporary(std::string_view file, std::string& name) const {
        for (int attempt = 0; attempt < 100; ++attempt) {
            name = std::string(file) + std::string(TemporaryInfix) + RandomLetters();
            const int opened =
                openat(descriptor_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
            if (opened >= 0 || errno != EEXIST) return opened;
        }
        return -1;
    }

    /// Puts the temporary file in place of the file. A negative answer, with errno set, when it cannot.
    int Rename(const std::string& name, const fs::path& file) const {
        return renameat(descriptor_, name.c_str(), AT_FDCWD, file.c_str());
    }

    void Remove(const std::string& name) const { unlinkat(descriptor_, name.c_str(), 0); }

    /// Removes the plain files whose names it takes.
    void RemoveTemporaries(const std::function<bool(std::string_view)>& isLeftOver) const {
        const int listed = dup(descriptor_);
        DIR* entries = listed < 0 ? nullptr : fdopendir(listed);
        if (!entries) {
            if (listed >= 0) close(listed);
            return;
        }
        const ScopeExit closeEntries([entries] { closedir(entries); });
        std::vector<std::string> names;
        while (const dirent* entry = readdir(entries)) {
            if (isLeftOver(entry->d_name)) names.emplace_back(entry->d_name);
        }
        for (const std::string& name : names) {
            struct stat found {};
            if (fstatat(descriptor_, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(found.st_mode))
                Remove(name);
        }
    }

private:
    WritingFolder(fs::path path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}

    static FileError InTheWay(const fs::path& path, std::string_view why) {
        return FileError(Format("{0} is not the game's own folder: {1}", path.native(), why), 0, path);
    }

    fs::path path_;
    int descriptor_;
    bool isOwn_ = true;
};

/// The writing folder of the folder that the file is written into, made with the folders that are missing. Raises
/// FileError naming the file.
WritingFolder WritingFolderFor(const fs::path& folder, const fs::path& file) {
    try {
        CreateFolders(folder);
        return *WritingFolder::Open(folder, true);
    } catch (const FileError& error) {
        throw FileError(Format("Cannot write {0}: {1}", file.native(), error.what()), error.Reason(), error.InTheWay());
    }
}

/// Writes a file through a temporary one of its own in the writing folder beside it, syncs that and renames it over
/// the file. `fill` writes the bytes, and answers false, with errno set, when it cannot. Raises FileError naming the
/// file, with the old file left as it was.
void WriteThroughTemporary(const fs::path& path, const std::function<bool(int)>& fill) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::string file = path.filename().native();
    if (IsFaulted(WriteStep::Folder, file)) Fail("write", path);
    const WritingFolder writing = WritingFolderFor(folder, path);

    std::string temporary;
    const int opened = IsFaulted(WriteStep::Temporary, file) ? -1 : writing.CreateTemporary(file, temporary);
    if (opened < 0) Fail("write", path);
    const ScopeExit closeFile([opened] { close(opened); });
    const auto takes = [&](WriteStep step, const std::function<bool()>& take) {
        return !IsFaulted(step, file) && take();
    };
    if (!takes(WriteStep::Write, [&] { return fill(opened); }) ||
        !takes(WriteStep::Sync, [&] { return fsync(opened) == 0; }) ||
        !takes(WriteStep::Rename, [&] { return writing.Rename(temporary, path) == 0; })) {
        const int reason = errno;
        writing.Remove(temporary);
        Fail("write", path, reason);
    }
    SyncFolder(folder);
    // What earlier writes of the file left when they were cut short.
    writing.RemoveTemporaries([&](std::string_view name) { return IsTemporaryOf(file, name); });
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path, std::uintmax_t mostBytes) {
    // A pipe would hold the opening up until something wrote to it; for a plain file the flag changes nothing.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (file < 0) Fail("read", path);
    const ScopeExit closeFile([file] { close(file); });
    struct stat found {};
    if (fstat(file, &found) != 0) Fail("read", path);
    if (!S_ISREG(found.st_mode)) throw FileError(Format("Cannot read {0}: it is not a plain file", path.native()));

    // The size that the file gives is only a hint: some never say, and one may grow while it is read.
    std::string bytes;
    bytes.reserve(std::min<std::uintmax_t>(found.st_size, mostBytes));
    char block[1 << 16];
    while (const ssize_t count = read(file, block, sizeof block)) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count < 0) continue;
        if (bytes.size() + count > mostBytes) {
            throw FileError(Format("Cannot read {0}: it holds more than {1} bytes", path.native(), mostBytes));
        }
        bytes.append(block, count);
    }
    return bytes;
}

void CreateFolders(const fs::path& folder) {
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (part.empty()) continue;
        struct stat found {};
        if (stat(made.c_str(), &found) == 0) {
            if (!S_ISDIR(found.st_mode)) {
                throw FileError(Format("Cannot create {0}: {1} is no folder", folder.native(), made.native()), ENOTDIR,
                                made);
            }
            continue;
        }
        if (mkdir(made.c_str(), S_IRWXU) != 0 && errno != EEXIST) Fail("create", folder);
    }
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
    WriteThroughTemporary(path, [bytes](int file) { return WriteAll(file, bytes); });
}

void CopyFile(const fs::path& file, const fs::path& copy) {
    struct stat found {};
    const int from = OpenPlainFile(file, found);
    if (from < 0) Fail("copy", file);
    const ScopeExit closeFile([from] { close(from); });
    WriteThroughTemporary(copy, [from](int to) { return CopyAll(from, to); });
}

bool HoldTheSameBytes(const fs::path& one, const fs::path& other) {
    struct stat foundOne {
    }, foundOther{};
    const int first = OpenPlainFile(one, foundOne);
    const ScopeExit closeFirst([first] {
        if (first >= 0) close(first);
    });
    const int second = OpenPlainFile(other, foundOther);
    const ScopeExit closeSecond([second] {
        if (second >= 0) close(second);
    });
    if (first < 0 || second < 0 || foundOne.st_size != foundOther.st_size) return false;
    char blockOne[1 << 15], blockOther[1 << 15];
    for (;;) {
        const ssize_t count = ReadFull(first, blockOne, sizeof blockOne);
        if (count < 0 || ReadFull(second, blockOther, sizeof blockOther) != count) return false;
        if (count == 0) return true;
        if (std::memcmp(blockOne, blockOther, count) != 0) return false;
    }
}

void ClearInterruptedWrites(const fs::path& folder) {
    try {
        const std::optional<WritingFolder> writing = WritingFolder::Open(folder, false);
        if (writing) writing->RemoveTemporaries(IsTemporary);
    } catch (const FileError&) {
        // What is not the game's own is left as it is, and the next write there says why it cannot be used.
    }
}

void ClearInterruptedWritesBelow(const fs::path& folder) {
    ClearInterruptedWrites(folder);
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code unknown;
        if (!entry->is_directory(unknown) || entry->is_symlink(unknown)) continue;
        if (entry->path().filename() == WritingFolderName) {
            entry.disable_recursion_pending();
            continue;
        }
        ClearInterruptedWrites(entry->path());
    }
}

void RequireInside(const fs::path& folder, const fs::path& path) {
    // The part of the path that exists is resolved, links and all; the rest has none yet.
    std::error_code error;
    const fs::path root = fs::weakly_canonical(folder, error);
    if (error) Fail("write", path, error.value());
    // A link to nothing is no part that exists, yet it leads somewhere.
    const fs::path resolved = fs::is_symlink(path, error) ? path.parent_path() / fs::read_symlink(path, error) : path;
    const fs::path target = fs::weakly_canonical(resolved, error);
    if (error) Fail("write", path, error.value());
    const auto [inRoot, inTarget] = std::ranges::mismatch(root, target);
    if (inRoot != root.end() || inTarget == target.end()) {
        throw FileError(
            Format("Cannot write {0}: it leads to {1}, outside {2}", path.native(), target.native(), root.native()));
    }
}

void ReplaceFileInside(const fs::path& folder, const fs::path& path, std::string_view bytes) {
    RequireInside(folder, path);
    ReplaceFile(path, bytes);
}

FileWriteFault::FileWriteFault(int reason, WriteStep step, std::string file)
    : FileWriteFault(reason, step, std::move(file), false) {}

FileWriteFault::FileWriteFault(int reason, WriteStep step, std::string file, bool stops) {
    if (writeFault) throw std::logic_error("A write fault is already in place");
    writeFault = WriteFault{.reason = reason, .stops = stops, .step = step, .file = std::move(file)};
}

FileWriteFault FileWriteFault::Stop(WriteStep step, std::string file) {
    return FileWriteFault(0, step, std::move(file), true);
}

FileWriteFault::~FileWriteFault() {
    writeFault.reset();
}

FileSystemWithoutRights::FileSystemWithoutRights() {
    if (std::exchange(isWithoutRights, true))
        throw std::logic_error("A file system without rights is already in place");
}

FileSystemWithoutRights::~FileSystemWithoutRights() {
    isWithoutRights = false;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "quondel-XXXXXX";
    if (!mkdtemp(name.data())) Fail("create", name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace Quondel
