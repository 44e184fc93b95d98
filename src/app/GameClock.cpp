/*
 * Derives the fight's and the characters' time steps from engine time, each with its own scale.
 */
#include "app/GameClock.h"

#include "engine/EngineLocal.h"
#include "engine/EngineTime.h"

namespace Quondel::GameClock {
namespace {

struct Scales {
    float Game = 1;
    float Animation = 1;
};

EngineLocal<Scales> scales;

}  // namespace

float TimeScale() {
    return scales->Game;
}

void SetTimeScale(float scale) {
    scales->Game = scale;
}

float AnimationTimeScale() {
    return scales->Animation;
}

void SetAnimationTimeScale(float scale) {
    scales->Animation = scale;
}

float DeltaTime() {
    // At scale 0.5 a frame of 0.02 seconds counts as 0.01; at 0 it counts as nothing, while
    // AnimationDeltaTime is unaffected.
    return EngineTime::Delta() * scales->Game;
}

float FixedDeltaTime() {
    return EngineTime::FixedDelta * scales->Game;
}

float AnimationDeltaTime() {
    return EngineTime::Delta() * scales->Animation;
}

float Time() {
    return static_cast<float>(EngineTime::Now());
}

}  // namespace Quondel::GameClock
