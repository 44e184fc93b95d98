/*
 * Exercises the way back, from edited local stages and their chapter list to the .json files of a
 * content folder. The fixture makes the local copies and a content folder that match, a test
 * changes the local side, and Ship checks it and writes what differs. The copy is all or nothing:
 * a single problem goes to Refused, Written stays empty and the content keeps its bytes. Several
 * tests also compare the local files before and after, since shipping must not move or change
 * them.
 */
#include <map>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "config/stages/FightStageConfigIOExtention.h"
#include "support/PipeWriter.h"
#include "tools/leveleditor/StageFixture.h"
#include "tools/leveleditor/stages/LocalStageFiles.h"
#include "tools/leveleditor/stages/ShipLocalStages.h"

namespace Quondel {
namespace {

using enum FightPlayMode;
using testing::ElementsAre;
using testing::HasSubstr;
namespace Files = FightStageConfigIOExtention;
namespace fs = std::filesystem;

/// The local copies made at the tool's first start, and a copy of the shipped stages to ship them into.
class ShipStages : public StageFixture {
protected:
    // The local files come from the shipped resources, and the folder that holds the shipped list
    // is then copied whole, so both sides start out with the same stages. Ship writes into this
    // copy and leaves the real resources alone.
    ShipStages() {
        LocalStageFiles::CopyShippedStagesWhenNoLocalList();
        const ResourceFile& list = Require(Resources::Find(Files::ChapterListResourcePath, TextResource::Extensions));
        fs::create_directories(content_.Path() / "Levels");
        fs::copy(list.OnDisk.parent_path(), content_.Path() / "Levels/Fight", fs::copy_options::recursive);
    }

    LocalStageFiles::ShipResult Ship() const {
        return LocalStageFiles::ShipLocalStages(content_.Path(), FightStageValidation::MonsterAnimNames());
    }

    // Here the path includes its extension and is looked up in the content copy. A file that
    // cannot be read gives an empty string.
    std::string Shipped(std::string_view path) const { return ReadFile(content_.Path() / path).value_or(""); }

