#include <benchmark/benchmark.h>

#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "fight/modes/scenes/FightNormalSceneLogic.h"
#include "lobby/MainSceneLogic.h"
#include "support/TestPlayer.h"

namespace Quondel {
namespace {

void StepUntilLoaded(TestEngine& game, std::string_view scene) {
    while (!Scenes::IsLoaded(scene)) game.Step();
}

/// All the frames of two scene changes, into a fight and back to the lobby. With an argument, each new scene is also
/// drawn once, which rasterises its art.
void TwoSceneChanges(benchmark::State& state) {
    TestPlayer game;
    for ([[maybe_unused]] auto iteration : state) {
        FightNormalSceneLogic::LoadLevel(PX::SceneLogic::Current(), 1, 1, 1, false);
        StepUntilLoaded(game, FightNormalSceneLogic::SceneUniqName);
        if (state.range()) Display::CaptureScreen();
        MainSceneLogic::LoadLevel(PX::SceneLogic::Current());
        StepUntilLoaded(game, MainSceneLogic::SceneUniqName);
        if (state.range()) Display::CaptureScreen();
    }
}
BENCHMARK(TwoSceneChanges)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// From a new engine to a title that takes a tap.
void StartToTitle(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        TestGame game;
        Scenes::Load(FirstScene);
        while (!AppContext::IsFirstInitialize()) game.Step();
        Display::CaptureScreen();
    }
}
BENCHMARK(StartToTitle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quondel
