/*
 * Checks the random draws that hand out weapons, ghosts, idle rewards, bonuses and mystery boxes.
 * Most tests load a few small tables and script the rolls, so each outcome can be worked out by
 * hand from the cumulative weights. The shipped tables are instead drawn many times from a seeded
 * source and compared with their weights. The fake context supplies the player's state, such as
 * the hero level and the guarantee counter, and without a counter a weapon draw goes by weight
 * alone.
 */
#include <cmath>
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/FakeConfigContext.h"
#include "support/LogCapture.h"
#include "support/ScriptedRolls.h"
#include "support/TestEngine.h"
#include "support/TestWorkbook.h"

namespace Quondel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class WeaponDraw : public testing::Test {
protected:
    /// The weapon's id, or 0. Fails unless the draw takes exactly those rolls.
    int Draw(int group, std::initializer_list<float> script) {
        // The script is not passed to the draw. It serves the rolls while it is alive, so it must
        // be created first.
        const ScriptedRolls rolls(script);
        const auto weapon = data.GameItemDirector().PickupRandomItemByPercent(group);
        // A roll left over means that the draw stopped earlier than the test expects.
        EXPECT_THAT(rolls.Rolls, IsEmpty());
        return weapon ? weapon->Id : 0;
    }

    FakeConfigContext context;
    // Rule 1 names no group and must never fire, although its count is 1. Group 1 is covered by
    // rules 2 and 3, of which only the first may act. Item 8 is the only one marked Epic, so it is
    // what rule 2 gives.
    const GameConfigLookups data = LoadTables(R"(
        "EquipItemInfoBaseConfig": [{"Id": 1}, {"Id": 2}, {"Id": 3}, {"Id": 8, "Grade": "Epic"}, {"Id": 9}],
        "EquipItemGachaConfig": [
            {"Group": 1, "Number": 1, "Percent": 0}, {"Group": 2, "Number": 3, "Percent": 100},
            {"Group": 1, "Number": 2, "Percent": 30}, {"Group": 1, "Number": 3, "Percent": 30}],
        "EquipItemGuaranteeConfig": [
            {"Id": 1, "Count": 1, "Number": 9},
            {"Id": 2, "Group": [1, 3], "Count": 3, "Percent": 5, "Grade": "Epic"},
            {"Id": 3, "Group": [1, 2], "Number": 9, "Percent": 1}])");
};

TEST_F(WeaponDraw, WalksTheWeightsWhenThereIsNoPlayer) {
    // A row wins when the roll is at most the sum of the weights so far. The sums for group 1 are
    // 0, 30 and 60, so a weight of zero still wins on a roll of exactly 0.
    EXPECT_EQ(Draw(1, {0}), 1);
    EXPECT_EQ(Draw(1, {30}), 2);
    EXPECT_EQ(Draw(1, {30.1f}), 3);
    // The weights add up to 60, and a roll above that draws nothing.
    EXPECT_EQ(Draw(1, {60.1f}), 0);
    EXPECT_EQ(Draw(7, {0}), 0);
}

TEST_F(WeaponDraw, TheFirstCoveringRuleFiresOnItsCountOrByChance) {
    context.Guarantee = std::make_shared<GuaranteeCounter>();
    // The first roll picks by weight and the second is the rule's chance. 50 is above 5, so the
    // weighted item stays and the count rises to 1.
    EXPECT_EQ(Draw(1, {10, 50}), 2);
    EXPECT_EQ(Draw(1, {40, 5.1f}), 3);
    EXPECT_EQ(context.Guarantee->Count, 2);
    // The third draw reaches the rule's count, so it fires without a chance roll. The weighted
    // roll is still taken, and its item 2 is replaced by 8.
    EXPECT_EQ(Draw(1, {10}), 8);
    EXPECT_EQ(context.Guarantee->Count, 0);

    // A chance roll of exactly 5 fires the rule, and firing by chance resets the count too.
    EXPECT_EQ(Draw(1, {10, 5}), 8);
    EXPECT_EQ(context.Guarantee->Count, 0);
}