    TemporaryFolder content_;
};

TEST_F(ShipStages, UnchangedStagesLeaveTheContentAsItIs) {
    const std::string before = Shipped("Levels/Fight/Shooting/Chapter/001/0002.json");
    const auto result = Ship();
    EXPECT_TRUE(result.IsShipped());
    // Written names the files that changed, not those that were checked, so an untouched set of
    // stages gives an empty list.
    EXPECT_TRUE(result.Written.empty());
    EXPECT_TRUE(result.Unlisted.empty());
    EXPECT_EQ(Shipped("Levels/Fight/Shooting/Chapter/001/0002.json"), before);
}

TEST_F(ShipStages, AnEditedStageAndANewChapterGoBackAndReadAsTheGameReadsThem) {
    auto stage = Files::ReadStageConfigFile(FightBoss, 1, 2, true);
    stage->HPModify = 2.5f;
    ASSERT_TRUE(Files::WriteLocalStageConfigFile(FightBoss, 1, *stage));
    auto chapters = Files::ReadChapterConfigsFile(true);
    // The new chapter is number 40 with the name New; both are looked up again after shipping.
    chapters->AppendChapter(FightBoss, std::make_shared<FightChapterConfig>(FightChapterConfig{2, 40, "New", 1}));
    ASSERT_TRUE(Files::WriteChapterConfigsFile(*chapters));
    // The stage was read as number 2 and is saved as number 1 of chapter 40. The file must hold
    // the new number, as the read of chapter 40 below confirms.
    ASSERT_TRUE(Files::WriteCopyLocalStageConfigFile(FightBoss, 40, 1, *stage));
    // A stage that the list no longer names stays, and is reported.
    ReplaceFile(content_.Path() / "Levels/Fight/ShootingBoss/Chapter/009/0001.json", "{}");

    const auto result = Ship();
    // Refused may be empty after a copy that worked, where at(0) would throw. The message is
    // evaluated just when the assertion fails.
    ASSERT_TRUE(result.IsShipped()) << result.Refused.at(0);
    // The chapter list comes after the stages it names.
    EXPECT_THAT(result.Written,
                ElementsAre("Levels/Fight/ShootingBoss/Chapter/001/0002.json",
                            "Levels/Fight/ShootingBoss/Chapter/040/0001.json", "Levels/Fight/ChapterConfg.json"));
    EXPECT_THAT(result.Unlisted, ElementsAre("Levels/Fight/ShootingBoss/Chapter/009/0001.json"));

    const fs::path folder = content_.Path();
    // Points the resources at the content copy, so that the reads with false below see what Ship
    // has just written.
    Resources::Index({&folder, 1});
    Resources::ReleaseUnused();
    EXPECT_EQ(Files::ReadStageConfigFile(FightBoss, 1, 2, false)->HPModify, 2.5f);
    EXPECT_EQ(Files::ReadStageConfigFile(FightBoss, 40, 1, false)->StageNumber, 1);
    const auto chapter = Files::ReadChapterConfigsFile(false)->FindChapter(FightBoss, 40);
    ASSERT_TRUE(chapter);
    EXPECT_EQ(chapter->Name, "New");
    // Numbers go out as text and the first two keys share a line, so this pins the layout as well
    // as the values.
    EXPECT_THAT(Shipped("Levels/Fight/ShootingBoss/Chapter/001/0002.json"),
                testing::StartsWith("{\n  \"Ver\": \"2\", \"Stage\": \"2\","));
    EXPECT_TRUE(Ship().Written.empty()) << "a second copy finds nothing to do";
}

TEST_F(ShipStages, OneStageThatFailsTheCheckOrIsMissingStopsTheWholeCopy) {
    auto stage = Files::ReadStageConfigFile(FightNormal, 2, 3, true);
    // No monster may have 0 MaxHp, so this stage fails the check although its file can be read.
    stage->SubStages.at(0)->Monsters.at(0)->MaxHp = 0;
    ASSERT_TRUE(Files::WriteLocalStageConfigFile(FightNormal, 2, *stage));
    auto other = Files::ReadStageConfigFile(FightNormal, 1, 1, true);
    // A good edit, there to show that it is held back by the faults in other stages.
    other->HPModify = 7;
    ASSERT_TRUE(Files::WriteLocalStageConfigFile(FightNormal, 1, *other));
    // The chapter list still names this stage, which makes its absence an error.
    ASSERT_TRUE(Files::DeleteLocalStageConfigFile(FightDefence, 1, 2));
    ASSERT_TRUE(Files::WriteCopyLocalStageConfigFile(FightChallenge, 1, 5, *other));  // stage 5's file holds 1
    // The copy was written as stage 5, so after the move the name says 4 and the content says 5.
    // The next write puts stage 5 back, which leaves stage 4 as the one problem of this chapter.
    std::filesystem::rename(Local(Files::LocalStagePath(FightChallenge, 1, 5)),
                            Local(Files::LocalStagePath(FightChallenge, 1, 4)));
    ASSERT_TRUE(Files::WriteCopyLocalStageConfigFile(FightChallenge, 1, 5, *other));
    const std::string before = Shipped("Levels/Fight/Shooting/Chapter/001/0001.json");

    const auto result = Ship();
    EXPECT_FALSE(result.IsShipped());
    // Problems are gathered from all modes instead of stopping at the first. FightChallenge keeps
    // its files below ShootingSelectPlay.
    EXPECT_THAT(result.Refused,
                ElementsAre(HasSubstr("Shooting/Chapter/002/0003.txt: 서브스테이지1에 몬스터["),
                            "Levels/Fight/ShootingSelectPlay/Chapter/001/0004.txt: The file of stage 4 holds stage 5",
                            "Levels/Fight/Defence/Chapter/001/0002.txt: 스테이지 파일이 없거나 읽을 수 없습니다."));
    EXPECT_TRUE(result.Written.empty());
    EXPECT_EQ(Shipped("Levels/Fight/Shooting/Chapter/001/0001.json"), before);
}

TEST_F(ShipStages, WithoutAListThatCanBeShippedNothingIsCopied) {
    // The stages themselves are still there, but without the list nothing says which of them
    // belong to the game.
    fs::remove(Local(Files::LocalChapterListPath));
    const auto result = Ship();
    EXPECT_THAT(result.Refused, ElementsAre(HasSubstr("no readable local chapter list")));
}

// The lists of all modes but the normal one, without the outer braces, so that a test can put
// other keys before or after them.
constexpr std::string_view OtherModes = R"("SelectPlayChapters": [{"Number": 1, "MaxStage": 5}],
    "BossChapters": [{"Number": 1, "MaxStage": 3}], "StoryChapters": [{"Number": 1, "MaxStage": 3}],
    "FightDefence": [{"Number": 1, "MaxStage": 2}])";

/// A list of a chapter for each mode, with one mode's list replaced.
std::string ListWith(std::string_view key, std::string_view value) {
    // The key must be one of those in the text. The part replaced runs from the first [ after the
    // key to the next ], brackets included, which works because these lists hold no inner
    // brackets. So "[]" turns the normal chapters into "NormalChapters": [], and a value without
    // brackets can stand where a list belongs.
    std::string list = R"({"NormalChapters": [{"Number": 1, "MaxStage": 20}], )" + std::string(OtherModes) + "}";
    const std::size_t at = list.find(std::string("\"") + std::string(key) + "\"");
    const std::size_t start = list.find('[', at);
    return list.replace(start, list.find(']', start) + 1 - start, value);
}

TEST_F(ShipStages, AListThatTheGameWouldMisreadStopsTheCopyAndIsNamed) {
    const std::string before = Shipped("Levels/Fight/ChapterConfg.json");
    struct Case {
        std::string List;
        std::string Refused;
    };
    // The upper limits are the largest numbers that fit the three digits of a chapter folder and
    // the four of a stage file. The odd values sit at the edges of number types: 2147483648 is one
    // more than a 32-bit int holds, and 1e999 is too large for a double. Entries are counted from
    // 0, so StoryChapters[1] is the second, and a value is quoted in the message just when it was
    // text in the list.
    const Case cases[] = {
        {"{" + std::string(OtherModes) + "}", "NormalChapters: is missing"},
        {ListWith("BossChapters", R"({"Number": 1})"), "BossChapters: is not a list"},
        {ListWith("BossChapters", "[7]"), "BossChapters[0]: is not a chapter"},
        {ListWith("StoryChapters", R"([{"Number": 1, "MaxStage": 3}, {"Number": 2, "MaxStage": -5}])"),
         "StoryChapters[1]: the stage count -5 is not a whole number from 1 to 9999"},
        {ListWith("StoryChapters", R"([{"Number": 1, "MaxStage": ""}])"),
         R"(StoryChapters[0]: the stage count "" is not a whole number from 1 to 9999)"},
        {ListWith("StoryChapters", R"([{"Number": 1, "MaxStage": "1e999"}])"),
         R"(StoryChapters[0]: the stage count "1e999" is not a whole number from 1 to 9999)"},
        {ListWith("StoryChapters", R"([{"Number": 1, "MaxStage": 10000}])"),
         "StoryChapters[0]: the stage count 10000 is not a whole number from 1 to 9999"},
        {ListWith("StoryChapters", R"([{"Number": 1}])"),
         "StoryChapters[0]: the stage count missing is not a whole number from 1 to 9999"},
        {ListWith("FightDefence", R"([{"Number": -1, "MaxStage": 1}])"),
         "FightDefence[0]: the chapter number -1 is not a whole number from 1 to 999"},
        {ListWith("FightDefence", R"([{"Number": 0, "MaxStage": 1}])"),
         "FightDefence[0]: the chapter number 0 is not a whole number from 1 to 999"},
        {ListWith("FightDefence", R"([{"Number": 2147483648, "MaxStage": 1}])"),
         "FightDefence[0]: the chapter number 2147483648 is not a whole number from 1 to 999"},
        {ListWith("FightDefence", R"([{"Number": "-2147483648", "MaxStage": 1}])"),
         R"(FightDefence[0]: the chapter number "-2147483648" is not a whole number from 1 to 999)"},
        {"[]", "The chapter list is not a record of lists"},
        // What the editor would not write back as it was read.
        {ListWith("BossChapters", R"([{"Number": 1, "MaxStage": 3, "Nmae": "Boss"}])"),
         R"(The key "BossChapters[0]/Nmae", which holds "Boss", is not one that the editor writes)"},
        {R"({"Colour": "red", )" + ListWith("NormalChapters", "[{\"Number\": 1, \"MaxStage\": 20}]").substr(1),
         R"(The key "Colour", which holds "red", is not one that the editor writes)"},
    };
    for (const Case& bad : cases) {
        WriteLocal(Files::LocalChapterListPath, bad.List);
        const auto result = Ship();
        // Exactly one problem is expected: a list that is refused is not followed by complaints
        // about the stages it names.
        EXPECT_THAT(result.Refused, ElementsAre(std::string(Files::LocalChapterListPath) + ": " + bad.Refused))
            << bad.List;
        EXPECT_TRUE(result.Written.empty());
    }
    EXPECT_EQ(Shipped("Levels/Fight/ChapterConfg.json"), before);

    // Numbers written as text, as the game reads them too, and the last ones that fit.
    WriteLocal(Files::LocalChapterListPath, ListWith("StoryChapters", R"([{"Number": "999", "MaxStage": "9999"}])"));
    // Checks the text of the list alone. Ship would also look for the 9999 stages of chapter 999,
    // which do not exist here.
    EXPECT_THAT(LocalStageFiles::ChapterListProblems(ReadFile(Local(Files::LocalChapterListPath)).value()),
                ElementsAre());
}

/// Every file below the data folder's stages, with what it holds.
std::map<std::string, std::string> LocalStagesAsTheyAre() {
    // The paths are the sorted keys, so two snapshots compare equal whatever order the folders are
    // walked in. A file that was renamed shows up as a difference too.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(Platform::Current().DataFolder() / "Levels")) {
        if (entry.is_regular_file()) files[entry.path().generic_string()] = ReadFile(entry.path()).value_or("");
        // A pipe is noted without being opened, since reading it would wait for a writer.
        if (entry.is_fifo()) files[entry.path().generic_string()] = "a pipe";
    }
    return files;
}

