#include <cerrno>
#include <csignal>
#include <functional>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "base/Files.h"
#include "base/ScopeExit.h"
#include "support/PipeWriter.h"

namespace Quondel {
namespace {

TEST(Files, TellsAMissingFileFromAnUnreadableOne) {
    const TemporaryFolder folder;
    EXPECT_EQ(ReadFile(folder.Path() / "missing"), std::nullopt);
    EXPECT_THROW(ReadFile(folder.Path()), FileError);
}

TEST(Files, APipeOrADeviceIsRefusedUnread) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path pipe = folder.Path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    PipeWriter writer(pipe);
    EXPECT_THROW(ReadFile(pipe), FileError) << "a pipe that nothing writes to";
    EXPECT_FALSE(writer.Finish()) << "the read waited for a writer";
    // Devices that never end, behind the name of a file.
    for (const char* device : {"/dev/zero", "/dev/urandom"}) {
        const fs::path link = folder.Path() / fs::path(device).filename();
        fs::create_symlink(device, link);
        try {
            ReadFile(link);
            ADD_FAILURE() << device << " was read";
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("not a plain file"));
        }
    }
    EXPECT_TRUE(fs::exists(fs::symlink_status(pipe)));
}

TEST(Files, AReadStopsAtItsLimitWhateverSizeTheFileGivesForItself) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "save";
    ReplaceFile(path, std::string(100, 'x'));
    EXPECT_EQ(ReadFile(path, 100), std::string(100, 'x'));
    EXPECT_THROW(ReadFile(path, 99), FileError);

    // The system's own files say that they hold nothing.
    const std::filesystem::path status = "/proc/self/status";
    ASSERT_EQ(std::filesystem::file_size(status), 0u);
    EXPECT_THAT(ReadFile(status).value(), testing::HasSubstr("Name:"));
    try {
        ReadFile(status, 100);
        ADD_FAILURE() << "more than the limit was read";
    } catch (const FileError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("more than 100 bytes"));
    }
}

TEST(Files, AWriteThatRunsOutOfRoomLeavesTheOldFile) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "new/save";
    const std::string old(200'000, '\0');
    ReplaceFile(path, old);

    bool raised = false;
    try {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const ScopeExit restore([limit, handler = std::signal(SIGXFSZ, SIG_IGN)] {
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, handler);
        });
        limit.rlim_cur = 4;
        setrlimit(RLIMIT_FSIZE, &limit);
        ReplaceFile(path, "more than four bytes");
    } catch (const FileError&) {
        raised = true;
    }

    EXPECT_TRUE(raised);
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
}

TEST(Files, AFaultMakesEveryWriteFailLikeAFullDiskUntilItGoes) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "save";
    ReplaceFile(path, "old");
    for (const int reason : {ENOSPC, EROFS}) {
        const FileWriteFault fault(reason);
        try {
            ReplaceFile(path, "new");
            ADD_FAILURE() << "the write went through";
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(std::generic_category().message(reason)));
        }
        EXPECT_EQ(ReadFile(path), "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
    ReplaceFile(path, "new");
    EXPECT_EQ(ReadFile(path), "new");
}

mode_t RightsOf(const std::filesystem::path& path) {
    struct stat found {};
    EXPECT_EQ(lstat(path.c_str(), &found), 0);
    return found.st_mode & 0777;
}

TEST(Files, OnlyTheUserMayReadAWrittenFile) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "save";
    const mode_t mask = umask(0);
    const ScopeExit restore([mask] { umask(mask); });
    ReplaceFile(path, "first");
    EXPECT_EQ(RightsOf(path), 0600u);
    chmod(path.c_str(), 0644);
    ReplaceFile(path, "second");
    EXPECT_EQ(RightsOf(path), 0600u);
}

TEST(Files, OnlyTheUserMayEnterTheFoldersThatAWriteMakes) {
    const TemporaryFolder folder;
    const mode_t mask = umask(0);
    const ScopeExit restore([mask] { umask(mask); });
    std::filesystem::create_directory(folder.Path() / "there");
    chmod((folder.Path() / "there").c_str(), 0755);
    ReplaceFile(folder.Path() / "there/data/Levels/Fight/list.txt", "{}");
    for (const char* made : {"there/data", "there/data/Levels", "there/data/Levels/Fight"}) {
        EXPECT_EQ(RightsOf(folder.Path() / made), 0700u) << made;
    }
    EXPECT_EQ(RightsOf(folder.Path() / "there"), 0755u) << "a folder that was there keeps its rights";
}

/// The names in the folder, each with a mark for a folder or a link.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string mark = entry.is_symlink() ? "@" : entry.is_directory() ? "/" : "";
        names.push_back(entry.path().filename().string() + mark);
    }
    return names;
}

TEST(Files, AWriteMakesItsOwnTemporaryFileAndClearsOnlyWhatEarlierWritesLeft) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path path = folder.Path() / "save";
    const fs::path other = folder.Path() / "other";
    ReplaceFile(other, "someone else's");
    ReplaceFile(path, "old");

    // Nothing that stands beside the file is written through or holds the write up, not even a full folder at the
    // name that the temporary file once had. Of the names that the write itself makes, only plain files are its own.
    fs::create_directories(folder.Path() / "save.tmp/inside");
    fs::create_symlink(other, folder.Path() / "save.tmp-link01");
    fs::create_directory_symlink(folder.Path(), folder.Path() / "save.tmp-link02");
    fs::create_directory(folder.Path() / "save.tmp-fold03");
    for (const char* left : {"save.tmp-Ab12cd", "save.tmp-zz9900", "save.tmp-short", "other.tmp-Ab12cd"}) {
        ReplaceFile(folder.Path() / left, "left by a write that was cut short");
    }

    ReplaceFile(path, "new");
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(ReadFile(other), "someone else's");
    EXPECT_THAT(NamesIn(folder.Path()),
                testing::UnorderedElementsAre("other", "other.tmp-Ab12cd", "save", "save.tmp/", "save.tmp-fold03/",
                                              "save.tmp-link01@", "save.tmp-link02@", "save.tmp-short"));
    EXPECT_TRUE(fs::exists(folder.Path() / "save.tmp/inside"));
}

}  // namespace
}  // namespace Quondel
