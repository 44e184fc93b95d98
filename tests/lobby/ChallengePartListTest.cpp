/*
 * Sets how far the player has come, opens the challenge dialog and reads from the screen which
 * parts are locked and which level and record a part shows. The chapter and stage live in the
 * running game's own record, so a test writes them before it opens the dialog.
 */
#include "lobby/dialogs/ChallengeModeMainPagePopupDialog.h"
#include "playerdata/records/Workbook.h"
#include "support/TestScene.h"

namespace Quondel {
namespace {

using testing::ElementsAre;

struct ChallengePartList : TestScene {
    void Reach(int chapter, int stage) {
        auto& normal = const_cast<UserFightNormalInfo&>(*game_.Logic().FightNormalInfo());
        normal.ChapterNumber = chapter;
        normal.StageNumber = stage;
    }
    static int Condition(int part) { return Workbook().StageConfigsDirector().GetPartConfig(part)->StageCondition; }
    void Open() {
        ChallengeModeMainPagePopupDialog::OpenPopup();
        game_.Run(0.6f);
    }
};

TEST_F(ChallengePartList, PartsOpenByStageOrByAChapterPastTheirOwn) {
    ASSERT_LT(Condition(1), Condition(2));
    // In chapter 1 the stage decides: one short of part 1's condition locks both parts, and
    // reaching it leaves part 2 locked. Chapter 2 opens both even at stage 1.
    const struct {
        int Chapter;
        int Stage;
        std::size_t Locked;
    } cases[] = {{1, Condition(1) - 1, 2}, {1, Condition(1), 1}, {2, 1, 0}};
    for (const auto& [chapter, stage, locked] : cases) {
        Reach(chapter, stage);
        Open();
        EXPECT_EQ(Sight::Find("Lock").size(), locked) << chapter << stage;
        EXPECT_EQ(Sight::Find("ChapterName").size(), 2u);  // two parts, four entries
        Tap("Close");
    }
    Reach(1, 1);
    Open();
    EXPECT_THAT(TextsOf("Part1/Lock/LockMent"), ElementsAre(testing::HasSubstr(std::to_string(Condition(1)))));
}

TEST_F(ChallengePartList, ALevelTagLooksWithinItsOwnPart) {
    // Chapter 2 opens both parts, as the last case above shows.
    Reach(2, 1);
    // A record that names a chapter of another part counts from its own first chapter.
    const_cast<UserFightChallengeModeInfo&>(*game_.Logic().GetUserChallengeModePartInfo(2)).ChapterNumber = 2;
    Open();
    EXPECT_THAT(TextsOf("Part2/Tag/LV"), ElementsAre("Lv.01"));
    EXPECT_THAT(TextsOf("Part2/Nor/ConditionMent/Num"), ElementsAre("3 / 3"));

    Tap("Part1/Nor");
    EXPECT_TRUE(Shows("Chapters"));
    Tap("Close");
    EXPECT_TRUE(Shows("Part1/Tag/LV"));
}

}  // namespace
}  // namespace Quondel
