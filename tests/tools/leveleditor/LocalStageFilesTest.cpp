/*
 * Exercises how stage files in the local folder are first copied, read, saved, deleted and listed,
 * with real files on disk. Each test plants or removes files below Local, calls LocalStageFiles or
 * the Files functions, and compares the bytes left behind and the messages gathered in log_. The
 * flag that ends a read call picks the side: true reads the local file, false the shipped one.
 */
#include <cerrno>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "tools/leveleditor/StageFixture.h"
#include "tools/leveleditor/stages/LocalStageFiles.h"

namespace Quondel {
namespace {

using enum FightPlayMode;
using testing::ElementsAre;
using testing::HasSubstr;
namespace Files = FightStageConfigIOExtention;

class LocalStages : public StageFixture {};

// Callers give the path without an extension, since Find is handed the list of extensions to look
// for.
std::string Shipped(std::string_view path) {
    return Require(Resources::Find(path, TextResource::Extensions)).Read();
}

TEST_F(LocalStages, TheFirstStartCopiesTheShippedStagesAndListButNeverAStageThatIsThere) {
    // Planted before the copy with an HPModify of 9, which lets the read further down tell this
    // file from the shipped one.
    WriteLocal("Levels/Fight/ShootingBoss/Chapter/001/0002.txt", R"({"Stage": 2, "HPModify": 9})");
    const auto copied = LocalStageFiles::CopyShippedStagesWhenNoLocalList();
    EXPECT_TRUE(copied.IsCopied);
    EXPECT_TRUE(copied.Errors.empty());

    const auto shipped = Files::ReadChapterConfigsFile(false);
    int stages = 0;
    for (const FightPlayMode mode : EnumValues<FightPlayMode>()) {
        for (const auto& chapter : shipped->Chapters(mode)) stages += chapter->MaxStageCount;
    }
    // One less than the sum of the shipped chapters, because boss stage 2 of chapter 1 was there
    // already and does not count as copied.
    EXPECT_EQ(copied.CopiedStages, stages - 1);
    EXPECT_EQ(ReadFile(Local("Levels/Fight/ChapterConfg.txt")), Shipped("Levels/Fight/ChapterConfg"));
    EXPECT_EQ(ReadFile(Local("Levels/Fight/Shooting/Chapter/002/0007.txt")),
              Shipped("Levels/Fight/Shooting/Chapter/002/0007"));
    EXPECT_EQ(Files::ReadStageConfigFile(FightBoss, 1, 2, true)->HPModify, 9);

    // Once there is a list, the tool's start leaves the files alone.
    std::filesystem::remove(Local("Levels/Fight/Shooting/Chapter/002/0007.txt"));
    EXPECT_FALSE(LocalStageFiles::CopyShippedStagesWhenNoLocalList().IsCopied);
    // The list alone decides whether to copy: a single stage that has gone missing does not bring
    // it back.
    EXPECT_FALSE(Files::IsExistsStageConfigFile(FightNormal, 2, 7, true));
}

TEST_F(LocalStages, ACopyThatFailsLeavesNoListSoThatTheNextStartTriesAgain) {
    {
        // The fault lasts as long as this object, so the inner block ends it before the second
        // start below.
        const FileWriteFault full(ENOSPC);
        const auto copied = LocalStageFiles::CopyShippedStagesWhenNoLocalList();
        // IsCopied says that a copy was attempted, not that it worked: here it is true with 0
        // stages copied, and the reasons are in Errors.
        EXPECT_TRUE(copied.IsCopied);
        EXPECT_EQ(copied.CopiedStages, 0);
        EXPECT_THAT(copied.Errors, testing::Contains(HasSubstr("No space left on device")));
        log_.TakeErrors();
    }
    // If a list had been left after the failed stages, the next call would take the copy as done
    // and the stages would stay absent.
    EXPECT_FALSE(Files::ReadChapterConfigsFile(true));
    EXPECT_TRUE(LocalStageFiles::CopyShippedStagesWhenNoLocalList().IsCopied);
    EXPECT_TRUE(Files::ReadChapterConfigsFile(true));
}

TEST_F(LocalStages, AnUnreadableListOrStageIsSetAsideAndNeverOverwritten) {
    // Both texts are JSON that breaks off: the list lacks its last two closing brackets, the stage
    // has no value after its key.
    WriteLocal("Levels/Fight/ChapterConfg.txt", R"({"NormalChapters": [{"Number": 1})");
    WriteLocal("Levels/Fight/Defence/Chapter/002/0003.txt", "{\"Stage\": ");
    EXPECT_FALSE(Files::ReadChapterConfigsFile(true));
    EXPECT_FALSE(Files::ReadStageConfigFile(FightDefence, 2, 3, true));
    EXPECT_EQ(log_.TakeErrors().size(), 2u);
    // The read itself moves the file aside, with one warning for each file in the order of the
    // reads.
    EXPECT_THAT(log_.TakeWarnings(),
                ElementsAre(HasSubstr("ChapterConfg.txt.unreadable"), HasSubstr("0003.txt.unreadable")));

    // What the editor then saves goes beside what it could not read.
    ASSERT_TRUE(Files::WriteChapterConfigsFile(FightCommonChapterConfigDirector()));
    ASSERT_TRUE(Files::WriteLocalStageConfigFile(FightDefence, 2, FightCommonStageConfig{.StageNumber = 3}));
    EXPECT_EQ(ReadFile(Local("Levels/Fight/ChapterConfg.txt.unreadable")), R"({"NormalChapters": [{"Number": 1})");
    EXPECT_EQ(ReadFile(Local("Levels/Fight/Defence/Chapter/002/0003.txt.unreadable")), "{\"Stage\": ");
    EXPECT_TRUE(Files::ReadChapterConfigsFile(true));

    // A second unreadable list keeps the first one aside.
    WriteLocal("Levels/Fight/ChapterConfg.txt", "[");
    // The name ending in .unreadable is taken by now, so this list gets .unreadable2.
    EXPECT_FALSE(Files::ReadChapterConfigsFile(true));
    log_.TakeErrors();
    log_.TakeWarnings();
    EXPECT_EQ(ReadFile(Local("Levels/Fight/ChapterConfg.txt.unreadable2")), "[");
    EXPECT_EQ(ReadFile(Local("Levels/Fight/ChapterConfg.txt.unreadable")), R"({"NormalChapters": [{"Number": 1})");
    // A missing file is nothing to set aside.
    EXPECT_FALSE(Files::ReadStageConfigFile(FightDefence, 2, 4, true));
    EXPECT_TRUE(log_.TakeWarnings().empty());
}

TEST_F(LocalStages, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    // The 2 has to survive; the saves that fail below carry a 5.
    ASSERT_TRUE(Files::WriteLocalStageConfigFile(FightNormal, 1, {.StageNumber = 4, .HPModify = 2}));
    for (const int reason : {ENOSPC, EROFS}) {
        const FileWriteFault fault(reason);
        const Files::WriteResult written =
            Files::WriteLocalStageConfigFile(FightNormal, 1, {.StageNumber = 4, .HPModify = 5});
        EXPECT_FALSE(written);
        EXPECT_THAT(written.Error, HasSubstr(std::generic_category().message(reason)));
        EXPECT_THAT(written.Error, HasSubstr("Shooting/Chapter/001/0004.txt"));
        EXPECT_FALSE(Files::WriteChapterConfigsFile({}));
        // One error comes from the stage and one from the list. Taking them in each round lets the
        // next reason count from zero.
        EXPECT_EQ(log_.TakeErrors().size(), 2u);
    }
    EXPECT_EQ(Files::ReadStageConfigFile(FightNormal, 1, 4, true)->HPModify, 2);
    for (const auto& entry : std::filesystem::directory_iterator(Local("Levels/Fight/Shooting/Chapter/001"))) {
        EXPECT_THAT(entry.path().filename().string(), testing::Not(HasSubstr(".tmp"))) << "a temporary file was left";
    }
}

TEST_F(LocalStages, ASaveThatALinkWouldLeadOutOfTheDeveloperFolderIsRefused) {
    namespace fs = std::filesystem;
    const TemporaryFolder outside;
    fs::create_directories(Local("Levels/Fight/Shooting/Chapter"));
    // Two ways out are laid: here the chapter folder is a link, while in the defence chapter the
    // stage file itself is one, and its target does not exist.
    fs::create_directory_symlink(outside.Path(), Local("Levels/Fight/Shooting/Chapter/009"));
    fs::create_directories(Local("Levels/Fight/Defence/Chapter/001"));
    fs::create_symlink(outside.Path() / "0002.txt", Local("Levels/Fight/Defence/Chapter/001/0002.txt"));

    for (const auto& [mode, chapter, stage] : {std::tuple(FightNormal, 9, 1), std::tuple(FightDefence, 1, 2)}) {
        const Files::WriteResult written = Files::WriteLocalStageConfigFile(mode, chapter, {.StageNumber = stage});
        EXPECT_FALSE(written);
        EXPECT_THAT(written.Error, HasSubstr("outside"));
    }
    // Nor is a file out there deleted through the link.
    ReplaceFile(outside.Path() / "0004.txt", "{}");
    // The file can be reached through the link, so the refusal is not due to a missing file.
    EXPECT_FALSE(Files::DeleteLocalStageConfigFile(FightNormal, 9, 4));
    EXPECT_TRUE(fs::exists(outside.Path() / "0004.txt"));
    fs::remove(outside.Path() / "0004.txt");
    // Two refused saves and one refused deletion.
    EXPECT_EQ(log_.TakeErrors().size(), 3u);
    EXPECT_TRUE(fs::is_empty(outside.Path()));
    // A link that stays inside is followed as before.
    fs::create_directory_symlink(Local("Levels/Fight/Shooting/Chapter/009"),
                                 Local("Levels/Fight/Shooting/Chapter/003"));
    // This removes the link and not the folder it leads to. With a real folder made in its place,
    // chapter 003 leads to 009 inside the local folder, where the save then lands.
    fs::remove(Local("Levels/Fight/Shooting/Chapter/009"));
    fs::create_directories(Local("Levels/Fight/Shooting/Chapter/009"));
    EXPECT_TRUE(Files::WriteLocalStageConfigFile(FightNormal, 3, {.StageNumber = 1}));
    EXPECT_TRUE(fs::exists(Local("Levels/Fight/Shooting/Chapter/009/0001.txt")));
}

TEST_F(LocalStages, AChaptersStagesAreListedByTheNumbersOfTheirFilesInNameOrder) {
    EXPECT_TRUE(Files::ListLocalStageNumbers(FightStoryMode, 1).empty());
    // Just 0003.txt and 0001.txt count: notes.txt has no number and the last two do not end in
    // .txt. They are written out of order to show that the result is sorted.
    for (const char* name : {"0003.txt", "notes.txt", "0001.txt", "0002.txt.unreadable", "0012.txt.tmp"}) {
        WriteLocal(std::string("Levels/Fight/StoryMode/Chapter/001/") + name, "{}");
    }
    std::filesystem::create_directories(Local("Levels/Fight/StoryMode/Chapter/001/0009"));
    EXPECT_THAT(Files::ListLocalStageNumbers(FightStoryMode, 1), ElementsAre(1, 3));
    // NumValues is no mode with a folder of its own, and gives an empty list.
    EXPECT_TRUE(Files::ListLocalStageNumbers(NumValues, 1).empty());
}

}  // namespace
}  // namespace Quondel
