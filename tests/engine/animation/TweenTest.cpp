/*
 * Checks the easing curves as plain functions and the tweens by stepping an engine and reading one
 * node. Tweens are created through handles that chain their settings, then advance only with the
 * engine's frames. The fixture's node shows the movement, and the notes string collects one letter
 * per callback, so order and number of callbacks are compared as text. Most movements are relative
 * and linear, which makes the expected positions simple fractions.
 */
#include <gtest/gtest.h>

#include "engine/animation/Tweens.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

class TweenTest : public testing::Test {
protected:
    /// Frames of a quarter second keep the arithmetic exact.
    void Quarters(int frames) {
        // A single long frame would not do the same: several tests count what happens per frame.
        for (int i = 0; i < frames; ++i) engine->Step(0.25f);
    }
    float X() const { return node->LocalPosition().x; }
    // Relative, so the end is the start plus x, with the start being wherever the node is when the
    // tween begins.
    Tween MoveBy(float x, float seconds) {
        return Tweens::MoveLocalX(*node, x, seconds).SetRelative().SetEase(Ease::Linear);
    }
    Action Note(char mark) {
        return [this, mark] { notes += mark; };
    }
    // Position after each frame; the value before the first frame is not included.
    std::vector<float> Trace(int frames) {
        std::vector<float> trace;
        for (; frames > 0; --frames) {
            Quarters(1);
            trace.push_back(X());
        }
        return trace;
    }

    LogCapture log;
    TestEngine engine;
    Ref<Node> node = Node::Create("Mover");
    std::string notes;
};

using Floats = std::vector<float>;

