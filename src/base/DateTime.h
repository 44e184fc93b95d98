#pragma once

#include <algorithm>
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Math.h"

namespace Quondel {

/// A length of time in ticks of 100 ns. Arithmetic saturates.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    static constexpr TimeSpan Zero() { return {}; }
    /// These round to the millisecond.
    static constexpr TimeSpan FromMilliseconds(double count) {
        constexpr std::int64_t Limit = std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond;
        const auto rounded = Saturate<std::int64_t>(count < 0 ? count - 0.5 : count + 0.5);
        return TimeSpan(std::clamp(rounded, -Limit, Limit) * TicksPerMillisecond);
    }
    static constexpr TimeSpan FromSeconds(double count) { return FromMilliseconds(count * 1000); }
    static constexpr TimeSpan FromMinutes(double count) { return FromSeconds(count * 60); }
    static constexpr TimeSpan FromHours(double count) { return FromMinutes(count * 60); }
    static constexpr TimeSpan FromDays(double count) { return FromHours(count * 24); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    /// The parts as a clock shows them; all are negative in a negative span.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    constexpr TimeSpan operator-() const {
        return TimeSpan(-std::max(ticks_, -std::numeric_limits<std::int64_t>::max()));
    }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(ticks_, other.ticks_)); }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day without a zone, from year 1 to 9999. It starts as MinValue, which stored files use
/// for "never". Arithmetic stops at both ends.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(std::clamp<std::int64_t>(ticks, 0, MaxTicks)) {}
    /// Raises std::out_of_range for a day or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    /// 1970-01-01 00:00.
    static constexpr DateTime UnixEpoch() { return DateTime(719'162 * TimeSpan::TicksPerDay); }

    /// That instant in UTC.
    static DateTime FromSystemTime(std::chrono::system_clock::time_point time);
    /// Reads "2024-03-01" or "3/1/2024", then an optional "09:30[:15[.25]]" after a blank or "T", with AM or PM or a
    /// zone. A zone ("Z", "+09:00") converts the result to local time.
    static std::optional<DateTime> Parse(std::string_view text);
    static int DaysInMonth(int year, int month);

    /// Counts 100 ns from MinValue.
    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// 1 on the first of January.
    int DayOfYear() const;
    constexpr Quondel::DayOfWeek DayOfWeek() const {
        return static_cast<Quondel::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
    }
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    /// The midnight that began this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int count) const;

    /// From UTC to the device's zone, and back. MinValue and MaxValue stay what they are.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// Replaces yyyy, MM, dd, HH, mm and ss in the pattern. The default is the form of stored files.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm") const;

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(SaturatingAdd(ticks_, span.Ticks())); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    std::int64_t ticks_ = 0;
};

}  // namespace Quondel