// An empty list, a key given twice and a chapter given twice could each drop chapters without a
// parse error. In the last case the number 1 and the text "1" count as the same chapter, and [2]
// names the third entry.
TEST_F(ShipStages, AListThatWouldLoseChaptersIsRefusedAndNoLocalFileIsTouched) {
    const std::string before = Shipped("Levels/Fight/ChapterConfg.json");
    const std::pair<std::string, std::string> cases[] = {
        {ListWith("NormalChapters", "[]"), "NormalChapters: is empty"},
        // The game takes the last of a key written twice, and the first list would be lost.
        {R"({"NormalChapters": [{"Number": 1, "MaxStage": 20}], )" + std::string(OtherModes) +
             R"(, "NormalChapters": []})",
         R"(The key "NormalChapters" comes twice)"},
        {ListWith("NormalChapters", R"([{"Number": 1, "MaxStage": 20}, {"Number": 2, "MaxStage": 5},
                                        {"Number": "1", "MaxStage": 3}])"),
         "NormalChapters[2]: chapter 1 is listed twice"},
    };
    for (const auto& [list, refused] : cases) {
        WriteLocal(Files::LocalChapterListPath, list);
        // Taken after the bad list is written, so the comparison below demands that this list
        // stays under its own name and is not set aside.
        const auto local = LocalStagesAsTheyAre();
        const auto result = Ship();
        EXPECT_THAT(result.Refused, ElementsAre(std::string(Files::LocalChapterListPath) + ": " + refused)) << list;
        EXPECT_TRUE(result.Written.empty());
        EXPECT_EQ(LocalStagesAsTheyAre(), local) << list;
    }
    EXPECT_EQ(Shipped("Levels/Fight/ChapterConfg.json"), before);
}

