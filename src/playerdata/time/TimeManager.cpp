/*
 * Supplies the game's current time and drives what depends on it. A fetched page is parsed,
 * checked for a plausible year and turned into an offset, which Now adds to the device clock once
 * correction is on. The tick hands one reading of that time to the running timers, drops the
 * stopped ones, then compares dates to announce a new day. The static methods and the timers share
 * one engine-local instance.
 */
#include "playerdata/time/TimeManager.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "engine/EngineLocal.h"
#include "engine/platform/Platform.h"
#include "framework/json/JsonReader.h"
#include "playerdata/time/TimerLogic.h"
#include "services/web/WebEndpoint.h"

namespace Quondel {
namespace {

constexpr TimeSpan SmallestCorrection = TimeSpan::FromMinutes(1);
constexpr double HomeZoneHours = 9;

EngineLocal<TimeManager> instance;

struct NetServerTimeData {
    DateTime UtcNow;

    static void Describe(Fields<NetServerTimeData>& fields) { fields.Add("CurrentUTC", &NetServerTimeData::UtcNow); }
};

/// A web time outside these years is a fault of the page, and taking it would move every stamp of the game with it.
bool IsPlausibleWebTime(DateTime time) {
    static const DateTime earliest(2020, 1, 1);
    static const DateTime latest(2100, 1, 1);
    return time >= earliest && time < latest;
}

}  // namespace

std::optional<DateTime> TimeManager::ReadWebTime(std::string_view page) {
    NetServerTimeData reply;
    Log::Guard("ReadWebTime", [&] {
        ReadingJsonOf("the web time page", [&] { PX::JsonIO::JsonReader::ReadFromString(page, reply); });
    });
    // A time that was never filled in is told apart by its value: nothing later than MinValue
    // counts as a reading.
    return reply.UtcNow > DateTime::MinValue() ? std::optional(reply.UtcNow) : std::nullopt;
}

TimeManager& TimeManager::Instance() {
    return *instance;
}

DateTime TimeManager::Now() {
    const DateTime device = Platform::Current().Now();
    return instance->isCorrecting_ ? device + instance->serverTimeDiff_ : device;
}

TimeSpan TimeManager::FindReamin24h() {
    // At 22:30 this gives an hour and a half; at midnight itself it gives a full day, not zero.
    return TimeSpan::FromDays(1) - Now().TimeOfDay();
}

double TimeManager::ToSeconds(DateTime localTime) {
    return (localTime.ToUniversalTime() - DateTime::UnixEpoch()).TotalSeconds();
}

DateTime TimeManager::GetDateTime(double seconds) {
    // Zero seconds gives 9:00 on 1 January 1970. This undoes ToSeconds only where the device's own
    // zone is UTC+9.
    return DateTime::UnixEpoch().AddSeconds(seconds).AddHours(HomeZoneHours);
}

double TimeManager::FindNearest12h(double seconds) {
    const double midnight = ToSeconds(Platform::Current().Now().Date());
    const double noon = midnight + Day / 2;
    // A time at 11:59 today gives midnight and one at 12:00 gives noon. A time from an earlier day
    // also gives today's midnight.
    return seconds < noon ? midnight : noon;
}

void TimeManager::OnExecuteTrySyncServerTime(Delegate<void(bool)> done) {
    // Reachability is tested first, so an offline device is answered false even after a successful
    // sync.
    if (!Platform::Current().IsNetworkReachable) return done(false);
    if (isSynced_) return done(true);
    const auto receive = [this, done](const std::string& page) {
        const std::optional<DateTime> webTime = ReadWebTime(page);
        done(webTime && ApplyServerTime(*webTime));
    };
    WebEndpoint::Fetch(WebPage::CurrentTime, {this, receive});
}

bool TimeManager::ApplyServerTime(DateTime webTime) {
    if (!IsPlausibleWebTime(webTime)) {
        Log::Warning("The web time {0} is refused: it lies outside the years 2020 to 2099", webTime.ToString());
        return false;
    }
    isSynced_ = true;
    // Measured against the raw device clock, not Now, which may already include an earlier offset.
    // Web 12:05 against device 12:00 stores plus five minutes.
    serverTimeDiff_ = webTime - Platform::Current().Now();
    // The larger of the difference and its negative is its absolute value: -90 seconds counts as
    // 90 and turns correction on. With 40 seconds the flag keeps its value, but the new offset is
    // stored and is used if correction was already on.
    isCorrecting_ |= std::max(serverTimeDiff_, -serverTimeDiff_) >= SmallestCorrection;
    return true;
}

void TimeManager::OnUpdateTimerLogic() {
    const DateTime now = Now();

    // Listeners start and stop timers, so the list only grows during the pass, and newcomers wait for the next frame.
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) timers_[i]->OnUpdateTimeSpan(now);
    // Removal waits until the pass is over, because erasing inside the loop would shift the
    // indexes it walks by.
    std::erase_if(timers_, [](const auto& timer) { return !timer->IsActiveLogic(); });

    const DateTime today = now.Date();
    if (lastTickDate_ && today <= *lastTickDate_) return;
    // The first tick only records the date; with no earlier day to compare, nothing is announced.
    const bool isNewDay = lastTickDate_.has_value();
    // Stored before the event fires, so a listener that throws does not get the same day again on
    // the next frame.
    lastTickDate_ = today;
    if (isNewDay) OnChangeUpdateDateDay.Fire(now);
}

void TimeManager::Clear() {
    // The next tick then counts as a first one and announces no new day. Running timers are left
    // in the list.
    lastTickDate_.reset();
    OnChangeUpdateDateDay.Clear();
    isSynced_ = false;
}

int TimeManager::TimerLogicCount() const {
    return static_cast<int>(std::ranges::count_if(timers_, &TimerLogic::IsActiveLogic));
}

void TimeManager::AppendTimerLogic(std::shared_ptr<TimerLogic> timer) {
    // A timer stopped and started again before the next tick is still listed; a second entry would
    // tick it twice a frame.
    if (std::ranges::find(timers_, timer) == timers_.end()) timers_.push_back(std::move(timer));
}

}  // namespace Quondel