TEST(EaseTest, CurvesHaveTheirKnownShapesAndReachBothEnds) {
    const struct {
        Ease Curve;
        float At, Value;
    } cases[] = {
        {Ease::Default, 0.5f, 0.75f},        {Ease::InSine, 0.5f, 0.29289f}, {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InExpo, 0.5f, 0.03125f}, {Ease::OutCirc, 0.5f, 0.86603f},
        {Ease::OutElastic, 0.15f, 1.35355f}, {Ease::OutBack, 0.5f, 1.0877f}, {Ease::InOutBack, 0.25f, -0.09968f},
        {Ease::OutBounce, 0.5f, 0.76563f},   {Ease::Flash, 2.0f / 3, 0},
    };
    // Default at 0.5 gives 0.75, which is 1 - 0.5 squared, the OutQuad curve that later tests rely
    // on.
    for (const auto& [curve, at, value] : cases) EXPECT_NEAR(Eased(curve, at), value, 1e-4) << EnumName(curve);
    for (const Ease curve : EnumValues<Ease>()) {
        // Probed just inside the ends, where a special case for exactly 0 or 1 would not help. The
        // tolerance has to allow for steep curves: OutCirc is already at about 0.0045 here.
        EXPECT_NEAR(Eased(curve, 1e-5f), 0, 0.01) << EnumName(curve);
        EXPECT_NEAR(Eased(curve, 1 - 1e-5f), 1, 0.01) << EnumName(curve);
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLoops) {
    const Tween tween = MoveBy(2, 0.5f).SetDelay(0.5f).SetLoops(3, LoopMode::Yoyo);
    Quarters(2);
    // Exactly the delay has passed and the start has not been read yet, so the tween runs from 10
    // and not from 0. Only x is animated; y and z keep what is set here.
    node->SetLocalPosition(Vec3(10, 5, 1));
    // Three loops of two frames go up, down and up, and the seventh frame finds the tween finished
    // at 12.
    EXPECT_EQ(Trace(7), (Floats{11, 12, 11, 10, 11, 12, 12}));
    EXPECT_EQ(node->LocalPosition(), Vec3(12, 5, 1));
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, FromJumpsAtOnceAndComesBackAlongOutQuad) {
    Tweens::MoveLocalX(*node, 8, 0.5f).From();
    // Checked before any frame has run. Halfway, the ease stands at 0.75, so 8 * (1 - 0.75) = 2 is
    // left.
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(Trace(2), (Floats{2, 0}));
}

TEST_F(TweenTest, ReportsEveryLoopOfALongFrameAfterTheUpdate) {
    MoveBy(1, 0.1f).SetLoops(4).OnStart(Note('s')).OnUpdate(Note('u')).OnLoop(Note('l')).OnComplete(Note('c'));
    // Loops end at 0.1, 0.2, 0.3 and 0.4 s. The first frame covers two of them and the second the
    // other two, yet each frame has a single update. The third frame adds nothing.
    Quarters(3);
    EXPECT_EQ(notes, "sullullc");
}

TEST_F(TweenTest, PauseAndTimeScaleHoldIt) {
    const Tween tween = MoveBy(4, 1).SetTimeScale(0);
    EXPECT_EQ(Trace(1), Floats{0});
    // The pause must win over the new speed, and the time spent held is not made up after Resume.
    tween.SetTimeScale(2).Pause();
    EXPECT_EQ(Trace(1), Floats{0});
    tween.Resume();
    EXPECT_EQ(Trace(2), (Floats{2, 4}));
}

TEST_F(TweenTest, ASequenceAppendsJoinsPausesAndNests) {
    // Join starts the scaling together with the first move, and the pause begins when the longer
    // of the two ends, at 0.5 s. The call follows at 0.75 s, and the nested sequence goes from 1
    // to 3 and back by 1.25 s.
    Tweens::Sequence()
        .Append(MoveBy(1, 0.25f))
        .Join(Tweens::Scale(*node, 3, 0.5f).OnComplete(Note('j')))
        .AppendPause(0.25f)
        .AppendCall(Note('c'))
        .Append(Tweens::Sequence().Append(MoveBy(2, 0.25f)).SetLoops(2, LoopMode::Yoyo))
        .OnComplete(Note('e'));
    EXPECT_EQ(Trace(5), (Floats{1, 1, 1, 3, 1}));
    EXPECT_EQ(notes, "jce");
    EXPECT_EQ(node->LocalScale(), Vec3(3));
}

TEST_F(TweenTest, ALoopingSequenceSnapsBackSilentlyOrPlaysBackwardsWithReports) {
    const auto play = [&](LoopMode mode) {
        node->ResetPose();
        notes.clear();
        Tweens::Sequence()
            .Append(MoveBy(2, 0.5f).OnLoop(Note('a')))
            .Append(MoveBy(5, 0.25f).OnLoop(Note('b')))
            .SetLoops(2, mode);
        return Trace(6);
    };
    // Restart puts the node back at 0 for the second round, so relative moves do not pile up, and
    // the jump back is not reported. Yoyo runs the steps in reverse, hence "abba".
    EXPECT_EQ(play(LoopMode::Restart), (Floats{1, 2, 7, 1, 2, 7}));
    EXPECT_EQ(notes, "abab");
    EXPECT_EQ(play(LoopMode::Yoyo), (Floats{1, 2, 7, 2, 1, 0}));
    EXPECT_EQ(notes, "abba");
}

TEST_F(TweenTest, EndlessThingsNeitherStallNorLetLaterStepsStart) {
    // A sequence without length runs once a frame, 4 times here. The second has a negative loop
    // count and so no end, which keeps its '!' from being reached. The third would need 250
    // billion loops for one frame; that the test finishes at all is its check.
    Tweens::Sequence().AppendCall(Note('z')).SetLoops(Tween::Endless);
    Tweens::Sequence().Append(MoveBy(1, 0.375f).SetLoops(-5).OnLoop(Note('l'))).AppendCall(Note('!'));
    Tweens::Sequence().AppendPause(1e-12f).SetLoops(Tween::Endless);
    Quarters(4);
    EXPECT_EQ(std::ranges::count(notes, 'z'), 4);
    EXPECT_EQ(std::ranges::count(notes, 'l'), 2);
    EXPECT_EQ(std::ranges::count(notes, '!'), 0);
}

TEST_F(TweenTest, ACallbackMayKillOrReplaceItsSequenceOrDestroyItsTarget) {
    Tween sequence;
    // The second ending refills the pool with new tweens while the old sequence is still being
    // advanced, and none of them may update in that same frame. Destroying the node has to come
    // last, since every round animates it.
    const Action endings[] = {
        [&] { sequence.Kill(); },
        [&] {
            Tweens::KillAll();
            for (int i = 0; i < 100; ++i) sequence = MoveBy(1, 1).OnUpdate(Note('!'));
        },
        [&] { node->DestroyImmediately(); },
    };
    for (const Action& ending : endings) {
        notes.clear();
        sequence = Tweens::Sequence()
                       .Append(MoveBy(1, 0.05f).SetLoops(2).OnLoop([&] {
                           notes += 'l';
                           ending();
                       }))
                       .AppendCall(Note('!'))
                       .OnComplete(Note('!'));
        // Both loops, the call and the completion would fit into this frame, so a single 'l'
        // proves that everything stopped at the first report.
        Quarters(1);
        EXPECT_EQ(notes, "l");
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, KillingFindsTargetsAndIdsAndAStaleHandleTouchesNothing) {
    const Tween stale = MoveBy(1, 1).OnComplete(Note('!'));
    const Tween named = Tweens::Timer(*Node::Create("Other"), 1).SetId("glow");
    // Goes by target and spares the timer on the other node, which is then found by its id.
    Tweens::Kill(*node);
    EXPECT_FALSE(Tweens::IsTweening(*node));
    EXPECT_TRUE(named.IsAlive());
    Tweens::Kill("glow");
    EXPECT_FALSE(named.IsAlive());
    Quarters(1);

    Tweens::Timer(*node, 1);
    MoveBy(4, 1);  // takes the first one's place in the pool
    // None of these may reach the tween that now holds the place: it still moves at 4 a second,
    // and the 9 offered to the dead handle moves nothing either.
    stale.SetTimeScale(0).Append(MoveBy(9, 1)).Kill();
    EXPECT_EQ(Trace(1), Floats{1});
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndAFailingSetterEndsItsTween) {
    MoveBy(1, 0.25f).OnUpdate([] { throw std::runtime_error("update"); }).OnComplete(Note('c'));
    Tweens::Between(*node, 0.0f, 1, 1, [](float) { throw std::runtime_error("setter"); });
    Quarters(2);
    // One error from each tween. The setter's tween would last 1 s, so had it survived the first
    // frame, the second would add a third error.
    EXPECT_EQ(log.TakeErrors().size(), 2u);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, AJumpArcsOverAClimbingLine) {
    Tweens::JumpLocal(*node, {4, 16, 0}, 3, 2, 1);
    // The line climbs along OutQuad: 16 * 0.4375 = 7 at a quarter. Two jumps of height 3 peak at
    // 0.25 and 0.75 s and touch the line at 0.5 and 1 s.
    for (const Vec2& expected : {Vec2(1, 7 + 3), Vec2(2, 12), Vec2(3, 15 + 3), Vec2(4, 16)}) {
        Quarters(1);
        EXPECT_EQ(Vec2(node->LocalPosition()), expected);
    }
}

TEST_F(TweenTest, TypedTextSettlesFromTheLeftOverChangingDigits) {
    Text& text = *node->Add<Text>();
    text.Value = "0";
    Tweens::Type(text, "1230", 1, true);
    std::vector<std::string> seen;
    for (int quarter = 0; quarter < 4; ++quarter) {
        Quarters(1);
        seen.push_back(text.Value);
    }
    // After quarter i + 1, that many characters are final. The rest are still changing, but they
    // are digits and the text has its full length from the first frame. The last entry is left to
    // the exact check below.
    for (std::size_t i = 0; i + 1 < seen.size(); ++i) {
        EXPECT_EQ(seen[i].size(), 4u) << seen[i];
        EXPECT_EQ(seen[i].substr(0, i + 1), std::string("1230").substr(0, i + 1)) << seen[i];
        EXPECT_TRUE(std::ranges::all_of(seen[i], [](char c) { return c >= '0' && c <= '9'; })) << seen[i];
    }
    EXPECT_EQ(seen.back(), "1230");
}

TEST_F(TweenTest, ShakesLeaveNoOffsetBehind) {
    Tweens::Shake(*node, 1, 7, 1);
    const Tween cutShort = Tweens::Shake(*node, 1, 5, 1);
    Quarters(1);
    EXPECT_GT(glm::length(node->LocalPosition()), 0.1f);
    // The node moves while both shakes are running. Each must take away its own offset, whether it
    // is killed or runs out; putting back a remembered position would lose these 5 units.
    node->SetLocalPosition(node->LocalPosition() + Vec3(5, 0, 0));
    cutShort.Kill();
    Quarters(3);
    EXPECT_LT(glm::distance(node->LocalPosition(), Vec3(5, 0, 0)), 1e-5f);
}

}  // namespace
}  // namespace Quondel
