/*
 * Checks that file reads refuse what is not a plain file, that a write replaces the old file
 * wholly or not at all, and that leftovers of interrupted writes are cleared without touching
 * anything else. Writes go through temporaries in a writing folder beside the target, and many
 * tests list that folder or its parent to see what stayed. Failures are brought about by size
 * limits, injected faults, a killed child process or something standing in the way. Limits, signal
 * handlers and the umask belong to the whole process, so tests that change them in the test
 * process restore them.
 */
#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <optional>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "base/Files.h"
#include "base/ScopeExit.h"
#include "support/PipeWriter.h"

namespace Quondel {
namespace {

/// The names in the folder, each with a mark for a folder or a link.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Links are asked for first, because is_directory follows a link and would mark one to a
        // folder as a folder.
        const std::string mark = entry.is_symlink() ? "@" : entry.is_directory() ? "/" : "";
        names.push_back(entry.path().filename().string() + mark);
    }
    return names;
}

TEST(Files, TellsAMissingFileFromAnUnreadableOne) {
    const TemporaryFolder folder;
    // Absence is an ordinary answer, an empty optional; a folder exists but cannot be read, so it
    // is an error.
    EXPECT_EQ(ReadFile(folder.Path() / "missing"), std::nullopt);
    EXPECT_THROW(ReadFile(folder.Path()), FileError);
}

TEST(Files, APipeOrADeviceIsRefusedUnread) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path pipe = folder.Path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Shows through Finish whether the read waited on the pipe: opening a pipe for reading
    // normally blocks until a writer comes.
    PipeWriter writer(pipe);
    EXPECT_THROW(ReadFile(pipe), FileError) << "a pipe that nothing writes to";
    EXPECT_FALSE(writer.Finish()) << "the read waited for a writer";
    // Devices that never end, behind the name of a file.
    for (const char* device : {"/dev/zero", "/dev/urandom"}) {
        const fs::path link = folder.Path() / fs::path(device).filename();
        fs::create_symlink(device, link);
        // The reason is checked as well as the failure, since a read that merely ran into a size
        // limit would also throw.
        try {
            ReadFile(link);
            ADD_FAILURE() << device << " was read";
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("not a plain file"));
        }
    }
    // Refusing the pipe must not remove it.
    EXPECT_TRUE(fs::exists(fs::symlink_status(pipe)));
}

TEST(Files, AReadStopsAtItsLimitWhateverSizeTheFileGivesForItself) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "save";
    ReplaceFile(path, std::string(100, 'x'));
    // The limit is inclusive: 100 bytes pass at 100 and fail at 99.
    EXPECT_EQ(ReadFile(path, 100), std::string(100, 'x'));
    EXPECT_THROW(ReadFile(path, 99), FileError);

    // The system's own files say that they hold nothing.
    const std::filesystem::path status = "/proc/self/status";
    // The size given is 0 although there is content, so the limit has to be kept by counting the
    // bytes read, not by asking for the size first.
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
    // Far longer than the new text and of other bytes, so a partly overwritten or truncated file
    // would not compare equal.
    const std::string old(200'000, '\0');
    ReplaceFile(path, old);

    bool raised = false;
    try {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Ignoring the signal makes the write past the limit fail with an error; by default it
        // would end the process. The guard copies the limit before it is lowered and runs before
        // the catch block, so the checks below work under the old settings.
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
    // The file is alone in its folder: neither a temporary nor the writing folder is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
}

TEST(Files, AFaultAtAnyStepFailsTheWriteWithItsReasonAndLeavesTheOldFileAlone) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path path = folder.Path() / "save";
    const fs::path copy = folder.Path() / "save.copy";
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"a write", [&] { ReplaceFile(path, "new"); }},
        {"a copy", [&] { CopyFile(folder.Path() / "source", copy); }},
    };
    // Written before any fault is set up, so the copy fails in its own steps and not for want of a
    // source.
    ReplaceFile(folder.Path() / "source", "copied");
    for (const auto& [what, write] : writes) {
        for (const WriteStep step :
             {WriteStep::Folder, WriteStep::Temporary, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
            for (const int reason : {ENOSPC, EROFS}) {
                SCOPED_TRACE(testing::Message() << what << " at step " << static_cast<int>(step) << ", " << reason);
                // Puts the old content back for each combination, before the fault exists that
                // would stop this write too.
                ReplaceFile(path, "old");
                const FileWriteFault fault(reason, step);
                try {
                    write();
                    ADD_FAILURE() << "the write went through";
                } catch (const FileError& error) {
                    EXPECT_EQ(error.Reason(), reason);
                    // Nothing blocks the path here; the error gives a path in the way just when
                    // something else stands there.
                    EXPECT_TRUE(error.InTheWay().empty());
                    EXPECT_THAT(error.what(), testing::HasSubstr(std::generic_category().message(reason)));
                }
                EXPECT_EQ(ReadFile(path), "old");
                // The copy's target did not exist before, so a failed copy must not leave even an
                // empty file.
                EXPECT_FALSE(fs::exists(copy));
                EXPECT_THAT(NamesIn(folder.Path()), testing::UnorderedElementsAre("save", "source"));
            }
        }
    }
    // A fault takes only the writes of the file that it names, and goes with its end.
    {
        // Limited to save.copy, so the write to save goes through while the copy fails at its
        // rename.
        const FileWriteFault fault(ENOSPC, WriteStep::Rename, "save.copy");
        ReplaceFile(path, "new");
        EXPECT_THROW(CopyFile(folder.Path() / "source", copy), FileError);
    }
    CopyFile(folder.Path() / "source", copy);
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(ReadFile(copy), "copied");
}

