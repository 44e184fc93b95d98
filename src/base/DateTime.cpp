#include "base/DateTime.h"

#include <ctime>
#include <stdexcept>
#include <utility>

#include "base/Format.h"
#include "base/Text.h"

namespace Quondel {
namespace {

namespace chrono = std::chrono;

constexpr int LastYear = 9999;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

struct Parts {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    std::optional<DateTime> Join() const {
        const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
        if (!within(Year, 1, LastYear) || !within(Month, 1, 12) ||
            !within(Day, 1, DateTime::DaysInMonth(Year, Month)) || !within(Hour, 0, 23) || !within(Minute, 0, 59) ||
            !within(Second, 0, 59)) {
            return std::nullopt;
        }
        const std::int64_t days = (chrono::sys_days(chrono::year(Year) / Month / Day) - FirstDay).count();
        return DateTime((((days * 24 + Hour) * 60 + Minute) * 60 + Second) * TimeSpan::TicksPerSecond);
    }
};

chrono::year_month_day CalendarOf(DateTime time) {
    return FirstDay + chrono::days(time.Ticks() / TimeSpan::TicksPerDay);
}

bool IsLimit(DateTime time) {
    return time == DateTime::MinValue() || time == DateTime::MaxValue();
}

TimeSpan ZoneOffsetAt(DateTime utc) {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    tzset();
    localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

class DateScanner {
public:
    explicit DateScanner(std::string_view text) : rest_(Trim(text)) {}

    std::optional<DateTime> Scan() {
        if (!TakeDate()) return std::nullopt;
        if ((Take("T") || TakeBlanks()) && !(TakeTime() && TakeHalfOfDay())) return std::nullopt;
        if (!TakeZone() || !rest_.empty()) return std::nullopt;

        const std::optional<DateTime> time = parts_.Join();
        if (!time) return std::nullopt;
        return zone_ ? (*time + fraction_ - *zone_).ToLocalTime() : *time + fraction_;
    }

private:
    bool Take(std::string_view token) {
        if (!EqualsIgnoreCase(rest_.substr(0, token.size()), token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    bool TakeBlanks() { return std::exchange(rest_, Trim(rest_)).size() != rest_.size(); }

    /// Answers how many digits it took.
    int TakeNumber(int& number, int maxDigits = 2) {
        int count = 0;
        number = 0;
        for (; count < maxDigits && !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9'; ++count) {
            number = number * 10 + (rest_[0] - '0');
            rest_.remove_prefix(1);
        }
        return count;
    }

    bool TakeSeparator() { return Take("-") || Take("/") || Take("."); }

    bool TakeDate() {
        if (TakeNumber(parts_.Year, 4) == 4) {
            return TakeSeparator() && TakeNumber(parts_.Month) && TakeSeparator() && TakeNumber(parts_.Day);
        }
        parts_.Month = parts_.Year;
        return TakeSeparator() && TakeNumber(parts_.Day) && TakeSeparator() && TakeNumber(parts_.Year, 4) == 4;
    }

    bool TakeTime() {
        if (!TakeNumber(parts_.Hour) || !Take(":") || !TakeNumber(parts_.Minute)) return false;
        if (!Take(":")) return true;
        if (!TakeNumber(parts_.Second)) return false;
        if (Take(".")) {
            std::int64_t unit = TimeSpan::TicksPerSecond;
            for (int digit = 0; TakeNumber(digit, 1);) fraction_ += TimeSpan(digit * (unit /= 10));
        }
        return true;
    }

    bool TakeHalfOfDay() {
        TakeBlanks();
        const bool afternoon = Take("PM");
        if (!afternoon && !Take("AM")) return true;
        if (parts_.Hour > 12) return false;
        parts_.Hour = parts_.Hour % 12 + (afternoon ? 12 : 0);
        return true;
    }

    bool TakeZone() {
        TakeBlanks();
        if (Take("Z")) {
            zone_ = TimeSpan::Zero();
        } else if (const bool west = Take("-"); west || Take("+")) {
            int hours = 0;
            int minutes = 0;
            if (!TakeNumber(hours)) return false;
            Take(":");
            TakeNumber(minutes);
            if (hours > 14 || minutes > 59) return false;
            zone_ = TimeSpan::FromMinutes((west ? -1 : 1) * (hours * 60 + minutes));
        }
        return true;
    }

    std::string_view rest_;
    Parts parts_;
    TimeSpan fraction_;
    std::optional<TimeSpan> zone_;
};

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> time = Parts{year, month, day, hour, minute, second}.Join();
    if (!time) {
        throw std::out_of_range(
            Format("No such time: {0}-{1}-{2} {3}:{4}:{5}", year, month, day, hour, minute, second));
    }
    *this = *time;
}

DateTime DateTime::FromSystemTime(chrono::system_clock::time_point time) {
    using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return UnixEpoch() + TimeSpan(chrono::floor<Ticks>(time.time_since_epoch()).count());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    return DateScanner(text).Scan();
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return int(CalendarOf(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(unsigned(CalendarOf(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(unsigned(CalendarOf(*this).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddMonths(int count) const {
    const std::int64_t months = std::int64_t{Year()} * 12 + (Month() - 1) + count;
    const auto year = static_cast<int>(months / 12);
    const auto month = static_cast<int>(months % 12) + 1;
    if (year < 1) return MinValue();
    if (year > LastYear) return MaxValue();
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
    return IsLimit(*this) ? *this : *this + ZoneOffsetAt(*this);
}

DateTime DateTime::ToUniversalTime() const {
    // The offset depends on the answer, so a first guess is refined once.
    return IsLimit(*this) ? *this : *this - ZoneOffsetAt(*this - ZoneOffsetAt(*this));
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> parts[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                      {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
    std::string text(pattern);
    for (const auto& [symbol, value] : parts) {
        text = ReplaceAll(text, symbol, Quondel::ToString(value, symbol.size() == 4 ? "D4" : "D2"));
    }
    return text;
}

}  // namespace Quondel
