#pragma once

#include "engine/scene/Component.h"

namespace Quondel {

/// A pulse of two beats a second that swells when it is fired and dies away by itself.
class UiHighlightFx : public Tracked {
public:
    /// The owner runs its routine.
    explicit UiHighlightFx(Component& owner) : owner_(owner) {}
    ~UiHighlightFx() { routine_.Stop(); }

    /// Receives the power, from -1 to 1, in every frame of a pulse, and 0 at its end.
    Delegate<void(float)> UpdateAnimation;
    float TimeoutLength = 1;

    bool IsOnAnimation() const { return pulse_.has_value(); }

    /// Starts a pulse, or prolongs the one that runs.
    void Fire();
    void Reset();
    void OnDisable();

private:
    struct Pulse {
        float Age = 0;
        float SinceFired = 0;
        float Envelope = 0;
        float EnvelopeVelocity = 0;
    };

    Routine Run();
    void Step(Pulse& pulse, float seconds);

    Ref<Component> owner_;
    std::optional<Pulse> pulse_;
    RoutineHandle routine_;
};

}  // namespace Quondel
