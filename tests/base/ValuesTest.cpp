/*
 * Checks the small value helpers at their edges: UTF-8 text, the insertion-ordered map, saturating
 * numbers, inclusive ranges and Int2 parsing. The cases favour input where a plain implementation
 * goes wrong, such as malformed bytes, NaN, reversed bounds and removal from the middle of an
 * index.
 */
#include <set>

#include <gmock/gmock.h>

#include "base/Int2.h"
#include "base/OrderedMap.h"
#include "base/Range.h"
#include "base/Text.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Text, CutsByCodePointAndSurvivesMalformedBytes) {
    EXPECT_EQ(CodePointSubstring("aé유👻z", 1, 3), "é유👻");
    EXPECT_EQ(CodePointSubstring("aé", 5, 1), "");
    // Four stray bytes count one each, and the z makes five.
    EXPECT_EQ(CodePointCount("\x80\xE2z\xF0\x9F"), 5);

    std::string rebuilt;
    // PopCodePoint shortens rest on each pass, which is what ends the loop.
    for (std::string_view rest = "aé유👻\xFF"; !rest.empty();) AppendCodePoint(rebuilt, PopCodePoint(rest));
    EXPECT_EQ(rebuilt, "aé유👻\uFFFD");

    // Each malformed byte becomes one replacement; the last code point and the one before the surrogates pass.
    const std::pair<std::string_view, int> texts[] = {
        {"\xED\xA0\x80", 3}, {"\xED\xBF\xBF", 3}, {"\xF4\x90\x80\x80", 4}, {"\xF5\x80\x80\x80", 4},
        {"\xC0\xAF", 2},     {"\xE0\x80\xAF", 3}, {"\xF0\x80\x80\xAF", 4}, {"\xF4\x8F\xBF\xBF", 0},
        {"\xED\x9F\xBF", 0}, {"\xEE\x80\x80", 0},
    };
    // The malformed rows are encoded surrogates, values above U+10FFFF and overlong forms. A count
    // of zero means the text must come back unchanged.
    for (const auto& [text, malformed] : texts) {
        const std::string wellFormed = WellFormedUtf8(text);
        EXPECT_EQ(wellFormed,
                  malformed == 0 ? std::string(text) : ReplaceAll(std::string(malformed, '?'), "?", "\uFFFD"))
            << testing::PrintToString(text);
    }
}

TEST(Text, SplitsAndReplacesAtTheEdges) {
    EXPECT_THAT(Split(",a,", ','), ElementsAre("", "a", ""));
    EXPECT_THAT(Words(" a \t b\n"), ElementsAre("a", "b"));
    EXPECT_EQ(Join({"", "a"}, ","), ",a");
    // The search resumes after the inserted text: the first two letters become "aaa" and the last
    // one is copied. Searching the result again would never end.
    EXPECT_EQ(ReplaceAll("aaa", "aa", "aaa"), "aaaa");
    EXPECT_EQ(ReplaceAll("a", "", "b"), "a");
}

TEST(Text, AnExcerptIsShortAndEndsBetweenCodePoints) {
    // This is 60 code points but 62 bytes, so the limit counts code points while the note reports
    // bytes.
    const std::string sixty = std::string(59, 'a') + "유";
    EXPECT_EQ(Excerpt(sixty), sixty);
    EXPECT_EQ(Excerpt(sixty + "x"), sixty + "... (63 bytes)");
    EXPECT_EQ(Excerpt(std::string(10'000'000, '9')), std::string(60, '9') + "... (10000000 bytes)");
}

TEST(OrderedMap, KeepsItsOrderAndItsIndexThroughRemovals) {
    OrderedMap<int, char> map{{5, 'a'}, {3, 'b'}, {9, 'c'}};
    EXPECT_FALSE(map.Add(9, 'x'));
    EXPECT_TRUE(map.Remove(5));
    map[5] = 'd';
    EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair(3, 'b'), Pair(9, 'c'), Pair(5, 'd')));
    // Removing 5 moved the entries behind it, so finding 9 shows that the index followed. The
    // value shows that the refused Add did not overwrite it.
    EXPECT_EQ(map.Get(9), 'c');
}

TEST(Math, NarrowingSaturates) {
    using Limits = std::numeric_limits<int>;
    EXPECT_EQ(Saturate<int>(-1.9f), -1);
    // The int maximum itself rounds up to this float, so a check that converts the limit to float
    // must treat equality as too large.
    EXPECT_EQ(Saturate<int>(2147483648.0f), Limits::max());
    EXPECT_EQ(Saturate<int>(-INFINITY), Limits::min());
    EXPECT_EQ(Saturate<int>(NAN), 0);
    EXPECT_EQ(Saturate<std::uint32_t>(-1), 0u);
    EXPECT_EQ(SaturatingAdd(Limits::min(), -1), Limits::min());
}

TEST(Range, IncludesBothEnds) {
    Random random(1);
    std::set<int> picked;
    // Missing one of three equally likely values in 100 picks is practically impossible, and the
    // fixed seed makes the outcome repeatable.
    for (int i = 0; i < 100; ++i) picked.insert(IntRange{1, 3}.RandomPick(random));
    EXPECT_THAT(picked, ElementsAre(1, 2, 3));
    // Reversed bounds give the first one.
    EXPECT_EQ((IntRange{5, 3}.RandomPick(random)), 5);
    EXPECT_TRUE((LongRange{2, 4}.Contains(4)));
    EXPECT_EQ((IntRange{2, 4}.DistanceTo(9)), 5);
}

TEST(Int2, ParsesOrFallsBack) {
    EXPECT_EQ(Int2::Parse("(3,-4)", Int2::One()).ToString(), "(3,-4)");
    for (const char* bad : {"", "()", ",4", "34"}) EXPECT_EQ(Int2::Parse(bad, Int2::One()), Int2::One()) << bad;
}

}  // namespace
}  // namespace Quondel
