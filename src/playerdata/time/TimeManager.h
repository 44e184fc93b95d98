#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"

namespace Quondel {

class TimerLogic;

/// The game's one notion of now: the device's local clock, corrected by the web time when the two are far apart.
/// It also runs the countdown timers and announces each new day.
class TimeManager : public Tracked {
public:
    /// In seconds.
    static constexpr double Day = 86'400;

    static TimeManager& Instance();

    static DateTime Now();
    /// Whether that time lies on a calendar day before today.
    static bool IsOneDayPasses(DateTime time) { return time.Date() < Now().Date(); }
    /// The time left until midnight.
    static TimeSpan FindReamin24h();

    /// Seconds since 1970 began in UTC.
    static double ToSeconds(DateTime localTime);
    static double NowToSeconds() { return ToSeconds(Now()); }
    /// Such seconds as a clock at UTC+9 shows them, wherever the device is.
    static DateTime GetDateTime(double seconds);
    static bool IsOneDayPasses(double seconds) { return seconds <= 0 || IsOneDayPasses(GetDateTime(seconds)); }
    /// The device's last midnight, or its noon when the given time has reached that.
    static double FindNearest12h(double seconds);

    /// Fired with the new time at the first tick on a later day than any seen before.
    Event<DateTime> OnChangeUpdateDateDay;
    double AppStartTime = 0;

    void OnStartApp() { AppStartTime = NowToSeconds(); }

    /// Answers whether the web time is known. Once it is, no more requests are made.
    void OnExecuteTrySyncServerTime(Delegate<void(bool)> done);
    bool IsSyncTimeFromServer() const { return isSynced_; }
    /// Takes the web's reading as local time. A difference of a minute or more turns the correction on for good.
    /// A reading outside the years 2020 to 2099 is refused, with a warning, and changes nothing.
    bool ApplyServerTime(DateTime webTime);
    /// The time in a reply of the web time page; none for a reply without one, which is logged when it is not JSON.
    static std::optional<DateTime> ReadWebTime(std::string_view page);

    /// The tick of each frame.
    void OnUpdateTimerLogic();
    /// Forgets the day, its listeners and that the web time was fetched. The correction stays.
    void Clear();

    /// How many timers are running.
    int TimerLogicCount() const;

private:
    friend class TimerLogic;

    void AppendTimerLogic(std::shared_ptr<TimerLogic> timer);

    bool isSynced_ = false;
    bool isCorrecting_ = false;
    TimeSpan serverTimeDiff_;
    /// The latest day that a tick has seen: a clock set back and forward again starts no day twice.
    std::optional<DateTime> lastTickDate_;
    std::vector<std::shared_ptr<TimerLogic>> timers_;
};

}  // namespace Quondel