TEST(Files, ACopyIsWholeAndTellsTheSameBytesFromOthers) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    std::string big(200'000, 'x');
    // The odd byte lies far into the file, so a copy or comparison that handled only a first part
    // would miss it.
    big[150'000] = 'y';
    ReplaceFile(folder.Path() / "big", big);
    fs::create_symlink(folder.Path() / "big", folder.Path() / "link");
    CopyFile(folder.Path() / "link", folder.Path() / "copy");
    EXPECT_EQ(ReadFile(folder.Path() / "copy"), big);
    // Copying a link gives a plain file with the bytes it points to, not another link.
    EXPECT_EQ(fs::symlink_status(folder.Path() / "copy").type(), fs::file_type::regular);
    EXPECT_TRUE(HoldTheSameBytes(folder.Path() / "big", folder.Path() / "copy"));

    std::string changed = big;
    changed[150'000] = 'z';
    ReplaceFile(folder.Path() / "changed", changed);
    ReplaceFile(folder.Path() / "longer", big + "x");
    // One has the same length but another byte, one has an extra byte at the end and one is
    // absent: a missing file counts as different, not as an error.
    for (const char* other : {"changed", "longer", "missing"})
        EXPECT_FALSE(HoldTheSameBytes(folder.Path() / "big", folder.Path() / other)) << other;

    ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
    PipeWriter writer(folder.Path() / "pipe");
    EXPECT_THROW(CopyFile(folder.Path() / "pipe", folder.Path() / "copied pipe"), FileError);
    // Even compared with itself a pipe is not the same, as its bytes are not read.
    EXPECT_FALSE(HoldTheSameBytes(folder.Path() / "pipe", folder.Path() / "pipe"));
    EXPECT_FALSE(writer.Finish()) << "the copy waited for a writer";
    EXPECT_FALSE(fs::exists(folder.Path() / "copied pipe"));
}

// Uses lstat, so a link would be judged by itself and not by its target, and keeps just the nine
// permission bits.
mode_t RightsOf(const std::filesystem::path& path) {
    struct stat found {};
    EXPECT_EQ(lstat(path.c_str(), &found), 0);
    return found.st_mode & 0777;
}

TEST(Files, OnlyTheUserMayReadAWrittenFile) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "save";
    // With an empty mask the system takes no rights away, so the checks see exactly what the write
    // asked for.
    const mode_t mask = umask(0);
    const ScopeExit restore([mask] { umask(mask); });
    ReplaceFile(path, "first");
    EXPECT_EQ(RightsOf(path), 0600u);
    // Widened by hand: the next write must bring a file with narrow rights and not carry these
    // over.
    chmod(path.c_str(), 0644);
    ReplaceFile(path, "second");
    EXPECT_EQ(RightsOf(path), 0600u);
}

TEST(Files, OnlyTheUserMayEnterTheFoldersThatAWriteMakes) {
    const TemporaryFolder folder;
    const mode_t mask = umask(0);
    const ScopeExit restore([mask] { umask(mask); });
    // This folder is there before the write, so its 0755 must survive, while the three folders
    // made below it get 0700.
    std::filesystem::create_directory(folder.Path() / "there");
    chmod((folder.Path() / "there").c_str(), 0755);
    ReplaceFile(folder.Path() / "there/data/Levels/Fight/list.txt", "{}");
    for (const char* made : {"there/data", "there/data/Levels", "there/data/Levels/Fight"}) {
        EXPECT_EQ(RightsOf(folder.Path() / made), 0700u) << made;
    }
    EXPECT_EQ(RightsOf(folder.Path() / "there"), 0755u) << "a folder that was there keeps its rights";
}

TEST(Files, NothingBesideAFileIsTakenForOneOfItsTemporaries) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path save = folder.Path() / "DbSet.appdata";
    const fs::path preferences = folder.Path() / "preferences.json";
    ReplaceFile(save, "old");
    ReplaceFile(preferences, "{}");

    // A player's copies and notes, files of the very names that the game's temporaries take, and what no write
    // makes: none is written through, holds a write up or goes.
    for (const char* kept : {"DbSet.appdata.tmp-backup", "DbSet.appdata.tmp-Ab12cd", "preferences.json.tmp-mynote"}) {
        std::ofstream(folder.Path() / kept) << "the player's own";
    }
    // A filled folder at the plain .tmp name: a write that used this name would be held up by it.
    fs::create_directories(folder.Path() / "DbSet.appdata.tmp/inside");
    // Points to the save itself, so writing through it or clearing it carelessly would touch the
    // real file.
    fs::create_symlink(save, folder.Path() / "DbSet.appdata.tmp-link01");
    fs::create_directory_symlink(folder.Path(), folder.Path() / "DbSet.appdata.tmp-link02");

    ReplaceFile(save, "new");
    ReplaceFile(preferences, R"({"audio": "1"})");
    ClearInterruptedWrites(folder.Path());
    EXPECT_EQ(ReadFile(save), "new");
    EXPECT_EQ(ReadFile(preferences), R"({"audio": "1"})");
    // The complete listing shows both that nothing was removed and that nothing new was added, the
    // writing folder included.
    EXPECT_THAT(
        NamesIn(folder.Path()),
        testing::UnorderedElementsAre("DbSet.appdata", "DbSet.appdata.tmp-backup", "DbSet.appdata.tmp-Ab12cd",
                                      "DbSet.appdata.tmp/", "DbSet.appdata.tmp-link01@", "DbSet.appdata.tmp-link02@",
                                      "preferences.json", "preferences.json.tmp-mynote"));
    for (const char* kept : {"DbSet.appdata.tmp-backup", "DbSet.appdata.tmp-Ab12cd", "preferences.json.tmp-mynote"}) {
        EXPECT_EQ(ReadFile(folder.Path() / kept), "the player's own") << kept;
    }
    EXPECT_TRUE(fs::exists(folder.Path() / "DbSet.appdata.tmp/inside"));
}

