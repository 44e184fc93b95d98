/*
 * Builds waits and links nested routines. Awaiting a routine starts it at once, and its end
 * resumes the caller. A wait at any depth is noted on the outermost routine, together with the
 * frame that is waiting.
 */
#include "engine/scene/Routine.h"

#include "engine/EngineTime.h"
#include "engine/scene/Component.h"

namespace Quondel {

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.EndOfFrame = true};
}

Wait WaitSeconds(float seconds) {
    return {.UntilTime = EngineTime::Now() + seconds};
}

Wait WaitUntil(Delegate<bool()> condition) {
    return {.Condition = std::move(condition)};
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    frame_.promise().Outermost = caller.promise().Outermost;
    frame_.promise().Caller = caller;
    return frame_;
}

void Routine::await_resume() const {
    if (frame_.promise().Error) std::rethrow_exception(frame_.promise().Error);
}

void Routine::promise_type::Suspend(Frame frame, const Wait& wait) {
    Outermost->Innermost = frame;
    Outermost->Waiting = wait;
    Outermost->WaitingSinceFrame = EngineTime::FrameCount();
}

bool Routine::promise_type::IsRunning() const {
    // Once the owner's epoch moves on, the routines started under the old one no longer count as
    // running.
    return !Stopped && Owner && Owner->routineEpoch_ == OwnerEpoch;
}

}  // namespace Quondel
