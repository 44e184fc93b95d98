/*
 * Pins down the rounding of percentages and the bounds of a shuffle, using a predictable random
 * source.
 */
#include <gmock/gmock.h>

#include "framework/util/MathUtil.h"
#include "framework/util/RandomUtil.h"

namespace Quondel {
namespace {

TEST(MathUtil, PercentagesRoundEachInItsOwnWay) {
    // Half of -199 is -99.5, which the int version takes to -100 and the long version cuts to -99.
    EXPECT_EQ(MathUtil::PercentToInt(-199, 50), -100);
    EXPECT_EQ(MathUtil::PercentToLong(-199, 50), -99);
    EXPECT_EQ(MathUtil::PercentToLong((1 << 24) + 1, 100), 1 << 24);
    EXPECT_EQ(MathUtil::PercentToUlong(5, -100), 0u);
}

TEST(RandomUtil, ShufflesOnlyWhatLiesBetweenTheBounds) {
    struct AlwaysLast : Random {
        AlwaysLast() : Random(0) {}
        std::int64_t Long(std::int64_t, std::int64_t max) override { return max - 1; }
    } random;

    std::vector list = RandomUtil::ShuffleList(4, random);
    // Each place in turn swaps with the last: 0123, 3120, 3021, 3012.
    EXPECT_THAT(list, testing::ElementsAre(3, 0, 1, 2));
    RandomUtil::Shuffle(list, 2, 99, random);
    RandomUtil::Shuffle(list, 3, -1, random);
    EXPECT_THAT(list, testing::ElementsAre(3, 0, 2, 1));
}

}  // namespace
}  // namespace Quondel
