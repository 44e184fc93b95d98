/*
 * Couples a possession's balance to a repeating timer, which runs while units are missing and
 * stops at the limit. Nothing is added here: OnFire asks the owner to do it, and balance changes
 * come back through the context's event. That event is heard only after OnStartup, which also
 * settles the time since the last start.
 */
#include "playerdata/time/UserPossessionChargeLogic.h"

#include <algorithm>

#include "playerdata/time/TimeManager.h"
#include "playerdata/time/TimerLogic.h"

namespace Quondel {

UserPossessionChargeLogic::UserPossessionChargeLogic(IUserPossessionContext& context, PossessionType type,
                                                     TimeSpan interval, int limit)
    : context_(context), type_(type), limit_(limit), timer_(std::make_shared<TimerLogic>(interval)) {
    timer_->Listener.Add({this, [this] { OnFire.Fire(1); }});
    timer_->OnUpdate.Add({this, [this] { OnUpdate.Fire(); }});
}

UserPossessionChargeLogic::~UserPossessionChargeLogic() {
    // The time manager shares ownership of a running timer; once stopped, it is dropped at the
    // next tick.
    timer_->StopLogic();
}

void UserPossessionChargeLogic::OnStartup(DateTime lastStart) {
    context_->OnUpdatePossession().Add({this, &UserPossessionChargeLogic::OnUpdatePossessionVal});

    const DateTime now = TimeManager::Now();
    const TimeSpan elapsed = now - lastStart;
    // A start in the future was stamped by a clock that ran ahead; kept, it would hold the refill back until then.
    if (elapsed < TimeSpan::Zero()) return StartOrStop(now);
    if (Missing() <= 0 || elapsed < Interval()) return StartOrStop(lastStart);

    // Dividing by at least one tick keeps a zero interval from dividing by zero. With 10-minute
    // intervals, 25 minutes give 2 units, or 1 if only one is missing. The check above ensures
    // that Missing is at least 1, as the clamp's upper bound must not fall below its lower one.
    const std::int64_t intervals = elapsed.Ticks() / std::max<std::int64_t>(Interval().Ticks(), 1);
    OnFire.Fire(std::clamp(Saturate<int>(intervals), 1, Missing()));
    OnUpdatePossessionVal();
}

TimeSpan UserPossessionChargeLogic::Interval() const {
    return timer_->Interval;
}

bool UserPossessionChargeLogic::IsActiveLogic() const {
    return timer_->IsActiveLogic();
}

std::optional<TimeSpan> UserPossessionChargeLogic::RemainInterval() const {
    return IsActiveLogic() ? std::optional(timer_->RemainInterval()) : std::nullopt;
}

void UserPossessionChargeLogic::OnUpdatePossessionVal() {
    StartOrStop(TimeManager::Now());
}

void UserPossessionChargeLogic::StartOrStop(DateTime start) {
    if (Missing() <= 0) return timer_->StopLogic();
    // A running countdown keeps its start, so spending another unit does not set it back.
    if (IsActiveLogic()) return;
    OnStart.Fire(start);
    timer_->StartupLogic(start);
}

}  // namespace Quondel
