/*
 * Pins the stored numbers of reward, price and shop kinds, and checks the formulas by which
 * attributes and properties grow. Kinds are cast from plain integers, so renumbering an enum
 * breaks the expected lists even where the names still match. The tests work on structs built in
 * place and need no engine, workbook or translations.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/rewards/InGamePriceInfo.h"
#include "config/rewards/InGameRewardInfo.h"
#include "config/rewards/ItemAttribute.h"
#include "config/shop/ShopProductConfig.h"

namespace Quondel {
namespace {

using testing::ElementsAre;

// Takes the class test as a member function pointer and returns the stored values that pass it.
// The range reaches from -1 to 33, past the ends of the valid kinds, so 35 values are tried and 31
// of them are valid.
std::vector<int> RewardKindsWhere(bool (InGameRewardInfo::*test)() const) {
    std::vector<int> kinds;
    for (int kind = -1; kind <= 33; ++kind) {
        if ((InGameRewardInfo{static_cast<InGameRewardType>(kind)}.*test)()) kinds.push_back(kind);
    }
    return kinds;
}

TEST(Rewards, KindsFallIntoTheirClassesByStoredValue) {
    EXPECT_THAT(RewardKindsWhere(&InGameRewardInfo::IsPossession), ElementsAre(4, 6, 8, 9, 10, 11, 12, 13));
    EXPECT_THAT(RewardKindsWhere(&InGameRewardInfo::IsGhostRandomItem), ElementsAre(14, 16, 17, 18));
    EXPECT_THAT(RewardKindsWhere(&InGameRewardInfo::IsRandomEquipItem),
                ElementsAre(19, 20, 21, 22, 23, 24, 25, 26, 27));
    EXPECT_EQ(RewardKindsWhere(&InGameRewardInfo::IsValid).size(), 31u);
}

TEST(Rewards, ARewardOrPriceIsThePossessionOfTheSameName) {
    for (const InGameRewardType kind : EnumValues<InGameRewardType>()) {
        // The enums are matched by name and not by number; a kind without a namesake among the
        // possessions is expected to give None.
        const PossessionType expected = EnumFromName<PossessionType>(EnumName(kind)).value_or(PossessionType::None);
        EXPECT_EQ(InGameRewardInfo{kind}.AsPossession(), expected) << EnumName(kind);
    }
    for (const InGamePriceType kind : EnumValues<InGamePriceType>()) {
        const PossessionType expected = EnumFromName<PossessionType>(EnumName(kind)).value_or(PossessionType::None);
        EXPECT_EQ(InGamePriceInfo{kind}.AsPossession(), expected) << EnumName(kind);
    }
}

TEST(Rewards, EveryKindOfTheShopTableHasItsReward) {
    std::vector<int> rewards;
    for (int kind = 0; kind <= 31; ++kind) {
        rewards.push_back(ToNumber(ShopProductConfig::ConvertRewardType(static_cast<ShopItemSrcPos>(kind))));
    }
    // The position in this list is the shop kind and the entry is the reward kind: shop kind 11
    // gives reward 13, and 12 gives 11. Kinds 0, 1, 7 and 31 give 0.
    EXPECT_EQ(rewards, (std::vector{0,  0,  3,  4,  6,  5,  1,  0,  8,  9,  10, 13, 11, 12, 14, 16,
                                    17, 18, 19, 28, 29, 30, 20, 21, 22, 23, 24, 25, 26, 27, 31, 0}));
}

TEST(ItemAttribute, GrowsWithItsLevel) {
    // The value is the base plus the step for each level after the first: 2.7 + 0.5 × 2 = 3.7 at
    // level 3. Levels below 1 and a negative step add nothing. As an int, 3.7 is cut to 3, but
    // 2.995 becomes 3 when a step led to it and 2 when it is the bare base. Values too large for
    // an int stop at INT_MAX.
    const struct {
        float Base, Step;
        int Level;
        float AsFloat;
        int AsInt;
    } cases[] = {
        {2.7f, 0.5f, 3, 3.7f, 3},  {2.7f, 0.5f, 1, 2.7f, 2}, {2.7f, 0.5f, -4, 2.7f, 2},     {2, 0.995f, 2, 2.995f, 3},
        {2.995f, 0, 5, 2.995f, 2}, {5, -1, 4, 5, 5},         {1e20f, 1, 2, 1e20f, INT_MAX},
    };
    for (const auto& [base, step, level, asFloat, asInt] : cases) {
        SCOPED_TRACE(testing::Message() << base << " + " << step << " at " << level);
        // The main and the sub fields get the same numbers, because both pairs must follow one
        // formula.
        const ItemAttribute main{.FloatParam = base, .LevelUpAdd = step};
        const ItemAttribute sub{.SubParam = base, .SubLevelUpAdd = step};
        EXPECT_FLOAT_EQ(main.CalcAttributeToFloat(level), asFloat);
        EXPECT_FLOAT_EQ(sub.SubCalcAttributeToFloat(level), asFloat);
        EXPECT_EQ(main.CalcAttributeToInt(level), asInt);
        EXPECT_EQ(sub.SubCalcAttributeToInt(level), asInt);
    }
}

TEST(LevelUpProperty, CountsLevelsFromTheBaseLevel) {
    const LevelUpProp prop{.GradeUpMul = 2, .LevelUpMul = 1.5f, .LevelUpAdd = 1, .BaseLevel = 3};
    // Level 5 is two above the base level, so the level factor is 1.5 × 2 = 3 and the addition 1 ×
    // 2 = 2; the 4 is the share of grade 3. At or below the base level the result is 0, not
    // negative.
    EXPECT_EQ(LevelUpProperty::LevelUpInt(10, 3, 5, prop), 10 * 4 * 3 + 2);
    EXPECT_EQ(LevelUpProperty::LevelUpInt(10, 3, 3, prop), 0);
    EXPECT_EQ(LevelUpProperty::LevelUpInt(10, 0, 0, {.LevelUpAdd = 1}), 10);
    EXPECT_EQ(LevelUpProperty::LevelUpInt(10, 1, 2, {.BaseLevel = 3}), 0);
}

}  // namespace
}  // namespace Quondel
