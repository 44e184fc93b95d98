/*
 * Drives the stage and chapter file functions against a test data folder and checks the files on
 * disk, the values read back and the logged errors. A stage is addressed by mode, chapter and
 * number, and the last argument picks the local copy (true) or the shipped content (false). Broken
 * input is planted with ReplaceFile or AddContent, after which a read must come back empty.
 * TakeErrors hands over the lines logged so far, so it is called after each expected failure to
 * keep the next check exact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/stages/FightStageConfigIOExtention.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Quondel::FightStageConfigIOExtention {
namespace {

using enum FightPlayMode;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// log_ is built before engine_ and destroyed after it, so it also covers what the engine does
// while starting and stopping.
class StageFiles : public testing::Test {
protected:
    static std::filesystem::path Local(const std::string& name) {
        return Platform::Current().DataFolder() / "Levels/Fight" / name;
    }

    LogCapture log_;
    TestEngine engine_;
};

// Chapter 2, stage 7 becomes Chapter/002/0007.txt: the chapter is padded to three digits and the
// stage to four. Chapter 1000 is longer than the padding and is written in full.
TEST_F(StageFiles, EachModeWritesCopiesAndDeletesInItsOwnFolder) {
    const std::pair<FightPlayMode, std::string> folders[] = {{FightNormal, "Shooting"},
                                                             {FightChallenge, "ShootingSelectPlay"},
                                                             {FightBoss, "ShootingBoss"},
                                                             {FightStoryMode, "StoryMode"},
                                                             {FightDefence, "Defence"}};
    const FightCommonStageConfig stage{.StageNumber = 7, .HPModify = 3};
    for (const auto& [mode, folder] : folders) {
        SCOPED_TRACE(folder);
        EXPECT_FALSE(ReadStageConfigFile(mode, 2, 7, true));
        ASSERT_TRUE(WriteLocalStageConfigFile(mode, 2, stage));
        // The copy takes its number from the argument: the stage carries 7, is filed as 9 and
        // reads back as 9, with its other values kept.
        ASSERT_TRUE(WriteCopyLocalStageConfigFile(mode, 1000, 9, stage));
        EXPECT_TRUE(exists(Local(folder + "/Chapter/002/0007.txt")));
        EXPECT_TRUE(exists(Local(folder + "/Chapter/1000/0009.txt")));

        const auto copy = ReadStageConfigFile(mode, 1000, 9, true);
        EXPECT_EQ(copy->StageNumber, 9);
        EXPECT_EQ(copy->HPModify, 3);

        EXPECT_TRUE(DeleteLocalStageConfigFile(mode, 2, 7));
        EXPECT_FALSE(IsExistsStageConfigFile(mode, 2, 7, true));
        // Deleting a file that is already gone reports false.
        EXPECT_FALSE(DeleteLocalStageConfigFile(mode, 2, 7));
    }
    EXPECT_FALSE(WriteLocalStageConfigFile(NumValues, 2, stage));
}

TEST_F(StageFiles, ShippedStagesAndLocalCopiesAreSeparate) {
    engine_.AddContent("Levels/Fight/Shooting/Chapter/077/0003.json",
                       R"({"SubStages": [{"Monsters": [{"Type": "Boss"}]}]})");
    EXPECT_TRUE(IsExistsStageConfigFile(FightNormal, 77, 3, false));
    // The text holds no boss flag; it follows from a monster of type Boss inside a sub-stage.
    EXPECT_TRUE(ReadStageConfigFile(FightNormal, 77, 3, false)->IsBossStage);
    EXPECT_FALSE(IsExistsStageConfigFile(FightNormal, 77, 3, true));
    EXPECT_FALSE(ReadStageConfigFile(FightNormal, 77, 4, false));
}

TEST_F(StageFiles, ABrokenStageIsAnErrorThatNamesIt) {
    // The three texts fail at different points: unfinished syntax, a name that Type does not
    // accept, and a null in a monster list. Each must give one log line.
    for (const char* text : {"{", R"({"Type": "Nap"})", R"({"SubStages": [{"Monsters": [null]}]})"}) {
        ReplaceFile(Local("Shooting/Chapter/001/0001.txt"), text);
        EXPECT_FALSE(ReadStageConfigFile(FightNormal, 1, 1, true)) << text;
        EXPECT_THAT(log_.TakeErrors(),
                    ElementsAre(AllOf(HasSubstr("Shooting/Chapter/001/0001"), EndsWith(" inner= []"))));
    }
}

TEST_F(StageFiles, AStageOrAChapterListFarLargerThanAnyIsRefusedUnread) {
    std::string million = R"({"SubStages": [)";
    for (int i = 0; i < 1'000'000; ++i) million += "{},";
    // The last comma becomes the closing bracket, so the text stays well formed and only its size,
    // about three million bytes, can be the reason for refusal.
    million.back() = ']';
    million += '}';
    ASSERT_GT(million.size(), MaxDocumentBytes);

    ReplaceFile(Local("Shooting/Chapter/001/0001.txt"), million);
    EXPECT_FALSE(ReadStageConfigFile(FightNormal, 1, 1, true));
    EXPECT_THAT(log_.TakeErrors(), ElementsAre(AllOf(HasSubstr("Shooting/Chapter/001/0001"), HasSubstr("bytes"))));
    // The refused local text stays on disk under its name with .unreadable added.
    EXPECT_TRUE(exists(Local("Shooting/Chapter/001/0001.txt.unreadable")));

    ReplaceFile(Local("ChapterConfg.txt"), million);
    EXPECT_FALSE(ReadChapterConfigsFile(true));
    EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("bytes")));

    engine_.AddContent("Levels/Fight/Shooting/Chapter/077/0003.json", million);
    EXPECT_FALSE(ReadStageConfigFile(FightNormal, 77, 3, false));
    EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("bytes")));
}

TEST_F(StageFiles, AFailedWriteIsReportedAndLeavesTheOldFile) {
    FightCommonStageConfig stage{.StageNumber = 1, .HPModify = 3};
    ASSERT_TRUE(WriteLocalStageConfigFile(FightBoss, 1, stage));
    // The number 40 is forced into the enum so that writing fails. The file from the first write
    // must still be readable afterwards.
    stage.Level = static_cast<FightLevel>(40);
    EXPECT_FALSE(WriteLocalStageConfigFile(FightBoss, 1, stage));
    EXPECT_EQ(ReadStageConfigFile(FightBoss, 1, 1, true)->HPModify, 3);

    // A plain file takes the place of the mode's folder, so no chapter folder can be made beneath
    // it.
    ReplaceFile(Local("Defence"), "a file where the folder should be");
    EXPECT_FALSE(WriteLocalStageConfigFile(FightDefence, 1, {}));
    EXPECT_EQ(log_.TakeErrors().size(), 2u);
}

TEST_F(StageFiles, TheChapterListHoldsEachNumberOnceAMode) {
    EXPECT_FALSE(ReadChapterConfigsFile(true));

    FightCommonChapterConfigDirector chapters;
    const auto chapter = std::make_shared<FightChapterConfig>(FightChapterConfig{2, 1, "Patch", 20});
    EXPECT_EQ(chapters.AppendChapter(FightChallenge, chapter), chapter);
    // A number may occur once in a mode, so the second append returns nothing, as does one for a
    // value that is no mode.
    EXPECT_FALSE(chapters.AppendChapter(FightChallenge, chapter));
    EXPECT_FALSE(chapters.AppendChapter(NumValues, chapter));
    ASSERT_TRUE(WriteChapterConfigsFile(chapters));
    // Modes without chapters are written as null and numbers as quoted text; reading turns "20"
    // back into 20.
    EXPECT_EQ(ReadFile(Local("ChapterConfg.txt")),
              R"({"NormalChapters":null, "SelectPlayChapters":[ {"Ver":"2", "Number":"1", "Name":"Patch", )"
              R"("MaxStage":"20"} ], "BossChapters":null, "StoryChapters":null, "FightDefence":null})");
    EXPECT_EQ(ReadChapterConfigsFile(true)->FindChapter(FightChallenge, 1)->MaxStageCount, 20);
    EXPECT_FALSE(ReadChapterConfigsFile(true)->FindChapter(FightNormal, 1));

    // The same rule holds on reading: one repeated number refuses the whole list, and the error
    // names mode and number.
    ReplaceFile(Local("ChapterConfg.txt"), R"({"BossChapters": [{"Number": 1}, {"Number": 1}]})");
    EXPECT_FALSE(ReadChapterConfigsFile(true));
    EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("FightBoss chapter 1")));

    ReplaceFile(Local("ChapterConfg.txt"), R"({"BossChapters": [{"Number": 1})");
    EXPECT_FALSE(ReadChapterConfigsFile(true));
    EXPECT_THAT(log_.TakeErrors(),
                ElementsAre(AllOf(HasSubstr("msg=[Levels/Fight/ChapterConfg.txt: "), EndsWith(" inner= []"))));
}

}  // namespace
}  // namespace Quondel::FightStageConfigIOExtention
