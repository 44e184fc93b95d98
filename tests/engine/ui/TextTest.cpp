/*
 * Checks where text breaks into lines, how it shrinks to its box, and that it follows a change of
 * the default font. The first test works on TextLayout alone through Wrapped, which measures a
 * sample string instead of relying on pixel widths. The others build a Text component and read its
 * measures straight after a change, without an engine step, so these must be brought up to date
 * when asked for.
 */
#include "base/Text.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

/// The lines, joined by "|", in a width that just holds `room`.
std::string Wrapped(const std::string& text, const std::string& room, bool readTags = true) {
    TextLayout layout;
    // Tags are not read in the sample, so markup in `room` counts as visible characters. The case
    // with the malformed colour needs this, since its tags stay in the text and take up width.
    layout.Set(room, Font::Default(), false);
    const float width = layout.NaturalWidth();
    layout.Set(text, Font::Default(), readTags);

    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Wrap(width)) {
        lines.emplace_back();
        for (int i = line.Begin; i < line.End; ++i) AppendCodePoint(lines.back(), layout.Characters()[i].Code);
    }
    return Join(lines, "|");
}

TEST(Text, BreaksLinesAsEachLanguageDoes) {
    const TestEngine engine;
    // Spaces at a break are dropped, and a word too long for the line is split, with at least one
    // character on each line even at width 0. A Japanese full stop may not begin a line, so "だ"
    // moves down with it, and an opening bracket may not end one.
    const std::array<std::string, 3> cases[] = {
        {"one two   three", "one two", "one two|three"},
        {"sweet-toothed", "toothed..", "sweet-|toothed"},
        {"/tmp/a/bcd", "/tmp/a/b", "/tmp/a/|bcd"},
        // A count goes to the next line whole, whatever its digits, rather than break at its slash.
        {"a 1/2", "a 1/", "a|1/2"},
        {"a 1/9", "a 1/", "a|1/9"},
        {"a 1/0", "a 1/", "a|1/0"},
        {"ghosts 12/20", "ghosts 12/", "ghosts|12/20"},
        {"처치 3/9", "처치 3/", "처치|3/9"},
        {"おばけ3/9体", "おばけ3/", "おばけ|3/9体"},
        {"aaaaa", "aa", "aa|aa|a"},
        {"ab", "", "a|b"},
        {"a\r\n\nb\n", "aaa", "a||b|"},
        {"유령을 모두 잡으세요", "유령을 모두 잡으", "유령을 모두|잡으세요"},
        {"おばけをたおそう", "おばけをた", "おばけをた|おそう"},
        {"おばけだ。はい", "おばけだ", "おばけ|だ。はい"},
        {"おばけ「はい」", "おばけだ", "おばけ|「はい」"},
        {"あと1200点", "おばけだ", "あと|1200点"},
        {"<color=red>a<color=#00FF0080>b</color></color>c", "abc", "abc"},
        {"<color=#12>a</color>", "<color=#12>a</color>", "<color=#12>a</color>"},
    };
    for (const auto& [text, room, expected] : cases) EXPECT_EQ(Wrapped(text, room), expected);
    EXPECT_EQ(Wrapped("<color=red>a", "<color=red>a", false), "<color=red>a");
}

TEST(Text, ShrinksToFitAndSaysWhenItCannot) {
    const LogCapture log;
    TestEngine engine;
    const Ref<Text> text =
        engine.Build(R"(<Node size="200,50"><Has.Text Size="40" MinSize="20"/></Node>)")->Get<Text>();

    text->Value = "Play";
    EXPECT_EQ(text->ShownSize(), 40);

    text->Value = "Congratulations";
    // PreferredWidth is measured at the full size of 40 and not at the shrunken one; at a width of
    // 320, for instance, the shown size would be 40 * 200 / 320 = 25. The single word shrinks
    // instead of being split.
    EXPECT_NEAR(text->ShownSize(), 40 * 200 / text->PreferredWidth(), 1);
    EXPECT_EQ(text->LineCount(), 1);
    EXPECT_FALSE(text->Overflows());

    text->Value = "Far too many words to go into so small a box, however they shrink";
    EXPECT_EQ(text->ShownSize(), 20);
    EXPECT_TRUE(text->Overflows());

    // The height asked for is that of the text at size 40, wrapped at 200, so the box then holds
    // it without shrinking.
    text->GetNode().SetSize({200, text->PreferredHeight(200)});
    EXPECT_EQ(text->ShownSize(), 40);
    EXPECT_FALSE(text->Overflows());
}

TEST(Text, FollowsTheDefaultFont) {
    const LogCapture log;
    TestEngine engine;
    const Ref<Text> text = engine.Build(R"(<Node><Has.Text Value="Moonlit marsh"/></Node>)")->Get<Text>();
    const float before = text->PreferredWidth();
    Font::SetDefault(Resources::Load<Font>("font/NotoSansJP-Bold"));
    EXPECT_NE(text->PreferredWidth(), before);
}

}  // namespace
}  // namespace Quondel