/// Writes the file in a process of its own that is killed once a few bytes are out, as a power cut would stop it.
void WriteCutShort(const std::filesystem::path& path) {
    // The limit and the handler are set in the child alone, so the tests go on with their own
    // settings.
    const pid_t child = fork();
    if (child == 0) {
        // Going past the limit raises SIGXFSZ, and the handler turns it into SIGKILL. That cannot
        // be caught, so no destructor or catch block gets to remove the temporary.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4;
        setrlimit(RLIMIT_FSIZE, &limit);
        ReplaceFile(path, "more than four bytes");
        // Reached only if the write was not stopped. Leaving through _exit skips the exit handlers
        // inherited from the test process, and the missing signal makes the check below fail.
        _exit(0);
    }
    int status = 0;
    // Waits for the child's end, so callers find its leftovers in their final state.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the write went through";
}

// Gives an empty list when the writing folder is absent, so a folder that is gone and one that is
// empty look the same to callers.
std::vector<std::string> LeftIn(const std::filesystem::path& folder) {
    const std::filesystem::path writing = folder / WritingFolderName;
    return std::filesystem::exists(writing) ? NamesIn(writing) : std::vector<std::string>();
}

TEST(Files, WhatAWriteCutShortLeftGoesAtTheNextWriteOfTheFileOrTheNextStart) {
    namespace fs = std::filesystem;
    using testing::ElementsAre;
    using testing::StartsWith;
    const TemporaryFolder folder;
    const fs::path save = folder.Path() / "DbSet.appdata";
    const fs::path preferences = folder.Path() / "preferences.json";
    ReplaceFile(save, "old");
    ReplaceFile(preferences, "{}");
    EXPECT_THAT(LeftIn(folder.Path()), ElementsAre()) << "a write leaves nothing of its own";

    WriteCutShort(save);
    WriteCutShort(preferences);
    // The cut came before the rename, so the old content is still whole and the broken part lies
    // in the writing folder.
    EXPECT_EQ(ReadFile(save), "old");
    EXPECT_EQ(ReadFile(preferences), "{}");
    EXPECT_THAT(LeftIn(folder.Path()),
                testing::UnorderedElementsAre(StartsWith("DbSet.appdata.tmp-"), StartsWith("preferences.json.tmp-")));

    ReplaceFile(save, "new");
    EXPECT_THAT(LeftIn(folder.Path()), ElementsAre(StartsWith("preferences.json.tmp-")))
        << "the file that was not written again keeps its temporary until a start";
    ClearInterruptedWrites(folder.Path());
    // The writing folder itself goes too once its last temporary is cleared.
    EXPECT_THAT(NamesIn(folder.Path()), testing::UnorderedElementsAre("DbSet.appdata", "preferences.json"));
    EXPECT_EQ(ReadFile(preferences), "{}");

    // Below a folder, as the level editor's stages lie, and not through a link.
    const TemporaryFolder outside;
    fs::create_directories(folder.Path() / "Levels/Fight");
    fs::create_directory_symlink(outside.Path(), folder.Path() / "Levels/elsewhere");
    WriteCutShort(folder.Path() / "Levels/Fight/0001.txt");
    // The same leftover in a folder that is reached from the tree only through a link; clearing
    // below the tree must leave it where it is.
    WriteCutShort(outside.Path() / "0002.txt");
    ClearInterruptedWritesBelow(folder.Path());
    // The target was never finished and the writing folder has gone with its temporary, so nothing
    // remains here.
    EXPECT_THAT(NamesIn(folder.Path() / "Levels/Fight"), ElementsAre());
    EXPECT_THAT(LeftIn(outside.Path()), ElementsAre(StartsWith("0002.txt.tmp-")));
}

