#include "Allocations.h"
#include "base/Format.h"
#include "engine/physics/ContactFinder.h"
#include "engine/render/Display.h"
#include "fight/world/barrage/FightBulletBarrageObject.h"
#include "support/TestMonsters.h"

namespace Quondel {
namespace {

constexpr int MonsterCount = 40;
constexpr int BulletLifeSeconds = 4;

/// The real field, grown to its largest: 40 moving monsters keep `bullets` bullets in the air, ending and replacing
/// them all the time, while the hero fires.
void FillField(TestField& game, int bullets) {
    game.AddHero().Init(FightHeroCharInfo::ForActiveHero(game.Logic(), FightPlayMode::FightNormal), nullptr, 1);
    game.Hero->OnStartup();
    game.Hero->OnToggleInvisibleState(true);

    for (int i = 0; i < MonsterCount; ++i) {
        FightMonsterBuilderConfig config = MonsterAt(Vec2(i % 8 * 0.9f - 3.6f, i / 8 + 1), 1'000'000'000'000);
        config.ViewResources = Format("{0:D3}", i % 24 + 1);
        config.TransformTween = Sway({1, 0});

        // A fan every half second, so that eight of them are in the air.
        const int fan = (bullets / (2 * BulletLifeSeconds) + i) / MonsterCount;
        NwayShotScript script;
        script.StartDelay = 0.0125f * static_cast<float>(i);
        script.ShotInterval = 0.495f;
        script.ShotCount = std::numeric_limits<int>::max();
        script.BulletCount = fan;
        script.StartAngle = 9.0f * static_cast<float>(i);
        script.ShiftAngle = 360.0f / static_cast<float>(fan);
        script.LifeTime = BulletLifeSeconds;
        script.Speed = 1.5f;
        script.Scale = 1;
        script.ResNumber = i % 8 + 1;
        const auto shot = std::make_shared<FightBulletBarrageShotConfig>();
        shot->Shooter = script;
        AddMonster(game, config).OnFireFightBulletBarrage({shot});
    }
    game.Run(120);  // the pools grow to their largest size
}

/// One frame of that field, without drawing.
void Barrage(benchmark::State& state) {
    TestField game;
    FillField(game, static_cast<int>(state.range(0)));

    MeasureFrames(state, [&] { game.Step(); });
    state.counters["bullets"] = static_cast<double>(game.Live<FightBulletBarrageObject>().size());
    Display::CaptureScreen();
    state.counters["drawCalls"] = Display::Stats().DrawCalls;
}
// A fixed count, so that the long warm-up runs only once.
BENCHMARK(Barrage)->Arg(500)->Arg(2000)->Arg(8000)->Iterations(3000)->Unit(benchmark::kMillisecond);

/// What no barrage can beat: the same field stopped, with only its contacts found again. Each frame takes the fixed
/// steps that a frame of the barrage takes, and each step queries the targets' tree for every bullet and tests the
/// shapes that it finds, and no game code runs.
void BarrageFloor(benchmark::State& state) {
    TestField game;
    FillField(game, static_cast<int>(state.range(0)));

    ContactFinder& physics = ContactFinder::Get();
    float due = 0;
    MeasureFrames(state, [&] {
        for (due += TestEngine::FrameSeconds; due >= EngineTime::FixedDelta; due -= EngineTime::FixedDelta) {
            physics.Step();
        }
    });
    state.counters["bullets"] = static_cast<double>(game.Live<FightBulletBarrageObject>().size());
}
BENCHMARK(BarrageFloor)->Arg(500)->Arg(2000)->Arg(8000)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quondel
