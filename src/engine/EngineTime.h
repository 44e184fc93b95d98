#pragma once

#include <cstdint>

namespace Quondel {

/// The engine's frame clock, in seconds. Pausing a fight stops the game's own clock, not this one.
class EngineTime {
public:
    static constexpr float FixedDelta = 0.02f;
    static constexpr float MaxDelta = 1.0f / 3;

    /// The length of this frame, scaled.
    static float Delta() { return state_.Delta; }
    static float UnscaledDelta() { return state_.UnscaledDelta; }
    /// Since the engine started.
    static double Now() { return state_.Now; }
    static double UnscaledNow() { return state_.UnscaledNow; }
    static std::int64_t FrameCount() { return state_.FrameCount; }
    /// How far the frame lies between the last fixed step and the next, from 0 to 1.
    static float FixedFraction() { return state_.FixedDebt / FixedDelta; }

    static float Scale() { return state_.Scale; }
    static void SetScale(float scale) { state_.Scale = scale > 0 ? scale : 0; }

private:
    friend class Engine;

    struct State {
        float Scale = 1;
        float Delta = 0;
        float UnscaledDelta = 0;
        float FixedDebt = 0;
        double Now = 0;
        double UnscaledNow = 0;
        std::int64_t FrameCount = 0;
    };

    static void Reset();
    static void Advance(float seconds);
    /// Whether a fixed step is due; if so, it counts as taken.
    static bool TakeFixedStep();

    static State state_;
};

}  // namespace Quondel