TEST_F(ShipStages, AStageThatCannotBeReadIsRefusedAndLeftWhereItIs) {
    // Broken JSON, which the editor's own read would move to a name ending in .unreadable. Ship
    // has to leave it in place.
    WriteLocal(Files::LocalStagePath(FightBoss, 1, 2), "{");
    const fs::path pipe = Local(Files::LocalStagePath(FightDefence, 1, 1));
    // mkfifo fails when the name is taken, so the copied stage has to go first.
    fs::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto local = LocalStagesAsTheyAre();
    // Opening a pipe for reading normally blocks until someone opens it for writing. The writer
    // stands by to show whether Ship waited for one.
    PipeWriter writer(pipe);
    const auto result = Ship();
    EXPECT_FALSE(writer.Finish()) << "the copy waited for a writer";
    // The log gives the cause for each file, while Refused below has the same general text for
    // both.
    EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("ShootingBoss/Chapter/001/0002.txt"),
                                               HasSubstr("Defence/Chapter/001/0001.txt: it is not a plain file")));
    EXPECT_THAT(result.Refused,
                ElementsAre("Levels/Fight/ShootingBoss/Chapter/001/0002.txt: 스테이지 파일이 없거나 읽을 수 없습니다.",
                            "Levels/Fight/Defence/Chapter/001/0001.txt: 스테이지 파일이 없거나 읽을 수 없습니다."));
    EXPECT_EQ(LocalStagesAsTheyAre(), local);
}

