#pragma once

#include <memory>
#include <vector>

#include "base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Quondel {

/// Where in its area an emitter puts a particle.
enum class EmitterShape { Disc, Ring, Box };
void Describe(EnumTable<EmitterShape>& table);

/// Throws out small sprites, afresh at every activation (see docs/animation.md). Lengths are in its node's space, so
/// the effect follows the node's scale; a pair of numbers is a range that each particle picks from.
class ParticleEmitter : public Renderer {
public:
    static void Describe(Fields<ParticleEmitter>& fields);

    static constexpr int MaxParticles = 1000;

    /// Each particle picks one of each. Without sprites it is a square.
    std::vector<std::shared_ptr<Sprite>> Sprites;
    std::vector<Quondel::Color> Colors;

    /// A round begins with a burst, and then emits Rate particles a second.
    int Burst = 0;
    float Rate = 0;
    float Duration = 1;
    bool Loop = false;
    float Delay = 0;
    /// Starts as if it had been running for a particle's lifetime.
    bool Prewarm = false;

    EmitterShape Shape = EmitterShape::Disc;
    /// Width and height.
    Vec2 Area;
    /// The middle and the width of the fan that particles fly in, in degrees anticlockwise from up.
    float Direction = 0;
    float Spread = 360;
    /// Particles fly away from the middle instead; towards it, with a negative speed.
    bool Radial = false;
    /// Particles stay behind when the node moves on.
    bool WorldSpace = false;

    Vec2 Lifetime{1};
    Vec2 Speed;
    /// The width.
    Vec2 Size{1};
    Vec2 Angle;
    /// Degrees a second.
    Vec2 Spin;
    /// Turns the top of the sprite into the direction of flight.
    bool AlignToFlight = false;
    Vec2 Gravity;
    /// Speed falls to about a third in 1 / Drag seconds.
    float Drag = 0;

    /// Factors at even steps from birth to death.
    std::vector<float> SizeOverLife;
    std::vector<float> AlphaOverLife;
    std::vector<Quondel::Color> ColorOverLife;

    /// Clears the particles and begins again.
    void Play();
    /// Lets the particles that are out live on.
    void Stop() { emitting_ = false; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    /// In its node's space, the rectangle that its particles can draw in over their whole lives, whenever they are
    /// born: the area they are born in, grown by the furthest that one can fly and fall in the longest life, and by
    /// half the largest particle. Particles left in the world are taken where the node is now.
    Rect Reach() const;

    void WhenCreated() override;
    void WhenEnabled() override { Play(); }
    void EachAnimationStep() override;
    void Draw(DrawList& list) const override;

private:
    /// Only its birth is kept: where it is by now is worked out when it is drawn.
    struct Particle {
        double Born;
        float Lifetime;
        Affine BirthToWorld;
        Vec2 Position;
        Vec2 Velocity;
        float Size;
        float Angle;
        float Spin;
        /// Two fractions that choose from Sprites and Colors.
        Vec2 Choice;
    };

    float Pick(Vec2 range) { return random_.Float(range.x, range.y); }
    Vec2 PickPlace();
    void EmitDue();
    void Emit(double born);
    Affine PoseAt(const Particle& particle, float age) const;

    Random random_{0};
    std::vector<Particle> particles_;
    /// Seconds since the first round began, and when the next particles are due.
    double clock_ = 0;
    double nextBurst_ = 0;
    double nextSingle_ = 0;
    bool emitting_ = false;
};

}  // namespace Quondel
