#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "base/Delegate.h"

namespace Quondel {

class Component;

/// What a routine waits for. See NextFrame and its fellows below.
struct Wait {
    bool EndOfFrame = false;
    double UntilTime = 0;
    Delegate<bool()> Condition;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().Suspend(routine, *this);
    }
    void await_resume() const {}
};

Wait NextFrame();
/// After this frame is drawn; or the next, for a routine that is already there.
Wait EndOfFrame();
/// In engine time, and at least until the next frame.
Wait WaitSeconds(float seconds);
/// Tests once a frame, from the next frame on.
Wait WaitUntil(Delegate<bool()> condition);

/// Timed behaviour written from top to bottom: a coroutine that Component::StartRoutine runs. It may `co_await` a
/// Wait or another Routine.
///
/// Make a routine a method or a function, and take its parameters by value: a lambda's captures and a reference's
/// target are gone by the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

struct Routine::promise_type : Tracked {
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame ended) noexcept { return ended.promise().Caller; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Error = std::current_exception(); }

    void Suspend(Frame frame, const Wait& wait);
    bool IsRunning() const;

    promise_type* Outermost = this;
    std::coroutine_handle<> Caller = std::noop_coroutine();
    std::exception_ptr Error;

    // The rest is kept by the outermost routine only.
    Ref<Component> Owner;
    std::uint32_t OwnerEpoch = 0;
    Frame Innermost;
    Wait Waiting;
    std::int64_t WaitingSinceFrame = 0;
    bool Stopped = false;
};

/// Names a started routine. An empty or stale handle is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Routine::promise_type& routine) : routine_(routine) {}

    bool IsRunning() const { return routine_ && routine_->IsRunning(); }
    /// A routine that stops itself runs on to its next wait.
    void Stop() const {
        if (routine_) routine_->Stopped = true;
    }

private:
    Ref<Routine::promise_type> routine_;
};

}  // namespace Quondel
