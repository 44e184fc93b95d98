#include "Allocations.h"
#include "base/Format.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "fight/modes/control/FightMainLogic.h"
#include "fight/modes/scenes/FightDefenceSceneLogic.h"
#include "fight/world/barrage/FightBulletBarrageObject.h"
#include "fight/world/hero/FightHeroCharObject.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "support/TestMonsters.h"

namespace Quondel {
namespace {

constexpr int MonsterCount = 300;
constexpr int Columns = 20;
constexpr float BulletLifeSeconds = 4;

/// A defence stage that lasts: one wave of monsters in rows above the hero, too tough to fall.
void WriteCrowdedStage() {
    FightCommonChapterConfigDirector chapters;
    chapters.AppendChapter(FightPlayMode::FightDefence, std::make_shared<FightChapterConfig>(FightChapterConfig{
                                                            .ChapterNumber = 1, .MaxStageCount = 1}));
    FightStageConfigIOExtention::WriteChapterConfigsFile(chapters);

    FightCommonStageConfig stage{.StageNumber = 1, .FightLimiteTime = 100'000};
    auto wave = std::make_shared<FightSubStageConfig>();
    for (int i = 0; i < MonsterCount; ++i) {
        const Vec2 at(static_cast<float>(i % Columns) * 0.45f - 4.3f, static_cast<float>(i / Columns) * 0.4f + 1.5f);
        auto monster = std::make_shared<FightMonsterBuilderConfig>(MonsterAt(at, 1'000'000'000'000));
        monster->ViewResources = Format("{0:D3}", i % 24 + 1);
        wave->Monsters.push_back(monster);
    }
    stage.SubStages.push_back(wave);
    FightStageConfigIOExtention::WriteLocalStageConfigFile(FightPlayMode::FightDefence, 1, stage);
}

/// Each monster keeps `bullets` of its own in the air: a fan every second.
void FireBarrages(int bullets) {
    int i = 0;
    for (const auto& monster : Scenes::FindAll<FightMonsterCharObject>()) {
        if (!monster->IsActiveInHierarchy() || !monster->FightInfo) continue;
        NwayShotScript script;
        script.StartDelay = 0.003f * static_cast<float>(i);
        script.ShotInterval = 1;
        script.ShotCount = std::numeric_limits<int>::max();
        script.BulletCount = std::max(1, bullets / static_cast<int>(BulletLifeSeconds));
        script.StartAngle = 7.0f * static_cast<float>(i);
        script.ShiftAngle = 360.0f / static_cast<float>(script.BulletCount);
        script.LifeTime = BulletLifeSeconds;
        script.Speed = 1.5f;
        script.Scale = 1;
        script.ResNumber = i % 8 + 1;
        const auto shot = std::make_shared<FightBulletBarrageShotConfig>();
        shot->Shooter = script;
        monster->OnFireFightBulletBarrage({shot});
        ++i;
    }
}

/// One frame of the defence scene with its field full, without drawing: the controller, the runner's sweep, the
/// display, and the monsters with their barrages.
void DefenceCrowd(benchmark::State& state) {
    TestPlayer game;
    WriteCrowdedStage();
    FightDefenceSceneLogic::LoadLevel(nullptr, 1, 1, 0, true);
    Scenes::Load(std::string(FightDefenceSceneLogic::SceneUniqName));
    game.Run(2);  // the hero walks in, and the stage begins

    FightMainLogic& fight = *Scenes::FindAll<FightMainLogic>().at(0);
    fight.HeroCharLogic->OnToggleInvisibleState(true);
    FireBarrages(static_cast<int>(state.range(0)));
    game.Run(60);  // the pools grow to their largest size
    SettleFrames([&] { game.Step(); });

    MeasureFrames(state, [&] { game.Step(); });
    int monsters = 0;
    for (const auto& monster : Scenes::FindAll<FightMonsterCharObject>()) monsters += monster->IsFighting() ? 1 : 0;
    state.counters["monsters"] = monsters;
    int bullets = 0;
    for (const auto& bullet : Scenes::FindAll<FightBulletBarrageObject>()) bullets += bullet->IsActiveInHierarchy();
    state.counters["bullets"] = bullets;
    if (!fight.IsActiveFight() || monsters < MonsterCount) state.SkipWithError("The stage did not hold its monsters");
}
// The argument is the bullets that each monster keeps in the air.
BENCHMARK(DefenceCrowd)->ArgName("bullets")->Arg(4)->Arg(8)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quondel
