/*
 * Times a frame full of contacts: components move their own nodes each frame and count the
 * contacts reported to them. Scatter makes both groups, and they meet through the pairing of their
 * two layers.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/physics/Physics.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

const Rect Field{{-4, -6}, {4, 6}};

/// Crosses the field in a straight line, and comes back in at the other side.
struct Drifter : Component, IContactListener {
    // The length is fixed at 0.05 and the direction is random, drawn once for each drifter.
    Vec2 Step = Rotated({0, 0.05f}, Random::Current().Float(0, 360));
    int Hits = 0;

    void EachFrame() override {
        const Vec2 next = GetNode().AnchoredPosition() + Step;
        // glm::mod takes the sign of the divisor, so leaving on either side works: an x of -4.03
        // is -0.03 from the left edge, which wraps to 7.97 and comes out at 3.97.
        GetNode().SetAnchoredPosition(Field.Min + glm::mod(next - Field.Min, Field.Size()));
    }
    void OnTriggerEnter(const Contact&) override { ++Hits; }
};

void Scatter(int count, Layer layer, float radius) {
    Random& random = Random::Current();
    for (int i = 0; i < count; ++i) {
        Node& node = *Node::Create("Drifter");
        node.Layer = layer;
        node.SetPosition(Field.At({random.Float(0, 1), random.Float(0, 1)}));
        node.Add<Drifter>();
        CircleCollider& collider = *node.Add<CircleCollider>();
        collider.IsTrigger = true;
        collider.Radius = radius;
    }
}

/// One frame of 2,000 moving triggers among 40 moving targets.
void Triggers(benchmark::State& state) {
    TestEngine game;
    Physics::Pair(Layer("Bullets"), Layer("Targets"));
    Scatter(2000, Layer("Bullets"), 0.1f);
    Scatter(40, Layer("Targets"), 0.4f);
    game.Run(10);
    MeasureFrames(state, [&] { game.Step(); });
}
BENCHMARK(Triggers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quondel
