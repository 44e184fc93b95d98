#include "framework/widgets/UiHighlightFx.h"

#include "engine/EngineTime.h"

namespace Quondel {
namespace {

constexpr float Silent = 0.001f;

/// One step of a critically damped spring.
float SmoothDamp(float value, float target, float& velocity, float smoothingTime, float seconds) {
    const float stiffness = 2 / std::max(smoothingTime, 1e-4f);
    const float decay = std::exp(-stiffness * seconds);
    const float pull = (velocity + stiffness * (value - target)) * seconds;
    velocity = (velocity - stiffness * pull) * decay;
    return target + (value - target + pull) * decay;
}

}  // namespace

void UiHighlightFx::Fire() {
    if (!pulse_) pulse_ = Pulse();
    pulse_->SinceFired = 0;
    if (!routine_.IsRunning()) routine_ = owner_->StartRoutine(Run());
}

void UiHighlightFx::Reset() {
    pulse_.reset();
    UpdateAnimation(0);
}

void UiHighlightFx::OnDisable() {
    Reset();
    routine_.Stop();
}

Routine UiHighlightFx::Run() {
    while (pulse_) {
        Step(*pulse_, EngineTime::Delta());
        co_await NextFrame();
    }
}

void UiHighlightFx::Step(Pulse& pulse, float seconds) {
    pulse.Age += seconds;
    pulse.SinceFired += seconds;
    const bool swelling = pulse.SinceFired < TimeoutLength / 2;
    pulse.Envelope = SmoothDamp(pulse.Envelope, swelling ? 1 : 0, pulse.EnvelopeVelocity, TimeoutLength / 10, seconds);
    if (!swelling && pulse.Envelope < Silent) return Reset();
    UpdateAnimation(pulse.Envelope * std::sin(4 * Pi * pulse.Age));
}

}  // namespace Quondel
