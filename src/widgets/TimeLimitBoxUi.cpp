/*
 * Parses two moments once at creation, then compares the game's clock with them every second and
 * switches the node, with both moments included.
 */
#include "widgets/TimeLimitBoxUi.h"

#include "playerdata/NetClientLogic.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel {

void TimeLimitBoxUi::Describe(Fields<TimeLimitBoxUi>& fields) {
    fields.Add("LimitStartTimeString", &TimeLimitBoxUi::limitStartTimeString_);
    fields.Add("LimitEndTimeString", &TimeLimitBoxUi::limitEndTimeString_);
}

void TimeLimitBoxUi::WhenCreated() {
    startTime_ = DateTime::Parse(limitStartTimeString_).value_or(DateTime::MinValue());
    endTime_ = DateTime::Parse(limitEndTimeString_).value_or(DateTime::MaxValue());
    OnUpdateView();
}

void TimeLimitBoxUi::OnUpdateView() {
    const Ref<NetClientLogic> rules = LogicIfAny();
    // Inactive rules end the chain of calls; it takes another call from outside to resume.
    if (!rules || !rules->IsActiveLogic()) return;
    const DateTime now = TimeManager::Now();
    SetActive(startTime_ <= now && now <= endTime_);
    // Without this, a direct call would start a second chain beside the one already booked.
    CancelCall(&TimeLimitBoxUi::OnUpdateView);
    CallAfter(1, &TimeLimitBoxUi::OnUpdateView);
}

}  // namespace Quondel