TEST_F(WeaponDraw, ARuleWithoutACountFiresOnlyByChance) {
    // The high count shows that a missing Count means no count limit. Read as a limit of zero, it
    // would fire on the first draw.
    context.Guarantee = std::make_shared<GuaranteeCounter>(GuaranteeCounter{.Count = 500});
    EXPECT_EQ(Draw(2, {10, 50}), 3);
    EXPECT_EQ(Draw(2, {10, 1}), 9);
}

TEST(GhostDraw, DrawsAGradeFromItsCollectionsOnly) {
    FakeConfigContext context;
    context.Guarantee = std::make_shared<GuaranteeCounter>();
    // Ghost 0 names no group and ghost 4 a group without a collection, so neither has a grade to
    // be drawn by. Groups 1 and 2 have no weighted rows, which leaves their draws to the guarantee
    // rules.
    const GameConfigLookups data = LoadTables(R"(
        "GhostConfig": [{"UniqueNumber": 0}, {"UniqueNumber": 1, "Group": 1}, {"UniqueNumber": 2, "Group": 2},
                        {"UniqueNumber": 3, "Group": 2}, {"UniqueNumber": 4, "Group": 9}],
        "GhostCollectionConfig": [{"Group": 1, "Grade": "C+"}, {"Group": 2, "Grade": "C"}],
        "GhostGachaConfig": [{"Group": 3, "Number": 0, "Percent": 50}, {"Group": 3, "Number": 4, "Percent": 50}],
        "GhostGuaranteeConfig": [{"Group": [1], "Count": 1, "Number": -1, "Grade": "C+"},
                                 {"Group": [2], "Count": 6, "Number": -1, "Grade": "S"}])");
    const GhostCollectionConfigDirector& ghosts = data.GhostCollectionDirector();

    // Each of the four draws below takes one roll. Drawing a ghost by grade takes none of them.
    const ScriptedRolls rolls{0, 0, 20, 70};
    EXPECT_EQ(ghosts.PickupRandomGhostByPercent(1), ghosts.FindGhostConfig(1));
    context.Guarantee->Count = 5;
    // This is the sixth draw, so the rule fires, but no ghost has grade S. The result is null and
    // the count is reset all the same.
    EXPECT_EQ(ghosts.PickupRandomGhostByPercent(2), nullptr);
    EXPECT_EQ(context.Guarantee->Count, 0);
    // A roll of 20 lands on the row for number 0, which yields nothing even though a ghost with
    // that number exists. A roll of 70 passes it and reaches ghost 4.
    EXPECT_EQ(ghosts.PickupRandomGhostByPercent(3), nullptr);
    EXPECT_EQ(ghosts.PickupRandomGhostByPercent(3), ghosts.FindGhostConfig(4));

    std::set<int> drawn;
    // With two equally likely ghosts, 50 draws all but surely show both.
    for (int i = 0; i < 50; ++i) drawn.insert(ghosts.PickupRandomGhost(GradePosition::C)->UniqueNumber);
    EXPECT_THAT(drawn, ElementsAre(2, 3));
}

/// The shop's draws as they ship, with the game's own seeded source.
class ShippedDraws : public testing::Test {
protected:
    static constexpr int Draws = 100'000;

    /// Each grade's share must lie within five standard deviations of its weight's share of the group.
    template <class Grade>
    static void ExpectShares(const std::map<Grade, double>& weights, const std::map<Grade, int>& counts) {
        double total = 0;
        for (const auto& [grade, weight] : weights) total += weight;
        for (const auto& [grade, weight] : weights) {
            const double p = weight / total;
            // This is the standard deviation of a share over that many draws, times five. A grade
            // with half the weight may be off by about 0.008. A grade of weight zero has a bound
            // of zero and must not appear at all.
            const double bound = 5 * std::sqrt(p * (1 - p) / Draws);
            const auto found = counts.find(grade);
            // A grade that was never drawn has no entry and counts as a share of zero, so it is
            // still compared.
            const double share = found == counts.end() ? 0 : double(found->second) / Draws;
            EXPECT_NEAR(share, p, bound) << "grade " << ToNumber(grade);
        }
    }

