/*
 * These tests open the result and skip dialogs straight from hand-made data, without playing a
 * fight, and check what they draw, pay and lead to. The fixture supplies a cleared result to vary,
 * opens it and waits for its opening clip, and records the scenes that the buttons ask for. Tests
 * then read lines by node name and tap buttons. Player level, gold and candy are set beforehand,
 * since the dialogs' offers depend on them.
 */
#include "fight/modes/dialogs/FightDefenceModeResultPopupDialog.h"
#include "fight/modes/dialogs/FightStageResultPopupDialog.h"
#include "fight/modes/dialogs/FightStageSkipPopupDialog.h"
#include "framework/dialogs/DialogUISystem.h"
#include "lobby/dialogs/BuyCandyPopupDialog.h"
#include "support/ScriptedRolls.h"
#include "support/TestScene.h"

namespace Quondel {
namespace {

using testing::ElementsAre;

struct FightDialogs : TestScene {
    FightDialogs() {
        PX::SceneLogic::Hooks().LoadLevel = [this](Ref<PX::SceneLogic>, const std::string& scene) {
            // Only the name is kept and nothing is loaded, so the dialog stays open after the
            // request.
            loads_.push_back(scene);
        };
    }

    // A cleared normal fight. Its kill count is above a thousand, so that the grouping of digits
    // shows, and its time has a fraction, so that rounding would show. Tests change single fields
    // before opening it.
    static std::shared_ptr<FightResultInfo> Cleared(int chapter, int gold) {
        return std::make_shared<FightResultInfo>(FightResultInfo{.ChapterNumber = chapter,
                                                                 .StageNumber = 12,
                                                                 .AccumulateKillMonster = 1'057,
                                                                 .AcquireGold = gold,
                                                                 .AcquireHammer = 8,
                                                                 .IsClearStage = true,
                                                                 .Part = FightResultInfo::Normal{.ClearTime = 125.7f}});
    }

    /// Opens the result of a player who is offered no ad, and lets its opening clip end.
    void Open(std::shared_ptr<FightResultInfo> result) {
        // The callback counts closings. Open takes its own shared pointer, so a caller that passes
        // a named result keeps it.
        FightStageResultPopupDialog::OpenPopup(std::move(result), [this] { ++closes_; });
        game_.Run(2);
    }
    // Reads the first text under the line's Amount node; at(0) throws if there is none, so a
    // missing line fails the test instead of reading as empty.
    static std::string Line(std::string_view name) { return TextsOf(std::string(name) + "/Amount").at(0); }