TEST_F(ShipStages, AStageFarLargerThanAnyStageNeedsIsRefusedUnread) {
    const fs::path file = Local(Files::LocalStagePath(FightNormal, 1, 2));
    std::string stage = ReadFile(file).value();
    // The spaces go in before the last closing brace, so the stage stays valid JSON with the same
    // values and its size is the one thing to refuse. It ends up over the limit by exactly its
    // former length.
    stage.insert(stage.rfind('}'), std::string(LocalStageFiles::MaxStageFileBytes, ' '));
    ReplaceFile(file, stage);
    const auto result = Ship();
    EXPECT_THAT(result.Refused,
                ElementsAre(Format("Levels/Fight/Shooting/Chapter/001/0002.txt: {0} bytes, more than a stage can need "
                                   "({1})",
                                   stage.size(), LocalStageFiles::MaxStageFileBytes)));
    EXPECT_TRUE(result.Written.empty());
}

TEST_F(ShipStages, AStageThatGivesAKeyTwiceIsRefusedAndNothingIsCopied) {
    auto edited = Files::ReadStageConfigFile(FightNormal, 1, 1, true);
    // This edit is valid and would ship on its own; the comparison with before shows that it did
    // not.
    edited->HPModify = 7;
    ASSERT_TRUE(Files::WriteLocalStageConfigFile(FightNormal, 1, *edited));
    // The game takes the last of a key written twice, at the top of a stage or inside one of its monsters.
    const auto giveTwice = [](const std::string& path, std::string_view key, std::string_view first) {
        std::string text = ReadFile(Local(path)).value();
        const std::size_t at = text.find(Format("\"{0}\"", key));
        ASSERT_NE(at, std::string::npos) << path;
        text.insert(at, Format("\"{0}\": {1}, ", key, first));
        WriteLocal(path, text);
    };
    giveTwice(Files::LocalStagePath(FightNormal, 1, 2), "Limite", "30");
    // The first MaxHp in the text belongs to a monster, so this covers a key that is nested and
    // not at the top.
    giveTwice(Files::LocalStagePath(FightBoss, 1, 2), "MaxHp", "1");
    const std::string before = Shipped("Levels/Fight/Shooting/Chapter/001/0001.json");
    const auto local = LocalStagesAsTheyAre();

    const auto result = Ship();
    EXPECT_THAT(result.Refused, testing::UnorderedElementsAre(
                                    R"(Levels/Fight/Shooting/Chapter/001/0002.txt: The key "Limite" comes twice)",
                                    R"(Levels/Fight/ShootingBoss/Chapter/001/0002.txt: The key "MaxHp" comes twice)"));
    EXPECT_TRUE(result.Written.empty());
    EXPECT_EQ(Shipped("Levels/Fight/Shooting/Chapter/001/0001.json"), before);
    EXPECT_EQ(LocalStagesAsTheyAre(), local);
}