    // Members are built in this order. Loading the configs reads a resource, so the engine must
    // exist by then, and the random source must be there before it is put to use and outlive that
    // use.
    TestEngine engine;
    FakeConfigContext context;
    std::shared_ptr<GameConfigs> configs = [] {
        auto loaded = std::make_shared<GameConfigs>();
        const std::string text = Require(Resources::Load<TextResource>(GameConfigLoader::GameConfigFilePath)).Text;
        EXPECT_TRUE(GameConfigLoader::LoadFromString(text, *loaded)) << loaded->LoadingError;
        return loaded;
    }();
    GameConfigLookups data{configs};
    Random seeded{20270302};
    Random::Use use{seeded};
};

TEST_F(ShippedDraws, EachWeaponGradeComesAsOftenAsItsWeightAndTheGuaranteeOnItsCount) {
    const FightEquipItemConfigDirector& items = data.GameItemDirector();
    std::map<EquipItemGradePosition, double> weights;
    for (const auto& row : items.EquipItemGachaConfigs) {
        // Several rows can share a grade, so their weights are summed per grade.
        if (row->Group == 1) weights[Require(items.TryGetEquipItemInfoBaseConfig(row->Number)).Grade] += row->Percent;
    }
    std::map<EquipItemGradePosition, int> counts;
    // No guarantee counter is set yet, so these draws follow the weights alone. Setting it before
    // this loop would skew the shares.
    for (int i = 0; i < Draws; ++i) ++counts[Require(items.PickupRandomItemByPercent(1)).Grade];
    ExpectShares(weights, counts);

    // With a player, every tenth draw since the last guarantee is a rare arrow or better, and the count starts again.
    const auto& rule = Require(items.GetEquipItemGachaGuaranteeConfig(1));
    const int every = static_cast<int>(rule.Count);
    context.Guarantee = std::make_shared<GuaranteeCounter>();
    for (int i = 1; i <= 10 * every; ++i) {
        const auto weapon = items.PickupRandomItemByPercent(1);
        if (i % every != 0) {
            // The count must climb by one per draw between guarantees, so an early reset shows up
            // here as well as a late one.
            EXPECT_EQ(context.Guarantee->Count, i % every) << i;
            continue;
        }
        // The rule promises at least its grade, so a better weapon passes too.
        EXPECT_GE(Require(weapon).Grade, rule.Grade) << i;
        EXPECT_EQ(context.Guarantee->Count, 0) << i;
    }
}

TEST_F(ShippedDraws, EachGhostGradeComesAsOftenAsItsWeightAndTheGuaranteeOnItsCount) {
    const GhostCollectionConfigDirector& ghosts = data.GhostCollectionDirector();
    const auto gradeOf = [&](int number) {
        // The grade belongs to the ghost's collection, not to the ghost itself.
        return Require(Require(ghosts.FindGhostConfig(number)).Collection()).Grade;
    };
    std::map<GradePosition, double> weights;
    for (const auto& row : ghosts.GhostGachaConfigs) {
        if (row->Group == 1) weights[gradeOf(row->Number)] += row->Percent;
    }
    std::map<GradePosition, int> counts;
    for (int i = 0; i < Draws; ++i) ++counts[gradeOf(Require(ghosts.PickupRandomGhostByPercent(1)).UniqueNumber)];
    ExpectShares(weights, counts);

    const auto& rule = Require(ghosts.GetGhostGachaGuaranteeConfig(1));
    const int every = static_cast<int>(rule.Count);
    context.Guarantee = std::make_shared<GuaranteeCounter>();
    for (int i = 1; i <= 10 * every; ++i) {
        const auto ghost = ghosts.PickupRandomGhostByPercent(1);
        if (i % every != 0) continue;
        // Unlike the weapon rule, this one must give exactly its grade.
        EXPECT_EQ(gradeOf(Require(ghost).UniqueNumber), rule.Grade) << i;
        EXPECT_EQ(context.Guarantee->Count, 0) << i;
    }
}

