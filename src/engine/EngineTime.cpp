/*
 * Advances the frame clock and pays scaled time out in fixed steps, carrying any remainder into
 * the next frame.
 */
#include "engine/EngineTime.h"

#include <algorithm>

namespace Quondel {

constinit EngineTime::State EngineTime::state_;

void EngineTime::Reset() {
    state_ = {};
}

void EngineTime::Advance(float seconds) {
    // A stall of one second counts as a third.
    state_.UnscaledDelta = std::clamp(seconds, 0.0f, MaxDelta);
    state_.Delta = state_.UnscaledDelta * state_.Scale;
    state_.UnscaledNow += state_.UnscaledDelta;
    state_.Now += state_.Delta;
    state_.FixedDebt += state_.Delta;
    ++state_.FrameCount;
}

bool EngineTime::TakeFixedStep() {
    if (state_.FixedDebt < FixedDelta) return false;
    state_.FixedDebt -= FixedDelta;
    return true;
}

}  // namespace Quondel
