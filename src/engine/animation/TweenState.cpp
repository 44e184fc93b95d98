/*
 * Plays single tweens and sequences of them. Time is turned into progress, counted in loops, so
 * 1.5 is halfway through the second. Advance drives an outermost tween and Seek moves any tween to
 * a given progress, forwards or backwards; a sequence passes the move on to its steps through
 * SeekLoops and SeekSteps, and other kinds write a value through Apply. Callbacks may end tweens
 * on the way, hence the repeated calls of Survives.
 */
#include "engine/animation/TweenState.h"

#include "base/Log.h"
#include "base/Math.h"

namespace Quondel {
namespace {

/// The length of something endless. Finite, so that a sequence around it can still be played by fractions.
constexpr double Forever = 1e9;
/// More than this are skipped, so that a vanishing duration cannot stall the frame.
constexpr std::int64_t MaxLoopsAtOnce = 1000;
/// Successive swings of a shake turn by this angle, which never repeats a direction.
constexpr float GoldenAngle = 137.5f;

}  // namespace

TweenState::TweenState(Kind kind, float seconds)
    : What(kind), Duration(seconds > 0 ? seconds : 0), Curve(kind == Kind::Value ? Ease::OutQuad : Ease::Linear) {}

void TweenState::Add(TweenState& step) {
    if (What != Kind::Sequence || elapsed_ > 0 || step.elapsed_ > 0 || step.sequence_ || &step == this) {
        throw std::logic_error("Only a sequence takes steps: each once, and before either has begun to play");
    }
    step.sequence_ = this;
    // An earlier check did not cover the sequence that the step now belongs to, so it is dropped.
    step.survivedAt_ = NotYet;
    step.previous_ = std::exchange(lastStep_, &step);
    (step.previous_ ? step.previous_->next_ : firstStep_) = &step;
}

void TweenState::MakeRelative() {
    relative_ = true;
    for (TweenState* step = firstStep_; step; step = step->next_) step->MakeRelative();
}

void TweenState::Reverse() {
    // The start must be read, and a relative goal made absolute, before the two are swapped. From
    // 10 with a relative goal of 2, the object jumps to 12 and then returns to 10.
    Capture();
    std::swap(start_, Goal);
    Write(start_);
}

void TweenState::Kill() {
    // A step killed alone is not yet spent, because its sequence still links to it. Its storage is
    // released once the outermost one finishes.
    Finish(IsOutermost());
}

void TweenState::Finish(bool spent) {
    if (!std::exchange(ended_, true)) {
        EndLife();
        // Takes the last offset back out, so that a shake cut short does not leave the object
        // displaced.
        if (What == Kind::Shake && !IsGone(Subject)) Apply(1);
    }
    spent_ |= spent;
    for (TweenState* step = firstStep_; step; step = step->next_) step->Finish(spent);
}

// Callbacks are likely to use whatever a sequence's steps change, so one lost target ends the whole of it.
bool TweenState::Survives() {
    if (ended_) return false;
    // While Endings() has not changed since the last successful check, the walk up the sequences
    // is skipped.
    if (survivedAt_ == Handle::Endings()) return true;
    for (const TweenState* level = this; level && !ended_; level = level->sequence_) {
        if (level->HasLiveTarget()) continue;
        TweenState* outermost = this;
        while (outermost->sequence_) outermost = outermost->sequence_;
        // Killing the outermost one also marks this tween as ended, which stops the loop.
        outermost->Kill();
    }
    if (!ended_) survivedAt_ = Handle::Endings();
    return !ended_;
}

void TweenState::Advance(float seconds) {
    if (!Survives() || Paused || seconds * TimeScale <= 0) return;
    if (elapsed_ == 0) {
        begin_ = Delay;
        Arrange();
    }
    elapsed_ += seconds * TimeScale;
    const double progress = ProgressAt(elapsed_, false);
    if (progress != progress_) Seek(progress, Report::Yes);
}

void TweenState::Arrange() {
    double groupBegin = 0;
    for (TweenState* step = firstStep_; step; step = step->next_) {
        // A joined step shares the start of the one before it; any other begins at the latest end
        // so far. With A of 1 s, B of 2 s appended and C of 3 s joined, A begins at 0, B and C at
        // 1, and Duration becomes 4.
        if (!step->Joins) groupBegin = Duration;
        step->begin_ = groupBegin + step->Delay;
        // An inner sequence has to learn its own length before End can use it.
        step->Arrange();
        Duration = std::max(Duration, step->End());
    }
}

double TweenState::End() const {
    return begin_ + (Loops < 0 ? Forever : Duration * Loops);
}

double TweenState::ProgressAt(double time, bool backwards) const {
    // At exactly begin_, going back counts as before the step and going forward as inside it. A
    // step of no length is thus passed in both directions: at its time it gives 1 loop forwards
    // and 0 backwards.
    if (backwards ? time <= begin_ : time < begin_) return 0;
    if (Loops > 0 && time >= End()) return Loops;
    // With no duration, only an endless tween gets this far; it completes one loop per call
    // instead of dividing by zero.
    return Duration > 0 ? (time - begin_) / Duration : progress_ + 1;
}

// A whole number of loops is the end of the last one, not the start of the next.
std::int64_t TweenState::CurrentLoop() const {
    // A progress of 2.3 lies in loop 2, but 2.0 still in loop 1, with a fraction of 1. The limit
    // keeps 0 in loop 0.
    return std::max<std::int64_t>(Saturate<std::int64_t>(std::ceil(progress_)) - 1, 0);
}

double TweenState::Directed(std::int64_t loop, double fraction) const {
    return Mode == LoopMode::Yoyo && loop % 2 != 0 ? 1 - fraction : fraction;
}

double TweenState::LoopFraction() const {
    const std::int64_t loop = CurrentLoop();
    return Directed(loop, progress_ - static_cast<double>(loop));
}

void TweenState::Seek(double progress, Report report) {
    // Only a callback can end a tween that survived, so it is asked again only after one.
    if (!Survives()) return;
    if (!std::exchange(started_, true)) {
        Call(OnStart);
        if (!Survives()) return;
    }

    const double before = std::exchange(progress_, progress);
    if (What == Kind::Sequence) {
        SeekLoops(report);
    } else if (!Log::Guard("a tween", [this] { Apply(static_cast<float>(LoopFraction())); })) {
        // On a step this ends the step alone, and the sequence plays on.
        Kill();
    }
    if (report == Report::No || !Survives()) return;

    Call(OnUpdate);
    // Forwards from 0.5 to 2.2 gives 2 - 0 = 2 loops; backwards from 2.2 to 0.5 gives 3 - 1 = 2.
    const double completed =
        progress > before ? std::floor(progress) - std::floor(before) : std::ceil(before) - std::ceil(progress);
    for (int loop = 0; loop < completed && loop < MaxLoopsAtOnce && Survives(); ++loop) Call(OnLoop);

    // The comparison can be exact because ProgressAt returns Loops itself at the end. An endless
    // tween has a negative count and never matches.
    if (progress != Loops || !Survives()) return;
    // A step stays alive, since its sequence may loop and play it again.
    if (IsOutermost()) Kill();
    Call(OnComplete);
}

void TweenState::SeekLoops(Report report) {
    const std::int64_t loop = CurrentLoop();
    // Skipping in pairs keeps a yoyo's direction.
    if (const std::int64_t gap = loop - stepsLoop_; std::abs(gap) > MaxLoopsAtOnce) stepsLoop_ += (gap / 2 - 1) * 2;
    while (stepsLoop_ != loop && !ended_) {
        const bool onwards = stepsLoop_ < loop;
        // A loop that a long frame jumps over is still played to its end, so its steps reach their
        // final values and make their calls.
        SeekSteps(Directed(stepsLoop_, onwards ? 1 : 0), report);
        stepsLoop_ += onwards ? 1 : -1;
        // Rewinds the steps silently for the next loop. A yoyo needs no rewinding, as its next
        // loop begins where this one ended.
        if (Mode == LoopMode::Restart) SeekSteps(onwards ? 0 : 1, Report::No);
    }
    SeekSteps(Directed(loop, progress_ - static_cast<double>(loop)), report);
}

void TweenState::SeekSteps(double fraction, Report report) {
    if (Curve != Ease::Linear) fraction = Eased(Curve, static_cast<float>(fraction));
    const double before = std::exchange(stepsFraction_, fraction);
    if (fraction == before) return;

    const bool backwards = fraction < before;
    // Going back starts from the last step, so where several steps change the same object, the
    // earliest has the final word.
    for (TweenState* step = backwards ? lastStep_ : firstStep_; step;
         step = backwards ? step->previous_ : step->next_) {
        const double progress = step->ProgressAt(fraction * Duration, backwards);
        if (progress != step->progress_) step->Seek(progress, report);
    }
}

void TweenState::Capture() {
    // Read once only, so that later loops keep the same start. A relative goal of 5 from a start
    // of 10 becomes 15, and must not be added twice.
    if (std::exchange(captured_, true) || !Read) return;
    start_ = Read();
    if (relative_) Goal += start_;
}

void TweenState::Apply(float fraction) {
    if (!Write) return;
    Capture();
    const float eased = Eased(Curve, fraction);
    // The goal is used as it is at the end, free of rounding from the interpolation.
    glm::vec4 value = eased == 1 ? Goal : Lerp(start_, Goal, eased);
    const float swing = Clamp01(eased) * static_cast<float>(Swings);
    const float withinSwing = swing - std::floor(swing);

    if (What == Kind::Jump && fraction < 1) {
        const float baseLine = Lerp(start_.y, Goal.y, Eased(Ease::OutQuad, fraction));
        // The factor 4w(1 - w) is 0 at both ends of a swing and 1 in its middle, so Amplitude is
        // the height of the hop: 2 gives 1.5 a quarter of the way through.
        value.y = baseLine + Amplitude * 4 * withinSwing * (1 - withinSwing);
    } else if (What == Kind::Shake) {
        const float reach = Amplitude * (1 - eased) * std::sin(withinSwing * Pi);
        const glm::vec4 offset(Rotated({reach, 0}, std::floor(swing) * GoldenAngle), 0, 0);
        // Only the shake's own previous offset is replaced, so other movement of the object is
        // kept: reading 10.3 with an old offset of 0.3 and a new one of -0.2 writes 9.8.
        value = Read() - std::exchange(shaken_, offset) + offset;
    }
    Write(value);
}

void TweenState::Call(const Action& action) const {
    // Guard's result is not used, so a callback that fails does not end the tween, unlike a
    // failing Apply.
    if (action) Log::Guard("a tween's callback", action);
}

}  // namespace Quondel