TEST(IdleDraw, FollowsTheHeroIntoAnotherBand) {
    FakeConfigContext context;
    const GameConfigLookups data = LoadTables(R"("LobbyIdleRewardConfig": [
        {"Index": 1, "LevelRange": "1~10", "DropPercent": 60}, {"Index": 2, "LevelRange": "11~20", "DropPercent": 100}])");
    const FightModeConfigManagement& tables = data.FightModeConfigsManagement();

    // Each pick takes one roll against the band that holds the hero's level. 60 is within the
    // first band's 60 percent and 61 is not, but 61 is within the 100 percent of the second band.
    const ScriptedRolls rolls{60, 61, 61};
    EXPECT_EQ(Require(tables.PickRandomIdleReward()).Index, 1);
    EXPECT_EQ(tables.PickRandomIdleReward(), nullptr);
    // The tables are not reloaded, so the level has to be read again at each pick.
    context.HeroLevel = 11;
    EXPECT_EQ(Require(tables.PickRandomIdleReward()).Index, 2);
}

TEST(PropertyDraw, OffersDifferentBonusesAndAlwaysEnds) {
    const GameConfigLookups data = LoadTables(R"("FightNormalInstantPropertyConfig": [
        {"Group": 1, "Level": 1, "Percent": 30}, {"Group": 1, "Level": 2, "Percent": 30}, {"Group": 1, "Level": 3, "Percent": 30},
        {"Group": 2, "Level": 1}, {"Group": 2, "Level": 2}, {"Group": 2, "Level": 3, "Percent": 100}])");
    // The sums for group 1 are 30, 60 and 90. A drawn row keeps its weight in them: in "drawn
    // order" the last roll of 50 still reaches level 2 after 3 and 1 are gone. A roll that lands
    // on a drawn row goes to the next free one, so 10 and 10 give 1 and 2. A roll of 80 after
    // level 3 is gone finds none and is repeated. Once only weightless rows remain, the draw stops
    // short of the count instead of rolling forever.
    const struct {
        const char* What;
        int Group;
        int Count;
        std::deque<float> Rolls;
        std::vector<int> Levels;
    } cases[] = {
        {"too few rows", 1, 5, {}, {1, 2, 3}},
        {"drawn order", 1, 3, {80, 10, 50}, {3, 1, 2}},
        {"a drawn row passes the roll on", 1, 2, {10, 10}, {1, 2}},
        {"a miss rolls again", 1, 2, {95, 80, 80, 40}, {3, 2}},
        {"only weightless rows are left", 2, 2, {50}, {3}},
        {"none wanted", 1, 0, {}, {}},
        {"unknown group", 9, 2, {}, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.What);
        ScriptedRolls rolls;
        rolls.Rolls = test.Rolls;
        std::vector<int> levels;
        for (const auto& property :
             data.FightModeConfigsManagement().GetRandomPickFightNormalInstantPropertyConfig(test.Group, test.Count)) {
            levels.push_back(property.Level);
        }
        EXPECT_EQ(levels, test.Levels);
        // This also proves that asking for more rows than exist, or for none, takes no roll.
        EXPECT_THAT(rolls.Rolls, IsEmpty());
    }
}

