#include "Allocations.h"
#include "base/Format.h"
#include "engine/render/Display.h"
#include "fight/world/barrage/FightBulletBarrageObject.h"
#include "support/TestMonsters.h"

namespace Quondel {
namespace {

constexpr int MonsterCount = 40;
constexpr int BulletLifeSeconds = 4;

/// One frame of the real field without drawing: 40 moving monsters keep that many bullets in the air, ending and
/// replacing them all the time, while the hero fires.
void Barrage(benchmark::State& state) {
    TestField game;
    game.AddHero().Init(FightHeroCharInfo::ForActiveHero(FightPlayMode::FightNormal), nullptr, 1);
    game.Hero->OnStartup();
    game.Hero->OnToggleInvisibleState(true);

    const auto bullets = static_cast<int>(state.range(0));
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

    MeasureFrames(state, [&] { game.Step(); });
    state.counters["bullets"] = static_cast<double>(game.Live<FightBulletBarrageObject>().size());
    Display::CaptureScreen();
    state.counters["drawCalls"] = Display::Stats().DrawCalls;
}
// A fixed count, so that the long warm-up runs only once.
BENCHMARK(Barrage)->Arg(500)->Arg(2000)->Arg(8000)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quondel
