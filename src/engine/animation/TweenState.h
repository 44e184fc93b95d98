#pragma once

#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

#include "base/Delegate.h"
#include "engine/animation/Tween.h"

namespace Quondel {

/// What a Tween names. For the engine's own use.
///
/// Its place in time is one number, the loops it has played, and a sequence drives its steps by seeking them. An ended
/// state stays in memory until the pool is swept, so a callback may end anything.
struct TweenState : Tracked {
    enum class Kind { Value, Jump, Shake, Pause, Sequence };

    TweenState(Kind kind, float seconds);

    Kind What;
    double Duration;
    double Delay = 0;
    int Loops = 1;
    LoopMode Mode = LoopMode::Restart;
    Ease Curve;
    float TimeScale = 1;
    bool Paused = false;
    /// As a step, it starts together with the one before.
    bool Joins = false;

    /// The object that Read and Write reach into.
    Handle Subject;
    Handle Target;
    std::string Id;
    Delegate<glm::vec4()> Read;
    Delegate<void(glm::vec4)> Write;
    glm::vec4 Goal{0};
    /// The height and number of a jump's arcs, or the reach and number of a shake's swings.
    float Amplitude = 0;
    int Swings = 1;

    Action OnStart;
    Action OnUpdate;
    Action OnLoop;
    Action OnComplete;

    bool HasLiveTarget() const { return !IsGone(Subject) && !IsGone(Target); }
    bool IsOutermost() const { return !sequence_; }
    /// Ended, and no longer a step of anything that runs.
    bool IsSpent() const { return spent_; }
    double LoopFraction() const;

    void Add(TweenState& step);
    void MakeRelative();
    void Reverse();
    void Kill();
    /// For an outermost tween.
    void Advance(float seconds);

private:
    enum class Report { No, Yes };

    static bool IsGone(Handle object) { return object.WasEverSet() && !object.IsAlive(); }

    void Arrange();
    double End() const;
    double ProgressAt(double time, bool backwards) const;
    std::int64_t CurrentLoop() const;
    double Directed(std::int64_t loop, double fraction) const;

    void Seek(double progress, Report report);
    void SeekLoops(Report report);
    void SeekSteps(double fraction, Report report);
    void Capture();
    void Apply(float fraction);
    void Call(const Action& action) const;
    bool Survives();
    void Finish(bool spent);

    static constexpr std::uint64_t NotYet = ~std::uint64_t{0};

    TweenState* sequence_ = nullptr;
    TweenState* firstStep_ = nullptr;
    TweenState* lastStep_ = nullptr;
    TweenState* previous_ = nullptr;
    TweenState* next_ = nullptr;

    glm::vec4 start_{0};
    glm::vec4 shaken_{0};
    /// When the first loop begins, in the time of the enclosing sequence or else in elapsed_.
    double begin_ = 0;
    double elapsed_ = 0;
    double progress_ = 0;
    /// The loop that a sequence's steps stand in, and where.
    std::int64_t stepsLoop_ = 0;
    double stepsFraction_ = 0;
    /// When Survives last found every target alive.
    std::uint64_t survivedAt_ = NotYet;
    bool relative_ = false;
    bool captured_ = false;
    bool started_ = false;
    bool ended_ = false;
    bool spent_ = false;
};

}  // namespace Quondel