TEST(Files, OnlyTheGamesOwnTemporaryNamesAreClearedFromItsFolder) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path save = folder.Path() / "save";
    ReplaceFile(save, "old");
    const fs::path writing = folder.Path() / WritingFolderName;
    fs::create_directory(writing);
    // Gives the folder the narrow rights that a write would give it, so that the names are all
    // that is tested.
    fs::permissions(writing, fs::perms::owner_all, fs::perm_options::replace);
    // Two that writes of the file left, and names that no write of it makes: longer or shorter letters, what is no
    // letter, another file's temporary, a folder and a link.
    for (const char* name :
         {"save.tmp-Ab12cd", "save.tmp-zz9900", "save.tmp-Ab12cd7", "save.tmp-Ab12cdEF.json", "save.tmp-Ab12c",
          "save.tmp-Ab12c!", "save.tmp-", "save2.tmp-Ab12cd", "other.tmp-Ab12cd", ".tmp-Ab12cd", "notes.txt"}) {
        std::ofstream(writing / name) << "left";
    }
    // These two names fit the pattern, with six letters or digits after the mark, so it is their
    // kind alone that spares them.
    fs::create_directory(writing / "save.tmp-fold03");
    fs::create_symlink(save, writing / "save.tmp-link01");

    // This write clears two of the names, save.tmp-Ab12cd and save.tmp-zz9900. Seven characters,
    // five, or a "!" do not match, and save2 is another file although its name starts alike.
    ReplaceFile(save, "new");
    EXPECT_THAT(NamesIn(writing),
                testing::UnorderedElementsAre("save.tmp-Ab12cd7", "save.tmp-Ab12cdEF.json", "save.tmp-Ab12c",
                                              "save.tmp-Ab12c!", "save.tmp-", "save2.tmp-Ab12cd", "other.tmp-Ab12cd",
                                              ".tmp-Ab12cd", "notes.txt", "save.tmp-fold03/", "save.tmp-link01@"));
    // At a start, the temporaries of every file go, and only those.
    ClearInterruptedWrites(folder.Path());
    // The start also takes the temporaries of save2 and other, but .tmp-Ab12cd stays, because no
    // file name stands before its mark.
    EXPECT_THAT(NamesIn(writing), testing::UnorderedElementsAre(
                                      "save.tmp-Ab12cd7", "save.tmp-Ab12cdEF.json", "save.tmp-Ab12c", "save.tmp-Ab12c!",
                                      "save.tmp-", ".tmp-Ab12cd", "notes.txt", "save.tmp-fold03/", "save.tmp-link01@"));
    EXPECT_EQ(ReadFile(save), "new");
}

