#pragma once

/// The time that a fight runs on. At scale 0 the fight stands still, while dialogs and fades go on in engine time.
namespace Quondel::GameClock {

float TimeScale();
void SetTimeScale(float scale);
/// Separate, so that characters keep breathing while the fight is paused.
float AnimationTimeScale();
void SetAnimationTimeScale(float scale);

float DeltaTime();
float FixedDeltaTime();
float AnimationDeltaTime();
/// Since the start, whatever the scales.
float Time();

}  // namespace Quondel::GameClock
