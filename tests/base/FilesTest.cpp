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

TEST(Files, AWriteNeverGoesThroughWhatStandsWhereTheTemporaryFileGoes) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path path = folder.Path() / "save";
    const fs::path temporary = folder.Path() / "save.tmp";
    const fs::path other = folder.Path() / "other";
    ReplaceFile(other, "someone else's");

    // A link, to a file, to nothing or to a folder, is taken away unfollowed, and so is what an interrupted write
    // left, even when it is another name of a file.
    const std::pair<const char*, std::function<void()>> plants[] = {
        {"a link to a file", [&] { fs::create_symlink(other, temporary); }},
        {"a link to nothing", [&] { fs::create_symlink(folder.Path() / "missing", temporary); }},
        {"a link to a folder", [&] { fs::create_directory_symlink(folder.Path(), temporary); }},
        {"another name of a file", [&] { fs::create_hard_link(other, temporary); }},
        {"an empty folder", [&] { fs::create_directory(temporary); }},
    };
    for (const auto& [name, plant] : plants) {
        SCOPED_TRACE(name);
        ReplaceFile(path, "old");
        plant();
        ReplaceFile(path, "new");
        EXPECT_EQ(ReadFile(path), "new");
        EXPECT_EQ(ReadFile(other), "someone else's");
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
        EXPECT_FALSE(fs::exists(folder.Path() / "missing"));
    }

    // What cannot be taken away is named with the system's reason, and the old file stays.
    fs::create_directories(temporary / "inside");
    try {
        ReplaceFile(path, "newer");
        ADD_FAILURE() << "the write went through";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Reason(), ENOTEMPTY);
        EXPECT_THAT(error.what(), testing::HasSubstr(std::generic_category().message(ENOTEMPTY)));
    }
    EXPECT_EQ(ReadFile(path), "new");
}

}  // namespace
}  // namespace Quondel
