/*
 * Implements the chainable handle through which tweens are set up and controlled. Nearly all
 * setters go through With, which writes one field of the state if the handle still has one and
 * returns the handle. The settings take effect when TweenState later plays; Kill, From and the
 * adding of steps act at once.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenPool.h"

namespace Quondel {

Tween::Tween(TweenState& state) : state_(state) {}

template <class T>
Tween Tween::With(T TweenState::*member, T value) const {
    if (state_) (*state_).*member = std::move(value);
    return *this;
}

bool Tween::IsAlive() const {
    return state_ && state_->HasLiveTarget();
}

bool Tween::IsPaused() const {
    return state_ && state_->Paused;
}

float Tween::TimeScale() const {
    return state_ ? state_->TimeScale : 1;
}

float Tween::LoopFraction() const {
    return state_ ? static_cast<float>(state_->LoopFraction()) : 0;
}

void Tween::SetPaused(bool paused) const {
    With(&TweenState::Paused, paused);
}

void Tween::Kill() const {
    if (state_) state_->Kill();
}

Tween Tween::SetEase(Ease ease) const {
    // Default keeps the curve that the state chose for its kind when it was made.
    return ease == Ease::Default ? *this : With(&TweenState::Curve, ease);
}

Tween Tween::SetDelay(float seconds) const {
    // Negative values and NaN become 0. The literal is a double so that the value's type matches
    // the field's, as With needs.
    return With(&TweenState::Delay, seconds > 0 ? seconds : 0.0);
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    return With(&TweenState::Loops, count == 0 ? 1 : count).With(&TweenState::Mode, mode);
}

Tween Tween::SetRelative() const {
    if (state_) state_->MakeRelative();
    return *this;
}

Tween Tween::From() const {
    // Reverse reads and writes the object at once, so a live target is required, not just a state.
    if (IsAlive()) state_->Reverse();
    return *this;
}

Tween Tween::SetTimeScale(float scale) const {
    return With(&TweenState::TimeScale, scale > 0 ? scale : 0);
}

Tween Tween::SetTarget(const Tracked& target) const {
    return With(&TweenState::Target, target.Life());
}

Tween Tween::SetId(std::string_view id) const {
    return With(&TweenState::Id, std::string(id));
}

Tween Tween::OnStart(Action action) const {
    return With(&TweenState::OnStart, std::move(action));
}

Tween Tween::OnUpdate(Action action) const {
    return With(&TweenState::OnUpdate, std::move(action));
}

Tween Tween::OnLoop(Action action) const {
    return With(&TweenState::OnLoop, std::move(action));
}

Tween Tween::OnComplete(Action action) const {
    return With(&TweenState::OnComplete, std::move(action));
}

Tween Tween::Append(Tween step) const {
    // Without its sequence the step would play by itself as an outermost tween.
    if (!state_) step.Kill();
    if (step.state_) state_->Add(*step.state_);
    return *this;
}

Tween Tween::Join(Tween step) const {
    return Append(step.With(&TweenState::Joins, true));
}

Tween Tween::AppendPause(float seconds) const {
    return Append(Tween(TweenPool::Get().Make(TweenState::Kind::Pause, seconds)));
}

Tween Tween::AppendCall(Action action) const {
    // A pause of no length completes its one loop as soon as it is reached. OnLoop is used
    // because, unlike OnComplete, it also fires when a yoyo sequence plays back over it.
    return Append(Tween(TweenPool::Get().Make(TweenState::Kind::Pause, 0)).OnLoop(std::move(action)));
}

}  // namespace Quondel
