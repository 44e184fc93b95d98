/*
 * Checks calendar arithmetic, the limits of the range, parsing and time zone conversion of
 * DateTime. Parsing is tested through Reprint, which prints the result in one fixed form, so that
 * a table of texts covers both good and bad input.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "base/DateTime.h"
#include "base/ScopeExit.h"

namespace Quondel {
namespace {

std::string Reprint(std::string_view text) {
    const std::optional<DateTime> time = DateTime::Parse(text);
    return time ? time->ToString("yyyy-MM-dd HH:mm:ss") : "none";
}

TEST(DateTime, KnowsTheCalendar) {
    // The last half minute of a leap day: day 31 + 29 = 60 of the year, 30 seconds before March,
    // and without a counterpart in 2023, where twelve months back lands on the 28th.
    const DateTime leapDay(2024, 2, 29, 23, 59, 30);
    EXPECT_EQ(leapDay.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.AddSeconds(30), DateTime(2024, 3, 1));
    EXPECT_EQ(leapDay.AddMonths(-12).Date(), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime::FromSystemTime(std::chrono::sys_seconds(std::chrono::seconds(1'709'251'170))), leapDay);
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
}

TEST(DateTime, StopsAtBothEnds) {
    EXPECT_EQ(DateTime().AddDays(-1).ToString(), "0001-01-01 00:00");
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e300).ToString(), "9999-12-31 23:59");
    EXPECT_EQ(DateTime(2024, 1, 1).AddMonths(std::numeric_limits<int>::min()), DateTime::MinValue());
    // The smallest 64-bit value has no positive counterpart, so simply negating it would overflow;
    // the result must still stop at the upper end.
    EXPECT_EQ(DateTime() - TimeSpan(std::numeric_limits<std::int64_t>::min()), DateTime::MaxValue());
}

TEST(DateTime, ReadsTheGeneralForms) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"2024-03-01", "2024-03-01 00:00:00"},
        {" 2024-03-01 09:30 ", "2024-03-01 09:30:00"},
        {"2024-03-01T09:30:15.999999999", "2024-03-01 09:30:15"},
        {"3/1/2024 12:05 AM", "2024-03-01 00:05:00"},
        {"03/01/2024 1:05:09 pm", "2024-03-01 13:05:09"},
    };
    // Fractions of a second are cut off, not rounded, and 12 AM is hour 0.
    for (const auto& [text, expected] : cases) EXPECT_EQ(Reprint(text), expected);
    for (const char* bad : {"", "2023-02-29", "2024-13-01", "0000-01-01", "2024-03-01 24:00", "2024-03-01T", "1/2/3"}) {
        EXPECT_EQ(Reprint(bad), "none") << bad;
    }
}

TEST(DateTime, ConvertsBetweenZones) {
    const char* zone = std::getenv("TZ");
    // The zone belongs to the whole process, so it is put back, or unset if there was none, even
    // when the test leaves early.
    const ScopeExit restore([old = zone ? std::optional<std::string>(zone) : std::nullopt] {
        old ? setenv("TZ", old->c_str(), 1) : unsetenv("TZ");
    });
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);

    EXPECT_EQ(Reprint("2024-01-01T23:30:00Z"), "2024-01-02 00:30:00");
    // 09:00 at -03:30 is 12:30 UTC, and summer time adds two hours: 14:30.
    EXPECT_EQ(Reprint("2024-07-01T09:00-03:30"), "2024-07-01 14:30:00");
    // Half an hour before the clocks change, so the offset is still one hour.
    EXPECT_EQ(DateTime(2024, 3, 31, 1, 30).ToUniversalTime(), DateTime(2024, 3, 31, 0, 30));
    EXPECT_EQ(DateTime::MinValue().ToLocalTime(), DateTime::MinValue());
}

}  // namespace
}  // namespace Quondel
