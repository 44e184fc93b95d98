#pragma once

#include <string_view>

#include "base/Delegate.h"
#include "base/Ref.h"
#include "engine/animation/Ease.h"

namespace Quondel {

struct TweenState;

enum class LoopMode { Restart, Yoyo };

/// Names a running tween or sequence, which the functions of Tweens.h make. An empty or stale handle is harmless.
///
///     Tweens::Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).SetLoops(2, LoopMode::Yoyo).OnComplete({this, &X::Done});
///
/// A tween plays by itself from the next tween update on, so set it up at once. In each frame it writes its value,
/// calls OnUpdate, and then OnLoop once for each loop completed. Callbacks may pause, kill and make tweens.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(TweenState& state);

    /// Neither complete nor killed. A paused tween is alive.
    bool IsAlive() const;
    bool IsPaused() const;
    float TimeScale() const;
    /// Where it stands in its current loop, before easing: from 0 to 1, and from 1 to 0 on a yoyo's way back.
    float LoopFraction() const;

    /// From the next frame on. Steps follow their sequence, so this and the time scale are for the outermost one.
    void Pause() const { SetPaused(true); }
    void Resume() const { SetPaused(false); }
    void SetPaused(bool paused) const;
    /// Stops it where it is, at once and without any callback.
    void Kill() const;

    Tween SetEase(Ease ease) const;
    /// Passes once, before the first loop.
    Tween SetDelay(float seconds) const;
    /// 0 plays once, as 1 does; any negative count is endless.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    /// The value given is an offset from the one found at the start. On a sequence, this holds for its steps so far.
    Tween SetRelative() const;
    /// Jumps to the value given, now, and goes from there to the value found. Call SetRelative first.
    Tween From() const;
    /// 0 holds it still.
    Tween SetTimeScale(float scale) const;
    /// What Tweens::Kill finds it by; at first, the object it changes. It ends silently with either of them.
    Tween SetTarget(const Tracked& target) const;
    Tween SetId(std::string_view id) const;

    /// Once, after the delay and before the start value is read.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    /// Also after the last loop, and for each loop that a yoyo sequence plays backwards.
    Tween OnLoop(Action action) const;
    /// The handle of an outermost tween is stale by then.
    Tween OnComplete(Action action) const;

    // For a sequence. A step reads its start value once, when it first starts; nothing follows an endless step.

    /// After all the steps so far.
    Tween Append(Tween step) const;
    /// Starting together with the step that was appended last.
    Tween Join(Tween step) const;
    Tween AppendPause(float seconds) const;
    Tween AppendCall(Action action) const;

private:
    template <class T>
    Tween With(T TweenState::*member, T value) const;

    Ref<TweenState> state_;
};

}  // namespace Quondel
