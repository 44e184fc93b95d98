#include <cerrno>
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "base/Files.h"
#include "base/ScopeExit.h"

namespace Quondel {
namespace {

TEST(Files, TellsAMissingFileFromAnUnreadableOne) {
    const TemporaryFolder folder;
    EXPECT_EQ(ReadFile(folder.Path() / "missing"), std::nullopt);
    EXPECT_THROW(ReadFile(folder.Path()), FileError);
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

TEST(Files, AWriteNeverGoesThroughWhatStandsWhereTheTemporaryFileGoes) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "save";
    const std::filesystem::path temporary = folder.Path() / "save.tmp";
    const std::filesystem::path other = folder.Path() / "other";
    ReplaceFile(path, "old");
    ReplaceFile(other, "someone else's");

    // A link, to a file or to nothing, is refused and left where it is.
    for (const std::filesystem::path& target : {other, folder.Path() / "missing"}) {
        std::filesystem::create_symlink(target, temporary);
        EXPECT_THROW(ReplaceFile(path, "new"), FileError);
        EXPECT_TRUE(std::filesystem::is_symlink(temporary));
        EXPECT_EQ(ReadFile(path), "old");
        EXPECT_EQ(ReadFile(other), "someone else's");
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing"));
        std::filesystem::remove(temporary);
    }

    // What an interrupted write left is replaced, even when it is another name of a file.
    std::filesystem::create_hard_link(other, temporary);
    ReplaceFile(path, "new");
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(ReadFile(other), "someone else's");
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

}  // namespace
}  // namespace Quondel
