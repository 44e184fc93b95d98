/*
 * Pins the exact text that numbers format to and the text that number parsing accepts, mostly
 * through tables of cases. The parse styles are compared as an ordered scale, so one row gives the
 * expected result under all three. Refused input throws FormatError when formatting and gives an
 * empty optional when parsing.
 */
#include <gtest/gtest.h>

#include "base/Format.h"
#include "base/Parse.h"

namespace Quondel {
namespace {

TEST(Format, PrintsNumbers) {
    struct Case {
        FormatArg Value;
        std::string_view Specifier;
        std::string_view Text;
    };
    // Halves round away from zero by their decimal text: 0.35f is stored slightly below 0.35 and
    // still gives 0.4. A result that rounds to zero loses its sign, as -0.04f does.
    const Case cases[] = {
        {0.1f, "", "0.1"},        {0.00001f, "", "0.00001"},
        {1.5e-6f, "", "1.5E-06"}, {9999999.0f, "", "9999999"},
        {1e7f, "", "1E+07"},      {-0.0f, "", "0"},
        {1200.0f, "", "1200"},    {1e14, "", "100000000000000"},
        {-1e100, "", "-1E+100"},  {1 / 3.0f, "", "0.3333333"},
        {-7, "D3", "-007"},       {1234, "D2", "1234"},
        {0, "N0", "0"},           {-1234567, "N0", "-1,234,567"},
        {999.5f, "N0", "1,000"},  {1234.5, "N2", "1,234.50"},
        {2.5f, "F0", "3"},        {-2.5, "F0", "-3"},
        {0.35f, "F1", "0.4"},     {0.05f, "F1", "0.1"},
        {-0.04f, "F1", "0.0"},    {0.0005, "F2", "0.00"},
        {3, "F", "3.00"},         {5, "00", "05"},
        {59.6f, "000", "060"},    {255, "x4", "00ff"},
        {true, "", "True"},       {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToString(c.Value, c.Specifier), c.Text);
}

TEST(Format, FillsItemsAndRefusesBadFormats) {
    // Doubled braces print one brace, and braces that arrive inside an argument are not read as
    // items.
    EXPECT_EQ(Format("{{{1:D2}}} {0}{0}", "{ab}", 7), "{07} {ab}{ab}");
    // The only argument is a float, so {1} is out of range and D2 does not apply.
    for (const char* bad : {"{", "}", "{0", "{}", "{1}", "{-1}", "{a}", "{0:Q}", "{0:D2}", "{0:F999}"}) {
        EXPECT_THROW(Format(bad, 1.5f), FormatError) << bad;
    }
}

TEST(Parse, EachStyleAcceptsMoreThanTheOneBefore) {
    using enum NumberStyle;
    struct Case {
        std::string_view Text;
        NumberStyle Needs;
        int Value;
    };
    const Case cases[] = {
        {" +12\n", Integer, 12},   {"-007", Integer, -7},       {"12.00", Float, 12},
        {"1.5e+1", Float, 15},     {"1200E-2", Float, 12},      {".0", Float, 0},
        {"5.", Float, 5},          {"0e99999999999", Float, 0}, {"12-", Permissive, -12},
        {"(12)", Permissive, -12}, {"1,200", Permissive, 1200}, {"-¤3", Permissive, -3},
    };
    for (const Case& c : cases) {
        for (const NumberStyle style : {Integer, Float, Permissive}) {
            // "1,200" needs Permissive, so Integer and Float must give nullopt and Permissive
            // 1200.
            const auto expected = style >= c.Needs ? std::optional(c.Value) : std::nullopt;
            EXPECT_EQ(ParseNumber<int>(c.Text, style), expected) << c.Text;
            EXPECT_EQ(ParseNumber<double>(c.Text, style), expected) << c.Text;
        }
    }
}

TEST(Parse, RefusesMalformedTextAndValuesThatDoNotFit) {
    // Permissive accepts the most, so it is the strictest check here. 1e39 is well formed but
    // exceeds the float maximum of about 3.4e38.
    for (const char* bad : {"", "-", ".", "1e", "(1", "(-1)", "-1-", "1 2", ",1", "0x1", "nan", "inf", "1e39"}) {
        EXPECT_FALSE(ParseNumber<int>(bad, NumberStyle::Permissive)) << bad;
        EXPECT_FALSE(ParseNumber<float>(bad, NumberStyle::Permissive)) << bad;
    }
    EXPECT_EQ(ParseInt(" -2147483648"), std::numeric_limits<int>::min());
    EXPECT_FALSE(ParseInt("2147483648"));
    // A value too small for float becomes zero, while one too large is refused.
    EXPECT_EQ(ParseFloat("1e-60"), 0.0f);
}

}  // namespace
}  // namespace Quondel
