/*
 * Drives particle emitters and a video clip frame by frame, then checks them by particle counts
 * and by the colours on the captured screen. The camera's background is black, so a spot where
 * nothing was drawn matches neither Red nor Blue. Nodes come from markup, and a test has to step
 * the engine before it looks at them.
 */
#include <gmock/gmock.h>

#include "engine/animation/ParticleEmitter.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

class EffectsTest : public testing::Test {
protected:
    Ref<ParticleEmitter> Emitter(std::string_view attributes) {
        return engine.Build(Format("<Node><ParticleEmitter {0}/></Node>", attributes))->Get<ParticleEmitter>();
    }

    // The first entry is the count at 0.25 s, after one frame, not the count at the start.
    std::vector<int> CountsEachQuarter(const ParticleEmitter& emitter, int frames) {
        std::vector<int> counts;
        for (; frames > 0; --frames) {
            engine->Step(0.25f);
            counts.push_back(emitter.ParticleCount());
        }
        return counts;
    }

    Color SeenAt(Vec2 world) const {
        const Vec2 point = camera->WorldToScreen(world);
        return Display::CaptureScreen().At(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    static constexpr Color Red{1, 0, 0};
    static constexpr Color Blue{0, 0, 1};

    LogCapture log;
    TestEngine engine;
    Ref<Camera> camera = engine.Build(R"(<Node><Camera HalfHeight="10" Background="#000000"/></Node>)")->Get<Camera>();
};

TEST_F(EffectsTest, EmittersKeepTheirScheduleAndRestartOnActivation) {
    // In the second case the loop does not repeat the delay: bursts come at 0.3 and 1.05 s, so
    // five particles show again at 1.25 s. In the third, particles are born at 0, 0.125, 0.25 and
    // 0.375 s but not at 0.5, and the first dies at 0.7 s, which gives 3, 4, 3, 1, 0.
    const struct {
        std::string_view Attributes;
        std::vector<int> Counts;
    } cases[] = {
        {R"(Burst="5" Lifetime="0.6")", {5, 5, 0, 0, 0}},
        {R"(Burst="5" Lifetime="0.3" Delay="0.3" Duration="0.75" Loop="true")", {0, 5, 0, 0, 5}},
        {R"(Rate="8" Lifetime="0.7" Duration="0.5")", {3, 4, 3, 1, 0}},
        {R"(Rate="8" Lifetime="1" Loop="true" Prewarm="true")", {8, 8}},
    };
    for (const auto& [attributes, counts] : cases) {
        const Ref<ParticleEmitter> emitter = Emitter(attributes);
        // The second activation must give the same counts, so neither elapsed time nor old
        // particles may survive SetActive(false).
        for (int activation = 0; activation < 2; ++activation) {
            emitter->SetActive(true);
            EXPECT_EQ(CountsEachQuarter(*emitter, static_cast<int>(counts.size())), counts) << attributes;
            emitter->SetActive(false);
        }
    }
}

TEST_F(EffectsTest, ParticlesLeaveTheGamesRandomNumbersAlone) {
    // A copy of the generator's state. If the emitter drew from the shared one, the two would
    // disagree below.
    Random untouched = Random::Current();
    Emitter(R"(Burst="5" Speed="1,2")");
    engine.Step();
    EXPECT_EQ(Random::Current().Int(0, 1 << 30), untouched.Int(0, 1 << 30));
}

TEST_F(EffectsTest, ParticlesFlyInTheirNodesScaleAndStayBehindInWorldSpace) {
    const std::string flight =
        R"(Burst="1" Lifetime="2" Direction="-90" Spread="0" Speed="1" Gravity="0,-4" Size="0.2" )";
    Node& local = Emitter(flight + R"(Color="#FF0000")")->GetNode();
    Node& world = Emitter(flight + R"(ColorOverLife="#0000FF #0000FF" WorldSpace="true")")->GetNode();
    for (Node* node : {&local, &world}) node->SetLocalScale(2);
    // The particle is born here, while both nodes are still at the origin. After 60 frames, one
    // second, it has flown (1, -2) in node units, or (2, -4) at scale 2. The local one moves along
    // with its node to (2, 1); the other ends at (2, -4).
    engine.Step();
    for (Node* node : {&local, &world}) node->SetPosition(Vec2(0, 5));
    engine.Step(59);
    EXPECT_EQ(SeenAt({2, 1}), Red);
    EXPECT_EQ(SeenAt({2, -4}), Blue);
}

TEST_F(EffectsTest, AVideoShowsItsFramesAndReportsEachEnd) {
    // One red pixel and then one blue one, for 0.2 s each.
    engine.AddContent("Blink.gif",
                      "GIF89a\1\0\1\0\x80\0\0\xFF\0\0\0\0\xFF"
                      "!\xF9\4\0\x14\0\0\0,\0\0\0\0\1\0\1\0\0\2\2\x44\1\0"
                      "!\xF9\4\0\x14\0\0\0,\0\0\0\0\1\0\1\0\0\2\2\x4C\1\0;"sv);
    const Ref<VideoPlayer> player =
        engine.Build(R"(<Node size="4"><VideoPlayer Clip="Blink" Loop="true"/></Node>)")->Get<VideoPlayer>();
    std::vector<bool> playingAtEnds;
    player->ReachedEnd.Add([&] { playingAtEnds.push_back(player->IsPlaying()); });
    player->Play();
    // The clip lasts 0.4 s, so 0.5 s is 0.1 s into the second round and red shows. With Loop off,
    // the next end leaves the last frame standing and IsPlaying already false when the handler
    // runs.
    engine.Run(0.5f);
    EXPECT_EQ(SeenAt({}), Red);
    player->Loop = false;
    engine.Run(1);
    EXPECT_EQ(SeenAt({}), Blue);
    EXPECT_THAT(playingAtEnds, ElementsAre(true, false));

    engine.AddContent("Broken.gif", "GIF89a");
    EXPECT_FALSE(Resources::Load<VideoClip>("Broken"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Broken.gif")));
}

}  // namespace
}  // namespace Quondel