TEST(MysteryBox, LaysOutABoardFromTheKindsThatExist) {
    // The tables are temporary, and the plain auto return type makes the lambda hand back its own
    // copy of the list.
    const auto board = [](const std::string& boxCount, const std::string& kinds) {
        const std::string system =
            R"("MysteryBoxSystemConfig": {"SpecialRange": "2~2", "PremiumRange": "1~1", "BoxCount": )";
        return LoadTables(system + boxCount + R"(}, "MysteryBoxConfig": [)" + kinds + "]")
            .MysteryBoxConfigs()
            .GetMyteryBoxRandomList();
    };
    const std::string two = R"({"UniqueNum": 1}, {"UniqueNum": 3, "Type": "Special"})";
    const std::string three = two + R"(, {"UniqueNum": 2, "Type": "Premium"})";
    // Two special boxes and one premium box come first, and normal boxes fill the remaining two of
    // five places.
    EXPECT_THAT(board("5", three), UnorderedElementsAre(3, 3, 2, 1, 1));
    // The box count does not trim the special and premium boxes, so a count of 2 still gives
    // three.
    EXPECT_THAT(board("2", three), UnorderedElementsAre(3, 3, 2));
    // Without a premium kind its place stays empty, and the board has four boxes.
    EXPECT_THAT(board("5", two), UnorderedElementsAre(3, 3, 1, 1));
    EXPECT_THAT(MysteryBoxConfigManagement().GetMyteryBoxRandomList(), IsEmpty());
}

TEST(MysteryBox, HoldsASetAndTheGoldOfThePlayersBand) {
    // The capture starts before the tables load, so errors from loading are counted below as well.
    LogCapture log;
    const GameConfigLookups data = LoadTables(R"(
        "MysteryBoxConfig": [{"UniqueNum": 1, "Group": 1, "Price": [4, 6]}, {"UniqueNum": 2, "Type": "Premium", "Group": 2},
                             {"UniqueNum": 3, "Type": "Special", "Group": 3}],
        "MysteryBoxGroupConfig": [
            {"Group": 1, "UniqueNum": 11, "Reward": ["Ghost"], "Identity": [7], "CountRange": ["2~2"]},
            {"Group": 2, "UniqueNum": 21, "Reward": ["Jewel", "Skein"], "Identity": [0], "CountRange": ["3~5", "1~1"]}],
        "MysteryBoxGoldRewardLevelConfig": [
            {"Index": 2, "LevelRange": "1~10"}, {"Index": 1, "LevelRange": "5~20"}, {"Index": 3, "LevelRange": "21~30"}],
        "MysteryBoxGoldRewardConfig": [{"UniqueNum": 11, "PickCount": 2, "LevelReward": ["10~10", "90~90"]}])");
    const MysteryBoxConfigManagement& boxes = data.MysteryBoxConfigs();

    const InGameRewardInfo ghost{InGameRewardType::Ghost, 7, 2};
    const InGameRewardInfo gold{InGameRewardType::Gold, 0, 90};
    // Level 7 lies in two overlapping bands, and the gold must be 90, the second reward entry.
    // PickCount repeats it.
    EXPECT_THAT(boxes.GetBoxReward(MysteryBoxType::Normal, 7), UnorderedElementsAre(ghost, gold, gold));
    // Level 25 falls in the band with Index 3, but there are only two reward entries, so no gold
    // is added.
    EXPECT_THAT(boxes.GetBoxReward(MysteryBoxType::Normal, 25), ElementsAre(ghost));
    // Group 3 has no reward set, so the box is empty.
    EXPECT_THAT(boxes.GetBoxReward(MysteryBoxType::Special, 1), IsEmpty());
    // Of the two rewards in this set only the Jewel comes out, with a count from its range. No
    // gold row carries the set's number 21.
    EXPECT_THAT(boxes.GetBoxReward(MysteryBoxType::Premium, 1),
                ElementsAre(testing::Field(&InGameRewardInfo::Count, AllOf(Ge(3), Le(5)))));
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));

    // The second argument counts from 1, so 2 reads the price 6. Zero, a position past the list
    // and an unknown box all give -1.
    EXPECT_THAT((std::vector{boxes.GetBoxPrice(1, 0), boxes.GetBoxPrice(1, 2), boxes.GetBoxPrice(1, 3),
                             boxes.GetBoxPrice(9, 1)}),
                ElementsAre(-1, 6, -1, -1));
}

}  // namespace
}  // namespace Quondel