    std::vector<std::string> loads_;
    int closes_ = 0;
};

TEST_F(FightDialogs, TheResultDrawsWhatTheFightWon) {
    auto result = Cleared(3, 12'345);
    result->PartOf<FightResultInfo::Normal>()->IsBestRecord = true;
    Open(result);
    EXPECT_THAT(TextsOf("FightResultPopup/Stage"), ElementsAre("Stage 12"));
    EXPECT_EQ(Line("Ghosts"), "x1,057");
    EXPECT_EQ(Line("Gold"), "x12,345");
    EXPECT_EQ(Line("Hammers"), "x8");
    // 125.7 seconds are 2 x 60 + 5, with the fraction dropped.
    EXPECT_EQ(Line("Time"), "2 m 5 s");
    EXPECT_TRUE(Shows("NewRecord"));
    EXPECT_FALSE(Shows("Next")) << "chapter 3 is the last to be played";
    Tap("Confirm");
    EXPECT_EQ(closes_, 1);

    result = Cleared(1, 0);
    result->AcquireHammer = 0;
    // Rounding would turn 59.99 into a full minute; cutting the fraction keeps it at 59 seconds.
    result->PartOf<FightResultInfo::Normal>()->ClearTime = 59.99f;
    Open(result);
    EXPECT_EQ(Line("Time"), "0 m 59 s");
    // A reward of zero hides its whole line instead of showing x0.
    EXPECT_FALSE(Shows("Hammers"));
    EXPECT_FALSE(Shows("NewRecord"));
}

TEST_F(FightDialogs, TheDefencesResultGroupsTheGhostsAsItsYarn) {
    auto result = Cleared(1, 0);
    // Assigning the part replaces the normal mode's one, so the clear time from Cleared is gone
    // and the skeins take its place.
    result->Part = FightResultInfo::Defence{.AcquireSkein = 2'500};
    FightDefenceModeResultPopupDialog::OpenPopup(result, nullptr);
    game_.Run(2);
    EXPECT_EQ(Line("Ghosts"), "x1,057");
    EXPECT_EQ(Line("Skeins"), "x2,500");
}

// The way on is shown for every clear but the third chapter's, even where the rules will refuse it when pressed.
TEST_F(FightDialogs, EveryClearButTheLastChaptersOffersTheNextChapter) {
    // The chapter 4 row shows that the way on is missing for chapter 3 alone, not from chapter 3
    // upwards.
    const struct {
        int Chapter;
        bool IsClear;
        bool OffersNext;
    } cases[] = {{1, false, false}, {3, false, false}, {1, true, true},
                 {2, true, true},   {3, true, false},  {4, true, true}};
    for (const auto& [chapter, isClear, offersNext] : cases) {
        SCOPED_TRACE(testing::Message() << "chapter " << chapter << (isClear ? ", cleared" : ", failed"));
        Scenes::Load("Empty");  // the template is chosen when a scene first opens the dialog
        game_.Run(0.5f);
        auto result = Cleared(chapter, 10);
        result->IsClearStage = isClear;
        Open(result);
        EXPECT_TRUE(Shows("FightResultPopup/Confirm"));
        EXPECT_EQ(Shows("FightResultPopup/Next"), offersNext);
    }
}

// The ad needs level 30, some gold and a roll below the configured chance. A roll equal to the
// chance fails, while one 0.01 lower succeeds. The rows that fail on level or gold script no roll
// at all.
TEST_F(FightDialogs, TheGoldAdIsOfferedFromLevelThirtyByChanceAndTriplesTheGoldOnce) {
    const float chance = Workbook().AppConfig().FightNormalGoldChancePercent;
    const struct {
        int Level;
        int Gold;
        std::vector<float> Rolls;
        bool IsOffered;
    } cases[] = {
        {29, 100, {}, false},
        {30, 0, {}, false},
        {30, 100, {chance}, false},
        {30, 100, {chance - 0.01f}, true},
    };
    for (const auto& [level, gold, rolls, isOffered] : cases) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", gold " << gold);
        game_.Logic().DevOnFireHeroLevel(1, level, nullptr);
        // Starting each case from zero lets the balance below show just what the ad paid.
        game_.SetAmount(PossessionType::Gold, 0);
        {
            ScriptedRolls scripted;
            scripted.Rolls = {rolls.begin(), rolls.end()};
            FightStageResultPopupDialog::OpenPopup(Cleared(3, gold), nullptr);
            // An empty list means the scripted roll was used up during the opening itself, before
            // any frame ran.
            EXPECT_TRUE(scripted.Rolls.empty()) << "the roll was not drawn";
        }
        game_.Run(2);
        EXPECT_EQ(Shows("TripleGold"), isOffered);
        if (isOffered) {
            Tap("TripleGold");  // the view is drawn again, and it may draw no roll for that
            // The line shows 3 x 100, but the balance grows by only 200: the first 100 belongs to
            // the fight, and this dialog does not pay it.
            EXPECT_EQ(Line("Gold"), "x300");
            EXPECT_EQ(game_.Amount(PossessionType::Gold), 200);
            player_.Tap("ok");
            game_.Run(0.6f);
            // Once used, the offer is gone, so the gold cannot be tripled again.
            EXPECT_FALSE(Shows("TripleGold"));
        }
        Tap("Confirm");
    }
}

TEST_F(FightDialogs, PlayingOnNeedsTheCandyFirst) {
    // Without candy, a restart opens the shop dialog and asks for no scene. Going back returns to
    // the result, where one candy pays for the next chapter and is spent.
    game_.SetAmount(PossessionType::Candy, 0);
    Open(Cleared(1, 10));
    Tap("Restart");
    EXPECT_TRUE(PX::UI::DialogUISystem::Instance()->CurrentDialog().As<BuyCandyPopupDialog>());
    EXPECT_TRUE(loads_.empty());
    player_.Press(Key::Back);
    game_.Run(0.6f);

    game_.SetAmount(PossessionType::Candy, 1);
    Tap("Next");
    EXPECT_THAT(loads_, ElementsAre("FightNormalScene"));
    EXPECT_EQ(game_.Amount(PossessionType::Candy), 0);
}

TEST_F(FightDialogs, TheSkipCountsUpToTheStagePassedToAndWhatItPays) {
    const auto& rank = Require(Workbook().StageConfigsDirector().TryFindSkipConfig(4.5f));
    // The skip below is written by hand for a rank that passes three stages, 5 + 3 = 8, so the
    // test stops here if the table says otherwise.
    ASSERT_EQ(rank.PassCount, 3);
    std::vector<std::string> shown;
    const StageSkipInfo skip{
        .Chapter = 1, .PassedStage = 8, .CurrentStage = 5, .ResultGold = 1000, .ResultHammer = 30, .Time = 4.5f};
    FightStageSkipPopupDialog::OpenPopup(rank, skip, [&] {
        // The lines are read inside the callback, when the count has finished, since the dialog
        // need not be there afterwards.
        for (const char* line : {"Stage", "Gold", "Hammers"}) shown.push_back(Line(line));
    });
    game_.Run(0.6f);
    EXPECT_THAT(TextsOf("Time"), ElementsAre("4.50s"));
    // Shortly after opening, the count still stands at the stage the hero came from.
    EXPECT_EQ(Line("Stage"), "5");
    EXPECT_TRUE(Shows("Rank1") && !Shows("Rank2"));

    ASSERT_TRUE(player_.WaitUntil([&] { return !shown.empty(); }, 10));
    // These amounts are drawn without grouping, unlike the x12,345 of the result dialog.
    EXPECT_THAT(shown, ElementsAre("8", "1000", "30"));
}

}  // namespace
}  // namespace Quondel
