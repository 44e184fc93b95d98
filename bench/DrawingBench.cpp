/*
 * Times frames that are really drawn: a field of sprites and a canvas with text go into an
 * offscreen window, and one lambda turns every sprite and steps the engine. That lambda first
 * settles the scene and is then measured, and the draw statistics are read last.
 */
#include "Allocations.h"
#include "base/Format.h"
#include "engine/platform/Window.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

/// 2,000 turning bullets of eight kinds under a line of text, drawn into a window that no display shows.
void DrawSprites(benchmark::State& state) {
    // SDL reads this variable when its video starts, so it must be set before the window is made.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    TestEngine engine;
    const Window window(*engine, "", Int2{540, 960});
    engine.Build(R"(<Node tag="MainCamera"><Camera HalfHeight="6.4"/></Node>)");
    engine.Build(R"(<Node><Has.Canvas SortingLayer="HUD"/>
                      <Node size="600,200"><Has.Text Value="Wave 12 of 20" Size="60" MinSize="30" Outline="4"/></Node>
                    </Node>)");

    const Ref<Node> field = Node::Create("Field");
    for (int i = 0; i < 2000; ++i) {
        const Ref<Node> bullet = Node::Create("Bullet", field);
        // Forty columns by fifty rows: bullet 1999 is at column 19 and row 24, so at (3.23, 6),
        // within the camera's half height of 6.4.
        bullet->SetLocalPosition(Vec2(i % 40 - 20, i / 40 - 25) * Vec2(0.17f, 0.25f));
        bullet->SetLocalScale(0.2f);
        bullet->Add<SpriteRenderer>()->Sprite = Resources::Load<Sprite>(Format("Art/Bullet/{0:D3}", i % 8 + 1));
    }
    const auto frame = [&] {
        for (Node& bullet : field->Children()) bullet.SetLocalRotation(bullet.LocalRotation() + 3);
        engine.Step();
    };
    SettleFrames(frame);

    MeasureFrames(state, frame);
    state.counters["drawCalls"] = Display::Stats().DrawCalls;
    state.counters["triangles"] = Display::Stats().Triangles;
}
BENCHMARK(DrawSprites)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quondel
