/*
 * Checks the sentences that config rows build about bonuses, quests and missions, down to their
 * line breaks. The fixture loads the English texts and hands its small tables to a fake context,
 * through which rows find the other rows they mention. An arrow bonus, for instance, goes from its
 * weapon to the arrow's row for its level. The last test removes such links on purpose and expects
 * the piece to be logged and left out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/localization/Translations.h"
#include "support/FakeConfigContext.h"
#include "support/FrameworkTest.h"
#include "support/TestWorkbook.h"

namespace Quondel {
namespace {

using enum ItemAttributeIDs;
using testing::SizeIs;

/// Words small tables with the shipped English texts.
class RowTexts : public FrameworkTest {
protected:
    RowTexts() {
        PX::Translations::Instance()->LoadData(InGameLanguage::English);
        // The context is declared before the tables, so it can be given their address just here,
        // when both have been built.
        context.Workbook = &data;
    }

    FakeConfigContext context;
    // Weapon 604 fires arrow 5 after 7 shots, and that arrow has a row for level 5 alone.
    // Challenge chapter 4 is part 2, index 1. The second quest asks for chapter 9, which has no
    // row; the last test depends on that gap.
    const GameConfigLookups data = LoadTables(R"(
        "EquipItemFightConfig": [{"Id": 604, "ArrowId": 5, "FireInterval": 7}],
        "EquipItemLevelUpPropertyConfig": [{"ArrowId": 5, "Level": 5}],
        "ChallangeChapterConfig": [{"PartNum": 2, "Index": 1, "ChapterNum": 4}],
        "EventQuestConfig": [{"Condition": "ClearChallengeChapter", "ConditionAmount": 4},
                             {"Condition": "ClearChallengeChapter", "ConditionAmount": 9},
                             {"Condition": "CollectGold", "ConditionAmount": 1500}])");
    const ItemAttribute health{.Id = MaxHp, .FloatParam = 10, .LevelUpAdd = 2};
    // For an arrow bonus FloatParam is the weapon's id and not an amount. The sub fields give the
    // arrow level: 1 + 2 × 2 = 5 at level 3.
    const ItemAttribute arrow{.Id = AddSpecialArrows, .FloatParam = 604, .SubParam = 1, .SubLevelUpAdd = 2};
};

// A line ends after every bonus but the last, unless a bonus equal to the last stands before it.
TEST_F(RowTexts, ABuffsBonusesEndTheirLinesUnlessTheyAreTheLastOfTheirKind) {
    const ItemAttribute critical{.Id = CriticalProbPer, .FloatParam = 3};
    const ItemAttribute slowHealth{.Id = MaxHp, .FloatParam = 10, .LevelUpAdd = -1};
    // The buff is described at level 3, so health reads 10 + 2 × 2 = 14. The third list shows that
    // health and slowHealth count as equal although their steps differ, and that the negative step
    // leaves the bonus at 10.
    const struct {
        std::vector<ItemAttribute> Attributes;
        std::string Text;
    } cases[] = {
        {{health, arrow, critical}, "Max HP +14\nA Lv.5 special arrow after every 7 shots\nCritical chance +3%"},
        {{health, arrow, health}, "Max HP +14\nA Lv.5 special arrow after every 7 shots\nMax HP +14\n"},
        {{health, critical, slowHealth}, "Max HP +14\nCritical chance +3%\nMax HP +10\n"},
        {{health}, "Max HP +14"},
        {{}, ""},
    };
    for (const auto& [attributes, text] : cases) {
        EXPECT_EQ(FightInstantBuffConfig{.Attributes = attributes}.Desc(3), text);
    }
}

TEST_F(RowTexts, BonusesAreJoinedAsTheirOwnersWant) {
    HeroCostumeItemConfig costume;
    costume.Attributes = {health, health};
    // With 0 as the second argument the bonuses run together; with 1 a line break follows each of
    // them, the last included.
    EXPECT_EQ(costume.Desc(1, 0), "Max HP +10Max HP +10");
    EXPECT_EQ(costume.Desc(1, 1), "Max HP +10\nMax HP +10\n");

    const HeroCostumeAdvanceLevelUpConfig advance{.ItemAttributeID = IncreaseDamagePercent, .Param = 5};
    EXPECT_EQ(advance.AdvDesc(2, 3), "Awakened: damage +5%");
    // A zero in either argument is enough to leave the text empty.
    EXPECT_EQ(advance.AdvDesc(0, 3) + advance.AdvDesc(2, 0), "");

    const GhostCollectionConfig collection{.GroupNumber = 8, .Attributes = {arrow, {CriticalProbPer, 3, 0.5f}}};
    // At level 2 the arrow is 1 + 2 = 3 and the critical chance 3 + 0.5 = 3.5. Unlike the buff
    // text, this one names the arrow.
    EXPECT_EQ(collection.GetDescText(2), "A Lv.3 Ember Arrow after every 7 shots\nCritical chance +3.5%\n");

    const FightInstantHeroPropertyInfo pick{.Attribute = arrow, .Level = 3};
    EXPECT_EQ(pick.Name(), "Ember Arrow");
    EXPECT_EQ(pick.FmtDesc(), "Adds Ember Arrow Lv.5");
}

TEST_F(RowTexts, GoalsNameTheirTargets) {
    const auto& quests = data.EventQuestConfigManagement().EventQuestConfigs;
    // The amount of 4 is a chapter number here, which the chapter table turns into 2-1; in the
    // gold quest the amount is the sum to collect.
    EXPECT_EQ(quests[0]->ConditionText(), "Clear challenge 2-1");
    EXPECT_EQ(quests[2]->ConditionText(), "Collect 1,500 gold");
    // The extra parentheses are needed because braces do not stop the macro from splitting its
    // arguments at commas.
    EXPECT_EQ((AchievementConfig{.AchievementType = AchievementType::AchieveCharGrade, .Condition = "B_PLUS"}.Desc()),
              "Reach hero grade B+");

    const auto mission = [](EventQuestCondition condition, const char* monster) {
        // The stage is 4 in each mission, but killing ghosts of no special kind reads ALL WAVE and
        // does not show it. The monster is given as a number in text, so a word such as king gives
        // just a dash.
        return DefenceModeMissionConfig{
            .Stage = 4, .ConditionType = condition, .ConditionParm = monster, .ConditionCount = 3}
            .DescText();
    };
    EXPECT_EQ(mission(EventQuestCondition::KillSpecificMonster, "101"), "WAVE 4 \nDefeat King Gourdon ×3");
    EXPECT_EQ(mission(EventQuestCondition::KillMonster, ""), "ALL WAVE\nDefeat 3 ghosts");
    EXPECT_EQ(mission(EventQuestCondition::KillSpecificMonster, "king"), "-");
}

TEST_F(RowTexts, APieceThatNeedsAMissingRowIsLoggedAndLeftOut) {
    // No weapon has the id 999. The health bonus behind it must remain, with no stray line break
    // in front.
    const FightInstantBuffConfig buff{.Attributes = {{AddSpecialArrows, 999}, health}};
    EXPECT_EQ(buff.Desc(1), "Max HP +10");
    // At level 1 the arrow level is 1 as well, and the tables hold a row just for level 5.
    EXPECT_EQ((FightInstantHeroPropertyInfo{.Attribute = arrow, .Level = 1}.FmtDesc()), "");
    EXPECT_EQ(data.EventQuestConfigManagement().EventQuestConfigs[1]->ConditionText(), "");
    EXPECT_THAT(log_.TakeErrors(), SizeIs(3));
}

}  // namespace
}  // namespace Quondel