TEST_F(ShipStages, AStageThatTheEditorWouldNotWriteBackAsItWasReadIsRefusedAndNothingIsCopied) {
    const std::string path = Files::LocalStagePath(FightNormal, 1, 2);
    const std::string stage = ReadFile(Local(path)).value();
    const std::string before = Shipped("Levels/Fight/Shooting/Chapter/001/0002.json");
    // The cases below search for these texts. If the shipped stage no longer held them, find would
    // give npos and replace would throw, so the test stops here with a clearer message.
    ASSERT_THAT(stage, HasSubstr(R"("Limite": -1)"));
    ASSERT_THAT(stage, HasSubstr(R"("MaxHp": 200)"));
    // Each replaces the first of its text in the stage.
    const struct {
        std::string_view From;
        std::string_view To;
        std::string Refused;
    } cases[] = {
        {R"("Limite": -1)", R"("Limte": -1)", R"(The key "Limte", which holds -1, is not one that the editor writes)"},
        {R"("Limite": -1)", R"("limite": -1)",
         R"(The key "limite", which holds -1, is not one that the editor writes)"},
        {R"("Limite": -1)", R"("Limite": -1, "Colour": "red")",
         R"(The key "Colour", which holds "red", is not one that the editor writes)"},
        {R"("MaxHp": 200)", R"("MaxHP": 200)",
         R"(The key "SubStages[0]/Monsters[0]/MaxHP", which holds 200, is not one that the editor writes)"},
        // A value that would ship as another, and one that the editor cannot write at all.
        {R"("MaxHp": 200)", R"("MaxHp": 2.5)",
         R"(The key "SubStages[0]/Monsters[0]/MaxHp" holds 2.5, which the editor would write as "0")"},
        {R"("Limite": -1)", R"("Limite": "abc")",
         R"(The key "Limite" holds "abc", which the editor would write as "0")"},
        {R"("Level": "1")", R"("Level": "12")", "The editor cannot write it: FightLevel has no name for 12"},
    };
    for (const auto& [from, to, refused] : cases) {
        // Each case starts again from the untouched text, so the edits do not add up.
        std::string edited = stage;
        edited.replace(edited.find(from), from.size(), to);
        WriteLocal(path, edited);
        const auto local = LocalStagesAsTheyAre();
        const auto result = Ship();
        // One message per case: for a misspelt key the unknown name is reported, and the absence
        // of the right one is not reported as well. The path in the message leads from the top of
        // the stage to the key.
        EXPECT_THAT(result.Refused, ElementsAre(std::string(path) + ": " + refused)) << to;
        EXPECT_TRUE(result.Written.empty()) << to;
        EXPECT_EQ(LocalStagesAsTheyAre(), local) << to;
    }
    EXPECT_EQ(Shipped("Levels/Fight/Shooting/Chapter/001/0002.json"), before);
    // Of the seven cases, just the level without a name also logs an error; the misspelt keys and
    // altered values are reported through Refused alone.
    EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("stagelevel/12")));

    // A number in another notation is what the editor writes, and a key that it does not know but that holds nothing
    // loses nothing; the stage ships as the editor writes it.
    for (const std::string_view to : {R"("Limite": -1.0)", R"("Limite": -1, "Colour": null)",
                                      R"("Limite": -1, "Colour": [])", R"("Limite": -1, "Colour": {})"}) {
        std::string alike = stage;
        // 12 is the length of "Limite": -1 with its quotes.
        alike.replace(alike.find(R"("Limite": -1)"), 12, to);
        WriteLocal(path, alike);
        EXPECT_THAT(Ship().Refused, ElementsAre()) << to;
        // The content does not change by a byte: -1.0 goes out as -1 and the empty Colour is
        // dropped, which gives the stage that was there before.
        EXPECT_EQ(Shipped("Levels/Fight/Shooting/Chapter/001/0002.json"), before) << to;
    }
}

}  // namespace
}  // namespace Quondel
