#include "base/Files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Format.h"
#include "base/ScopeExit.h"

namespace Quondel {
namespace {

namespace fs = std::filesystem;

/// The error number that FileWriteFault makes every write fail with; 0 when none.
int writeFault = 0;

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, int reason = errno) {
    throw FileError(Format("Cannot {0} {1}: {2}", verb, path.native(), std::generic_category().message(reason)),
                    reason);
}

bool WriteAll(int file, std::string_view bytes) {
    if (writeFault != 0) {
        errno = writeFault;
        return false;
    }
    while (!bytes.empty()) {
        const ssize_t count = write(file, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(count);
    }
    return true;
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

/// Opens a new file of its own beside the path, for the user alone, and answers its name. The name is new, and made
/// exclusively, so whatever stands at another name, a link or a folder, is never written through or in the way.
int CreateTemporary(const fs::path& path, std::string& temporary) {
    temporary = path.native() + std::string(TemporaryInfix) + std::string(TemporaryLetters, 'X');
    // The letters come from the system, which opens the file with O_CREAT | O_EXCL and only the user's rights.
    return mkostemp(temporary.data(), O_CLOEXEC);
}

bool IsTemporaryOf(std::string_view file, std::string_view name) {
    if (!name.starts_with(file)) return false;
    name.remove_prefix(file.size());
    if (!name.starts_with(TemporaryInfix)) return false;
    name.remove_prefix(TemporaryInfix.size());
    return name.size() == TemporaryLetters &&
           std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

/// Removes what interrupted writes of that file left: plain files of the game's own temporary names, and nothing else.
void RemoveLeftTemporaries(const fs::path& folder, const fs::path& path) {
    const std::string file = path.filename().native();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!IsTemporaryOf(file, entry.path().filename().native())) continue;
        struct stat found {};
        if (lstat(entry.path().c_str(), &found) == 0 && S_ISREG(found.st_mode)) unlink(entry.path().c_str());
    }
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
            if (!S_ISDIR(found.st_mode)) Fail("create", folder, ENOTDIR);
            continue;
        }
        if (mkdir(made.c_str(), S_IRWXU) != 0 && errno != EEXIST) Fail("create", folder);
    }
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    try {
        CreateFolders(folder);
    } catch (const FileError& error) {
        Fail("write", path, error.Reason());
    }

    std::string temporary;
    const int file = CreateTemporary(path, temporary);
    if (file < 0) Fail("write", path);
    const ScopeExit closeFile([file] { close(file); });

    if (!WriteAll(file, bytes) || fsync(file) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        unlink(temporary.c_str());
        Fail("write", path, reason);
    }
    SyncFolder(folder);
    RemoveLeftTemporaries(folder, path);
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

FileWriteFault::FileWriteFault(int reason) {
    if (writeFault != 0) throw std::logic_error("A write fault is already in place");
    writeFault = reason;
}

FileWriteFault::~FileWriteFault() {
    writeFault = 0;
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
