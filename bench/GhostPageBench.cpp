#include <cmath>

#include "Allocations.h"
#include "engine/platform/Window.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/dialogs/DialogUISystem.h"
#include "lobby/MainSceneLogic.h"
#include "lobby/pages/ghost/MainPageGhostView.h"
#include "support/TestPlayer.h"

namespace Quondel {
namespace {

constexpr int SweepFrames = 240;

/// A frame of the ghost page, drawn at 1080 x 1920, while it scrolls from the top to the bottom and back in four
/// seconds, with every ghost owned, so that every figure plays while the camera sees it. A frame at 60 a second must
/// take at most 4 ms of this.
void ScrollingGhostPage(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    TestPlayer game;
    const Window window(*game, "", Int2{1080, 1920});
    game.Logic().OnExecuteGetAttendanceReward(nullptr);
    for (const auto step :
         {TutorialDefFlags::FirstLobby, TutorialDefFlags::WeaponViewFirst, TutorialDefFlags::CollectionView}) {
        game.Db().OnUpdateClearTutorial(step);
    }
    game.Logic().DevOnFireAllAcquireGhost(nullptr);
    MainSceneLogic::LoadLevel(PX::SceneLogic::Current(), PageView::GhostView);
    while (!Scenes::IsLoaded(MainSceneLogic::SceneUniqName)) game.Step();
    game.Run(2);
    while (const auto dialog = PX::UI::DialogUISystem::Instance()->CurrentDialog()) {
        dialog->CloseDialog();
        game.Run(0.6f);
    }

    ScrollView& scroll = *Scenes::FindAll<MainPageGhostView>().at(0)->GetNode().GetInTree<ScrollView>();
    // Moved as a finger moves it, without the layout that a jump to a position runs first.
    Node& content = *scroll.Content;
    const Vec2 top = content.AnchoredPosition();
    const float range = content.Size().y - scroll.Viewport().Size().y;
    int frameNumber = 0;
    const auto frame = [&] {
        const float phase = static_cast<float>(frameNumber++ % SweepFrames) / SweepFrames;
        content.SetAnchoredPosition(top + Vec2(0, range * (0.5f - 0.5f * std::cos(phase * 2 * 3.14159265f))));
        game.Step();
    };
    // A whole sweep without an allocation: the figures meet sizes that the atlas has not yet drawn for some time.
    SettleFrames(frame, SweepFrames, 20 * SweepFrames);

    MeasureFrames(state, frame);
    state.counters["drawCalls"] = Display::Stats().DrawCalls;
}
// Two whole sweeps, so that what the lobby refreshes every few seconds is measured too, and a fixed count, so that the
// long settling runs only once.
BENCHMARK(ScrollingGhostPage)->Iterations(2 * SweepFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quondel
