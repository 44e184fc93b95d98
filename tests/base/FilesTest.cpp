#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>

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

}  // namespace
}  // namespace Quondel
