#pragma once

#include <memory>
#include <optional>

#include "base/DateTime.h"
#include "base/Event.h"
#include "playerdata/IUserPossessionContext.h"

namespace Quondel {

class TimerLogic;

/// Refills one possession by one unit an interval for as long as it is below a limit. It stops when it is destroyed.
class UserPossessionChargeLogic : public Tracked {
public:
    UserPossessionChargeLogic(IUserPossessionContext& context, PossessionType type, TimeSpan interval, int limit);
    UserPossessionChargeLogic(const UserPossessionChargeLogic&) = delete;
    ~UserPossessionChargeLogic();

    /// Asks the owner to add that many units.
    Event<int> OnFire;
    /// An interval began at that time, which the owner keeps for the next OnStartup.
    Event<DateTime> OnStart;
    /// The remaining time has changed.
    Event<> OnUpdate;

    /// Pays the whole intervals that have passed since the last start, or else goes on with the one that was running.
    /// A last start that lies ahead of now begins a new interval now.
    void OnStartup(DateTime lastStart);

    PossessionType TargetPossession() const { return type_; }
    TimeSpan Interval() const;
    int LimitedCount() const { return limit_; }
    /// Never lowers the limit.
    void SetLimitCount(int count) { limit_ = std::max(limit_, count); }

    bool IsActiveLogic() const;
    /// The time to the next unit; none while the possession is full.
    std::optional<TimeSpan> RemainInterval() const;

private:
    int Missing() const { return limit_ - context_->GetUserPossessionOf(type_); }
    void OnUpdatePossessionVal();
    void StartOrStop(DateTime start);

    Ref<IUserPossessionContext> context_;
    PossessionType type_;
    int limit_;
    std::shared_ptr<TimerLogic> timer_;
};

}  // namespace Quondel
