#include "Allocations.h"
#include "engine/animation/Tweens.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

/// Goes out and back, and then starts over as a new sequence.
void Wander(Node& node) {
    Tweens::Sequence(node)
        .Append(Tweens::MoveLocal(node, Vec2(1, 0), 0.2f).SetRelative())
        .Join(Tweens::Scale(node, 2, 0.2f).SetLoops(2, LoopMode::Yoyo))
        .Append(Tweens::JumpLocal(node, Vec3(0), 1, 2, 0.3f))
        .OnComplete([&node] { Wander(node); });
}

/// One frame of 500 sequences that keep replacing themselves.
void Sequences(benchmark::State& state) {
    TestEngine game;
    for (int i = 0; i < 500; ++i) Wander(*Node::Create("Wanderer"));
    game.Run(3);
    MeasureFrames(state, [&] { game.Step(); });
}
BENCHMARK(Sequences)->Unit(benchmark::kMillisecond);

/// One frame, not drawn, of 500 skeletons that each trail particles.
void UndrawnSkeletons(benchmark::State& state) {
    TestEngine game;
    const Ref<Node> arrow = game.Build(R"(
        <Node>
          <SkeletonRenderer Data="Skeleton/Arrow/Base"/>
          <ParticleEmitter Rate="30" Loop="true" Lifetime="0.3" WorldSpace="true"/>
        </Node>)");
    for (int i = 1; i < 500; ++i) arrow->Clone();
    game.Run(3);
    MeasureFrames(state, [&] { game.Step(); });
}
BENCHMARK(UndrawnSkeletons)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quondel
