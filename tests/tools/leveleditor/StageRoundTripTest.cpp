/*
 * Checks that saving a stage loses nothing and that repeated saves settle on one text. One test
 * takes the shipped stages and the chapter list through read, local write, read and second write,
 * comparing the JSON trees with ExpectSays and the two saves byte for byte. The other builds a
 * stage in code and follows it through three saves. The last argument of the read functions picks
 * the source: false for the shipped content, true for the local files, so each local read depends
 * on the write before it.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "base/Json.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "framework/json/JsonWriter.h"
#include "tools/leveleditor/StageFixture.h"

namespace Quondel {
namespace {

namespace Files = FightStageConfigIOExtention;
using PX::JsonIO::JsonWriter::WriteToString;
using testing::HasSubstr;
using testing::Not;

// Null, [] and {} count as the same nothing, since a save may swap one for another or leave the
// key out. A zero or a false is still a value and has to be matched.
bool HoldsNothing(const Json& node) {
    return node.IsNull() ||
           ((node.Kind() == JsonKind::Array || node.Kind() == JsonKind::Object) && node.Children().empty());
}

/// The same number, as a 32-bit float, or the same text; "0,-4.38,0" is three numbers, and "True" is true.
bool SameScalar(const std::string& written, const std::string& saved) {
    // Case is ignored only for booleans, and only when the shipped side is lower case: "true"
    // matches a saved "True", but "Idle" does not match "idle".
    if (written == saved || ((written == "true" || written == "false") && EqualsIgnoreCase(written, saved)))
        return true;
    // Text without a comma makes one piece, so "1.50" against "1.5" takes the same path as a
    // vector. "0,-4.38,0" against "0,-4.380,0" compares three pairs, while against "0,-4.38" the
    // counts 3 and 2 differ and the match fails.
    const std::vector<std::string_view> a = Split(written, ','), b = Split(saved, ',');
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // A piece that is no number has no value. Testing for that first makes two different words
        // fail instead of matching as two absent results.
        const auto x = ParseFloat(Trim(a[i])), y = ParseFloat(Trim(b[i]));
        if (!x || !y || *x != *y) return false;
    }
    return true;
}

/// Everything that a shipped file says is said by the saved one too. The save may say more, such as defaults.
void ExpectSays(const Json& shipped, const Json* saved, const std::string& path) {
    // Comes before the null check below, so a key shipped as null or [] may be absent from the
    // save. It may not have gained content there, though.
    if (HoldsNothing(shipped)) {
        EXPECT_TRUE(!saved || HoldsNothing(*saved)) << path;
        return;
    }
    ASSERT_TRUE(saved) << path << " is lost";
    switch (shipped.Kind()) {
        case JsonKind::Object:
            // Walks the shipped keys only, so a key that just the save has is not compared.
            for (const JsonChild& child : shipped.Children()) {
                ExpectSays(child.Value, saved->Find(child.Key), path + "/" + child.Key);
            }
            break;
        case JsonKind::Array:
            // Elements pair up by position, so a reordered list fails. The assertion must precede
            // the indexing, and it leaves only this call: the caller goes on with the next
            // sibling.
            ASSERT_EQ(saved->Children().size(), shipped.Children().size()) << path;
            for (std::size_t i = 0; i < shipped.Children().size(); ++i) {
                ExpectSays(shipped.Children()[i].Value, &saved->Children()[i].Value, Format("{0}[{1}]", path, i));
            }
            break;
        default: EXPECT_TRUE(SameScalar(shipped.Text(), saved->Text())) << path << ": " << saved->Text(); break;
    }
}

class StageRoundTrip : public StageFixture {};

TEST_F(StageRoundTrip, EveryShippedStageSavedUnchangedSaysTheSameAndASecondSaveGivesTheSameBytes) {
    const auto chapters = Files::ReadChapterConfigsFile(false);
    int stages = 0;
    for (const FightPlayMode mode : EnumValues<FightPlayMode>()) {
        for (const auto& chapter : chapters->Chapters(mode)) {
            for (int number = 1; number <= chapter->MaxStageCount; ++number, ++stages) {
                const std::string path = Files::StageResourcePath(mode, chapter->ChapterNumber, number);
                SCOPED_TRACE(path);
                const auto opened = Files::ReadStageConfigFile(mode, chapter->ChapterNumber, number, false);
                ASSERT_TRUE(opened);
                ASSERT_TRUE(Files::WriteLocalStageConfigFile(mode, chapter->ChapterNumber, *opened));
                const std::string saved = *ReadFile(Local(Files::LocalStagePath(mode, chapter->ChapterNumber, number)));
                const Json savedTree = Json::Parse(saved);
                ExpectSays(Json::Parse(Resources::Load<TextResource>(path)->Text), &savedTree, "");

                const auto reopened = Files::ReadStageConfigFile(mode, chapter->ChapterNumber, number, true);
                ASSERT_TRUE(reopened);
                // Compares the whole objects as text, which also covers the defaults that
                // ExpectSays lets a save add.
                EXPECT_EQ(WriteToString(*reopened), WriteToString(*opened));
                ASSERT_TRUE(Files::WriteLocalStageConfigFile(mode, chapter->ChapterNumber, *reopened));
                // Compares the optional itself, so a missing file fails the expectation instead of
                // being dereferenced.
                EXPECT_EQ(ReadFile(Local(Files::LocalStagePath(mode, chapter->ChapterNumber, number))), saved);
            }
        }
    }
    // With an empty chapter list the loops would run no check and still pass; the count rules that
    // out.
    EXPECT_GT(stages, 100);

    ASSERT_TRUE(Files::WriteChapterConfigsFile(*chapters));
    const Json savedList = Json::Parse(*ReadFile(Local(Files::LocalChapterListPath)));
    ExpectSays(Json::Parse(Resources::Load<TextResource>(Files::ChapterListResourcePath)->Text), &savedList, "");
    const std::string list = *ReadFile(Local(Files::LocalChapterListPath));
    ASSERT_TRUE(Files::WriteChapterConfigsFile(*Files::ReadChapterConfigsFile(true)));
    EXPECT_EQ(*ReadFile(Local(Files::LocalChapterListPath)), list);
}

TEST_F(StageRoundTrip, AStageMadeInTheEditorKeepsItsValuesAndSettlesAfterOneSave) {
    auto stage = std::make_shared<FightCommonStageConfig>(FightCommonStageConfig{.StageNumber = 3, .HPModify = 1.5f});
    auto wave = std::make_shared<FightSubStageConfig>(FightSubStageConfig{.SubStageNumber = 1});
    auto monster = FightMonsterBuilderConfig::CreateNewBuilder("007");
    monster->Position = {1.0f / 3, -2.7182817f, 0};
    // Larger than 4,294,967,295, so a value cut to 32 bits on the way would not come back equal.
    monster->MaxHp = 9'000'000'000;
    monster->BarrageShotTrigger.emplace();  // emptied in the editor: a file holds no empty list
    monster->CollisionObjects.emplace().push_back(
        FightMonsterCollisionObjectConfig::CreateNewBuilder("01", monster->UniqueName));
    wave->Monsters.push_back(monster);
    stage->SubStages.push_back(wave);
    stage->FightBGFileName = "Prefab/FightBG/Normal/04";

    // No stage number is passed: the StageNumber 3 inside the stage leads to the file that is read
    // back as chapter 2, stage 3.
    ASSERT_TRUE(Files::WriteLocalStageConfigFile(FightPlayMode::FightChallenge, 2, *stage));
    const auto first = *ReadFile(Local(Files::LocalStagePath(FightPlayMode::FightChallenge, 2, 3)));
    const auto read = Files::ReadStageConfigFile(FightPlayMode::FightChallenge, 2, 3, true);
    const FightMonsterBuilderConfig& back = *read->SubStages.at(0)->Monsters.at(0);
    EXPECT_EQ(back.UniqueName, monster->UniqueName);
    EXPECT_EQ(back.MaxHp, 9'000'000'000);
    // A third has no exact decimal form, so the value read back is allowed a small tolerance.
    EXPECT_NEAR(back.Position.x, 1.0f / 3, 1e-6f);
    EXPECT_EQ(back.CollisionObjects->at(0)->TargetUniqueName, monster->UniqueName);
    EXPECT_FALSE(back.BarrageShotTrigger);
    EXPECT_FALSE(back.BarrageShot);
    EXPECT_EQ(read->FightBGFileName, "Prefab/FightBG/Normal/04");

    // Saves what was read, where the emptied list is already absent, so this text may differ from
    // the first one. From here on it must stay the same: the third save has to equal the second.
    ASSERT_TRUE(Files::WriteLocalStageConfigFile(FightPlayMode::FightChallenge, 2, *read));
    const auto second = *ReadFile(Local(Files::LocalStagePath(FightPlayMode::FightChallenge, 2, 3)));
    ASSERT_TRUE(Files::WriteLocalStageConfigFile(
        FightPlayMode::FightChallenge, 2, *Files::ReadStageConfigFile(FightPlayMode::FightChallenge, 2, 3, true)));
    EXPECT_EQ(*ReadFile(Local(Files::LocalStagePath(FightPlayMode::FightChallenge, 2, 3))), second);
    // The first save wrote the emptied list as null, which reads as absent.
    EXPECT_THAT(first, HasSubstr(R"("BarrageTrigger":null)"));
    EXPECT_THAT(second, Not(HasSubstr("BarrageTrigger")));
}

}  // namespace
}  // namespace Quondel