TEST(Files, WhatElseStandsAtTheWritingFoldersNameIsNeverWrittenThroughOrRemovedAndIsNamed) {
    namespace fs = std::filesystem;
    const std::pair<const char*, std::function<void(const fs::path&, const fs::path&)>> standIns[] = {
        {"a link to a folder",
         [](const fs::path& at, const fs::path& other) { fs::create_directory_symlink(other, at); }},
        {"a link to nothing", [](const fs::path& at, const fs::path& other) { fs::create_symlink(other / "x", at); }},
        {"a plain file", [](const fs::path& at, const fs::path&) { std::ofstream(at) << "a file"; }},
        {"a pipe", [](const fs::path& at, const fs::path&) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"another user's folder",
         [](const fs::path& at, const fs::path&) {
             fs::create_directory(at);
             // The rights are set to the owner's alone afterwards, so the owner is the only thing
             // that differs from an acceptable folder.
             ASSERT_EQ(chown(at.c_str(), geteuid() + 1, getegid()), 0);
             fs::permissions(at, fs::perms::owner_all, fs::perm_options::replace);
         }},
    };
    for (const auto& [what, standIn] : standIns) {
        SCOPED_TRACE(what);
        // Only the system's administrator may give a folder to another user.
        if (what == std::string_view("another user's folder") && geteuid() != 0) continue;
        const TemporaryFolder folder;
        const TemporaryFolder other;
        const fs::path save = folder.Path() / "save";
        ReplaceFile(save, "old");
        const fs::path writing = folder.Path() / WritingFolderName;
        // Placed after the first write, which needs a writing folder of its own and has removed it
        // by now.
        standIn(writing, other.Path());
        const auto before = NamesIn(folder.Path());
        try {
            ReplaceFile(save, "new");
            ADD_FAILURE() << "the write went through";
        } catch (const FileError& error) {
            // The error carries the path of the obstacle, so a caller can tell which entry has to
            // be moved.
            EXPECT_EQ(error.InTheWay(), writing);
        }
        // Clearing must be as careful as writing: the listing stays as it was, and nothing appears
        // in or behind the linked folder.
        ClearInterruptedWrites(folder.Path());
        EXPECT_EQ(ReadFile(save), "old");
        EXPECT_EQ(NamesIn(folder.Path()), before);
        EXPECT_TRUE(fs::is_empty(other.Path()));
    }
}

TEST(Files, AWritingFolderOfTheUsersOwnIsNarrowedAndOnAFileSystemWithoutRightsTakenAsItStands) {
    namespace fs = std::filesystem;
    // How a copy, a restore or a disk without rights leaves the folder; a note keeps it from going after the write.
    for (const bool keepsRights : {true, false}) {
        for (const mode_t rights : {0750, 0755, 0777}) {
            SCOPED_TRACE(testing::Message() << (keepsRights ? "keeps rights, " : "keeps none, ") << std::oct << rights);
            const TemporaryFolder folder;
            const fs::path writing = folder.Path() / WritingFolderName;
            fs::create_directory(writing);
            std::ofstream(writing / "note") << "kept";
            chmod(writing.c_str(), rights);
            std::optional<FileSystemWithoutRights> withoutRights;
            if (!keepsRights) withoutRights.emplace();
            ReplaceFile(folder.Path() / "save", "saved");
            EXPECT_EQ(ReadFile(folder.Path() / "save"), "saved");
            // Wider rights are narrowed to 0700 where they can be kept; otherwise the folder stays
            // as it is and the write still succeeds.
            EXPECT_EQ(RightsOf(writing), keepsRights ? 0700u : rights);
            EXPECT_EQ(ReadFile(writing / "note"), "kept");
        }
    }
    // Where the file system keeps no rights, every folder reads as its mount's, whoever that names.
    if (geteuid() != 0) return;
    const TemporaryFolder folder;
    const fs::path writing = folder.Path() / WritingFolderName;
    fs::create_directory(writing);
    // The same foreign owner that stops a write on an ordinary file system is accepted here, since
    // the owner shown says nothing about who made the folder.
    ASSERT_EQ(chown(writing.c_str(), geteuid() + 1, getegid()), 0);
    const FileSystemWithoutRights withoutRights;
    ReplaceFile(folder.Path() / "save", "saved");
    EXPECT_EQ(ReadFile(folder.Path() / "save"), "saved");
}

}  // namespace
}  // namespace Quondel
