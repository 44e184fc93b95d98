/*
 * Emits particles on a fixed schedule and draws them from their birth data alone. Each step
 * advances clock_, drops the dead, and lets EmitDue create whatever fell due, with the exact birth
 * time rather than the time of the step. Nothing is moved from step to step: Draw asks PoseAt
 * where a particle of a given age is. Reach bounds the same motion without looking at live
 * particles, so a change to PoseAt, PickPlace or Emit has to be carried over to it.
 */
#include "engine/animation/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineTime.h"
#include "engine/render/DrawList.h"

namespace Quondel {
namespace {

/// No two bursts, and no two single particles, come closer than this.
constexpr double ShortestInterval = 0.001;

// Blends between evenly spaced steps. With {1, 0.5, 0} and a fraction of 0.25, the position is
// 0.5, halfway from the first step to the second, which gives 0.75. At fraction 1 the following
// index is held at the last step.
template <class T>
T OverLife(const std::vector<T>& steps, float fraction, T plain) {
    if (steps.empty()) return plain;
    const float position = Clamp01(fraction) * static_cast<float>(steps.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    return Lerp(steps[index], steps[std::min(index + 1, steps.size() - 1)], position - static_cast<float>(index));
}

template <class T>
const T* Choose(const std::vector<T>& items, float fraction) {
    // With four items, 0.7 gives index 2. The remainder below brings a fraction of exactly 1 back
    // to index 0.
    const auto index = static_cast<std::size_t>(fraction * static_cast<float>(items.size()));
    return items.empty() ? nullptr : &items[index % items.size()];
}

}  // namespace

void Describe(EnumTable<EmitterShape>& table) {
    using enum EmitterShape;
    table.AddNamed<Disc, Ring, Box>();
}

void ParticleEmitter::Describe(Fields<ParticleEmitter>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("Sprites", &ParticleEmitter::Sprites);
    fields.Add("Colors", &ParticleEmitter::Colors);
    fields.Add("Burst", &ParticleEmitter::Burst);
    fields.Add("Rate", &ParticleEmitter::Rate);
    fields.Add("Duration", &ParticleEmitter::Duration);
    fields.Add("Loop", &ParticleEmitter::Loop);
    fields.Add("Delay", &ParticleEmitter::Delay);
    fields.Add("Prewarm", &ParticleEmitter::Prewarm);
    fields.Add("Shape", &ParticleEmitter::Shape);
    fields.Add("Area", &ParticleEmitter::Area);
    fields.Add("Direction", &ParticleEmitter::Direction);
    fields.Add("Spread", &ParticleEmitter::Spread);
    fields.Add("Radial", &ParticleEmitter::Radial);
    fields.Add("WorldSpace", &ParticleEmitter::WorldSpace);
    fields.Add("Lifetime", &ParticleEmitter::Lifetime);
    fields.Add("Speed", &ParticleEmitter::Speed);
    fields.Add("Size", &ParticleEmitter::Size);
    fields.Add("Angle", &ParticleEmitter::Angle);
    fields.Add("Spin", &ParticleEmitter::Spin);
    fields.Add("AlignToFlight", &ParticleEmitter::AlignToFlight);
    fields.Add("Gravity", &ParticleEmitter::Gravity);
    fields.Add("Drag", &ParticleEmitter::Drag);
    fields.Add("SizeOverLife", &ParticleEmitter::SizeOverLife);
    fields.Add("AlphaOverLife", &ParticleEmitter::AlphaOverLife);
    fields.Add("ColorOverLife", &ParticleEmitter::ColorOverLife);
}

void ParticleEmitter::WhenCreated() {
    // Seeded once from the node's id. Play does not reseed, so each activation continues the
    // sequence instead of repeating it.
    random_ = Random(GetNode().Id());
}

void ParticleEmitter::Play() {
    particles_.clear();
    // The schedule starts at time 0, so a negative clock holds it back by Delay. Prewarm ignores
    // Delay and starts one longest lifetime in, and the first step then emits everything due since
    // 0.
    clock_ = Prewarm ? std::max(Lifetime.x, Lifetime.y) : -Delay;
    nextBurst_ = nextSingle_ = 0;
    emitting_ = true;
}

// Nothing is emitted before the first step, since an effect is usually activated first and put in its place after.
void ParticleEmitter::EachAnimationStep() {
    clock_ += EngineTime::Delta();
    std::erase_if(particles_, [this](const Particle& particle) { return clock_ - particle.Born >= particle.Lifetime; });
    if (emitting_) EmitDue();
}

void ParticleEmitter::EmitDue() {
    const double round = std::max<double>(Duration, ShortestInterval);
    // Without Loop, only times inside the first round count: one burst at 0, and singles before
    // Duration. A Rate of 4 over 1 second emits at 0, 0.25, 0.5 and 0.75.
    const auto isDue = [&](double time) { return time <= clock_ && (Loop || time < round); };
    for (; Burst > 0 && isDue(nextBurst_); nextBurst_ += round) {
        for (int i = 0; i < std::min(Burst, MaxParticles); ++i) Emit(nextBurst_);
    }
    // The schedule moves on even when Emit turns a particle away, so those refused at the limit
    // are lost, not postponed.
    for (; Rate > 0 && isDue(nextSingle_); nextSingle_ += std::max(1.0 / Rate, ShortestInterval)) Emit(nextSingle_);
}

Vec2 ParticleEmitter::PickPlace() {
    if (Shape == EmitterShape::Box) return Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} * Area;
    // The square root spreads particles evenly over the disc. Half of the picks fall below 0.125,
    // a radius under about 0.354, and that circle holds half of the area.
    const float radius = Shape == EmitterShape::Ring ? 0.5f : std::sqrt(Pick({0, 0.25f}));
    return Rotated({0, radius}, Pick({0, 360})) * Area;
}

void ParticleEmitter::Emit(double born) {
    const float lifetime = Pick(Lifetime);
    // A particle may be due so far back that its life is already over, as after a prewarm or a
    // long step. This also turns away lifetimes of zero or less, so dividing an age by Lifetime is
    // sound later on.
    if (clock_ - born >= lifetime || ParticleCount() == MaxParticles) return;

    const Vec2 place = PickPlace();
    // A radial particle born exactly in the middle has no direction of its own and takes one from
    // the fan.
    const Vec2 heading =
        Radial && place != Vec2() ? Normalized(place) : Rotated({0, 1}, Direction + Pick({-Spread / 2, Spread / 2}));
    particles_.push_back({.Born = born,
                          .Lifetime = lifetime,
                          .BirthToWorld = GetNode().ToWorld(),
                          .Position = place,
                          .Velocity = heading * Pick(Speed),
                          .Size = Pick(Size),
                          .Angle = Pick(Angle),
                          .Spin = Pick(Spin),
                          .Choice = {Pick({0, 1}), Pick({0, 1})}});
}

Affine ParticleEmitter::PoseAt(const Particle& particle, float age) const {
    // Motion under gravity and linear drag, in closed form.
    const bool drags = Drag > 0.01f;
    // The distance flown per unit of starting speed, and below it the distance fallen per unit of
    // gravity. With Drag 2 at age 1 they are about 0.432 and 0.284, against 1 and 0.5 without
    // drag. Very small drags count as none, since these formulas divide by Drag.
    const float coasted = drags ? -std::expm1(-Drag * age) / Drag : age;
    const float fallen = drags ? (age - coasted) / Drag : age * age / 2;
    const Vec2 position = particle.Position + particle.Velocity * coasted + Gravity * fallen;

    float angle = particle.Angle + particle.Spin * age;
    if (AlignToFlight) {
        const Vec2 velocity = particle.Velocity * (drags ? std::exp(-Drag * age) : 1) + Gravity * coasted;
        // Zero points up and angles grow anticlockwise, so flight to the left, (-1, 0), gives 90
        // degrees.
        angle += Degrees(std::atan2(-velocity.x, velocity.y));
    }
    return Affine::Of(position, angle, Vec2(particle.Size * OverLife(SizeOverLife, age / particle.Lifetime, 1.0f)));
}

Rect ParticleEmitter::Reach() const {
    const float longest = std::max(Lifetime.x, Lifetime.y);
    if (longest <= 0) return {};
    const auto grow = [](Rect& rect, Vec2 point) { rect = {glm::min(rect.Min, point), glm::max(rect.Max, point)}; };

    // A disc or a ring of this area lies inside it, as a box does.
    const Vec2 born = glm::abs(Area) / 2.0f;

    // Each heading times each speed flies straight along it, so the farthest points are at the least and the
    // greatest speed, on the edges of the fan or where it crosses an axis. Radial particles may head anywhere.
    Rect flight{Vec2(0), Vec2(0)};
    const bool anyHeading = Radial || Spread >= 360;
    // The axis directions are where a fan can reach farther than at its edges. With Direction 0
    // and Spread 90 the fan runs from -45 to 45: only 0 survives, and both edges are added.
    std::vector<float> headings{0, 90, 180, 270};
    if (!anyHeading) {
        const float first = Direction - Spread / 2;
        std::erase_if(headings, [&](float heading) {
            // The second fmod brings negative differences into 0 to 360.
            return std::fmod(std::fmod(heading - first, 360.0f) + 360.0f, 360.0f) > Spread;
        });
        headings.push_back(first);
        headings.push_back(Direction + Spread / 2);
    }
    // The same sums and the same threshold as in PoseAt, taken at the longest life; the two must
    // stay in step.
    const bool drags = Drag > 0.01f;
    const float coasted = drags ? -std::expm1(-Drag * longest) / Drag : longest;
    const float fallen = drags ? (longest - coasted) / Drag : longest * longest / 2;
    for (const float heading : headings) {
        for (const float speed : {Speed.x, Speed.y}) grow(flight, Rotated({0, 1}, heading) * speed * coasted);
    }
    // Both grow with age, so gravity adds its own full fall.
    Rect fall{Vec2(0), Vec2(0)};
    grow(fall, Gravity * fallen);

    const float grown = SizeOverLife.empty() ? 1 : std::max(0.0f, std::ranges::max(SizeOverLife));
    const float largest = std::max(std::abs(Size.x), std::abs(Size.y)) * grown;
    // Starts at 1 for the square that stands in for a missing sprite.
    float tallest = 1;
    for (const std::shared_ptr<Sprite>& sprite : Sprites) {
        if (sprite && sprite->Size().x > 0) tallest = std::max(tallest, sprite->Size().y / sprite->Size().x);
    }
    // A particle is as wide as its size, and may be turned any way when it spins or is turned at all.
    const bool turns = AlignToFlight || Angle != Vec2() || Spin != Vec2();
    // A turning particle needs half its diagonal on every side: about 0.707 for a square of size
    // 1, against 0.5 when it stays upright.
    const Vec2 half = turns ? Vec2(glm::length(Vec2(1, tallest)) / 2) * largest : Vec2(0.5f, tallest / 2) * largest;

    return {-born + flight.Min + fall.Min - half, born + flight.Max + fall.Max + half};
}

void ParticleEmitter::Draw(DrawList& list) const {
    Paint paint = OwnPaint();
    for (const Particle& particle : particles_) {
        // Subtracted as doubles and only then narrowed, so ages stay precise however long the
        // clock has run.
        const auto age = static_cast<float>(clock_ - particle.Born);
        const float lived = age / particle.Lifetime;
        paint.Tint = Color * OverLife(ColorOverLife, lived, Color::White());
        paint.Tint.A *= OverLife(AlphaOverLife, lived, 1.0f);
        if (const Quondel::Color* own = Choose(Colors, particle.Choice.y)) paint.Tint = paint.Tint * *own;

        const std::shared_ptr<Sprite>* chosen = Choose(Sprites, particle.Choice.x);
        const Sprite& sprite = chosen && *chosen ? **chosen : Sprite::White();
        const Affine& toWorld = WorldSpace ? particle.BirthToWorld : GetNode().ToWorld();
        // The rectangle is one unit wide and keeps the sprite's proportions, so the scale from
        // PoseAt makes Size the drawn width.
        list.Draw(sprite, toWorld * PoseAt(particle, age), Rect::Around({}, sprite.Size() / sprite.Size().x), paint);
    }
}

}  // namespace Quondel
