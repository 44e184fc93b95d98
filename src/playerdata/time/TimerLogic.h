#pragma once

#include <memory>

#include "base/DateTime.h"
#include "base/Event.h"

namespace Quondel {

/// A repeating countdown on the wall clock. Make it with make_shared: TimeManager holds it while it runs.
class TimerLogic : public std::enable_shared_from_this<TimerLogic> {
public:
    explicit TimerLogic(TimeSpan interval) : Interval(interval) {}

    TimeSpan Interval;
    /// Fired when the interval has run out: once, however late the tick is.
    Event<> Listener;
    /// Fired when the remaining time has changed.
    Event<> OnUpdate;

    bool IsActiveLogic() const { return isActive_; }
    /// As of the last tick.
    TimeSpan RemainInterval() const { return remaining_; }

    /// Counts the first interval from that time. Does nothing while it is running.
    void StartupLogic(DateTime start);
    void StopLogic() { isActive_ = false; }

    /// A now before the start begins the interval again from now.
    void OnUpdateTimeSpan(DateTime now);

private:
    bool isActive_ = false;
    DateTime intervalStart_;
    TimeSpan remaining_;
};

}  // namespace Quondel
