#include "playerdata/time/TimerLogic.h"

#include <utility>

#include "playerdata/time/TimeManager.h"

namespace Quondel {

void TimerLogic::StartupLogic(DateTime start) {
    if (std::exchange(isActive_, true)) return;
    intervalStart_ = start;
    remaining_ = Interval;
    TimeManager::Instance().AppendTimerLogic(shared_from_this());
}

void TimerLogic::OnUpdateTimeSpan(DateTime now) {
    if (!isActive_) return;
    // The clock went back past the start: the interval begins again rather than wait for the old start to come round.
    if (now < intervalStart_) intervalStart_ = now;
    const TimeSpan remaining = Interval - (now - intervalStart_);
    if (remaining <= TimeSpan::Zero()) {
        // First, or a listener that throws would be paid again on every frame.
        intervalStart_ = now;
        Listener.Fire();
    } else if (std::exchange(remaining_, remaining) != remaining) {
        OnUpdate.Fire();
    }
}

}  // namespace Quondel
