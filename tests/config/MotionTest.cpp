/*
 * Plays motions read from JSON on a node and compares where it ends up, and which reports came,
 * with what loop counts, pauses and order call for. Play appends each report to reports_ and then
 * calls whenReported_, so a test can act from inside a report. Time moves just when a test steps
 * or runs the engine, which makes positions exact to a frame. The last test uses the same fixture
 * for PlayAnimation and its callback.
 */
#include <gtest/gtest.h>

#include "config/motion/Motion.h"
#include "config/motion/PlayAnimation.h"
#include "engine/animation/ClipPlayer.h"
#include "framework/json/JsonReader.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

class Motion : public testing::Test {
protected:
    // Starting away from the origin shows that moves are relative: one unit to the right ends at
    // 11, not at 1.
    Motion() { node_->SetLocalPosition(Vec2(10, 20)); }

    /// The motion's record is gone by the time it plays.
    Tween Play(const std::string& json) {
        const auto motion = PX::JsonIO::JsonReader::ReadShared<TransformTweenSequenceConfig>(json);
        return PlayMotion(*motion, *node_, [this](auto report, const auto& action, const std::string& step) {
            reports_ += Format("{0}:{1}{2} ", step, report, action.AnimationName);
            // This runs after the report is noted, and also in tests that never set it, so an
            // empty Action has to be callable.
            whenReported_();
        });
    }

    /// A motion of one move of a second, one unit to the right.
    static std::string OneMove(const std::string& stepKeys, const std::string& motionKeys = R"("LoopCount": 0)") {
        // The step keys come last in the object, so a test can repeat a key such as Duration and
        // have its value win over the one written here. They follow a comma and therefore must not
        // be empty.
        return R"({"MovePos": [{"Name": "a", "Position": "1,0,0", "Duration": 1, "Ease": "Linear", )" + stepKeys +
               R"(}], "Sequence": [{"Tween": "MovePos", "name": "a"}], )" + motionKeys + "}";
    }

    void ExpectAt(float x, float y) {
        EXPECT_NEAR(node_->LocalPosition().x, x, 0.01f);
        EXPECT_NEAR(node_->LocalPosition().y, y, 0.01f);
    }

    LogCapture log_;
    TestEngine engine_;
    Ref<Node> node_ = Node::Create("Ghost");
    std::string reports_;
    Action whenReported_;
};

TEST_F(Motion, ReportsFollowTheLoopCounts) {
    // Each case runs for 3.5 seconds with moves of one second. The endless step thus begins four
    // times, ends three times and stands halfway at 10.5, while a Yoyo of two passes is back at
    // 10. With the loop type none a step of two passes gives no OnEnd of its own; that report
    // appears just when the whole motion starts its next pass.
    const struct {
        std::string Step, Whole, Reports;
        float X;
    } cases[] = {
        {R"("LoopCount": 0)", R"("LoopCount": 0)", "a:OnBegin a:OnEnd ", 11},
        {R"("LoopCount": 3)", R"("LoopCount": 0)", "a:OnBegin a:OnStep a:OnStep a:OnEnd ", 11},
        {R"("LoopCount": 2, "LoopType": "Yoyo")", R"("LoopCount": 0)", "a:OnBegin a:OnStep a:OnEnd ", 10},
        {R"("LoopCount": 2, "LoopType": "none")", R"("LoopCount": 0)", "a:OnBegin a:OnStep ", 11},
        {R"("LoopCount": 2, "LoopType": "none")", R"("LoopCount": 3)", "a:OnBegin a:OnStep a:OnEnd a:OnBegin a:OnStep ",
         11},
        {R"("LoopCount": -1)", R"("LoopCount": 0)", "a:OnBegin a:OnEnd a:OnBegin a:OnEnd a:OnBegin a:OnEnd a:OnBegin ",
         10.5f},
        {R"("LoopCount": 1)", R"("LoopCount": 2, "LoopType": "Yoyo")", "a:OnBegin a:OnEnd a:OnBegin a:OnEnd ", 10},
        {R"("LoopCount": 1)", R"("LoopCount": -1, "LoopType": "none")", "a:OnBegin a:OnEnd ", 11},
    };
    for (const auto& [step, whole, reports, x] : cases) {
        SCOPED_TRACE(step + " within " + whole);
        reports_.clear();
        node_->SetLocalPosition(Vec2(10, 20));
        const Tween tween = Play(OneMove(step, whole));
        engine_.Run(3.5f);
        // An endless motion would otherwise go on moving the shared node and adding reports during
        // the next case.
        tween.Kill();
        EXPECT_EQ(reports_, reports);
        ExpectAt(x, 20);
    }
}

TEST_F(Motion, BeginsOnTheSecondUpdateAndCanBePausedFromItsReport) {
    const Tween tween = Play(OneMove(R"("OnBegin": {"AnimName": "/attack"}, "OnEnd": {"AnimName": "/idle"})"));
    // The tween handle is captured by copy, so the report can pause the very motion that is
    // reporting.
    whenReported_ = [tween] { tween.Pause(); };
    engine_.Step();
    EXPECT_EQ(reports_, "");
    engine_.Step();
    EXPECT_EQ(reports_, "a:OnBegin/attack ");

    engine_.Run(2);
    // Two seconds have passed, but the node keeps the place of the two frames played before the
    // pause; at one unit a second that is twice the frame time.
    ExpectAt(10 + 2 * TestEngine::FrameSeconds, 20);
    tween.Resume();
    engine_.Run(1);
    EXPECT_EQ(reports_, "a:OnBegin/attack a:OnEnd/idle ");
}

TEST_F(Motion, PlaysItsEntriesAsListedAfterTheirPauses) {
    // List order decides, not the Sequence numbers: the hop numbered 2 plays before the growth
    // numbered 1. The MovePos entry names a step that does not exist, so it is skipped together
    // with its pause of 9 seconds.
    Play(R"({"Delay": 1,
        "Jump": [{"Name": "hop", "Position": "4,0,0", "JumpPower": 3, "NumJumps": 2, "Duration": 2}],
        "Scale": [{"Name": "grow", "Scale": "1,2,0", "Duration": 1}],
        "Sequence": [{"Tween": "Jump", "Sequence": 2, "name": "hop", "Interval": 0.5},
                     {"Tween": "MovePos", "name": "hop", "Interval": 9},
                     {"Tween": "Scale", "Sequence": 1, "name": "grow"}]})");
    // The delay of 1 and the interval of 0.5 have just run out, so the hop is about to start.
    engine_.Run(1.5f);
    ExpectAt(10, 20);
    engine_.Run(0.5f);
    // Half a second into a hop of two seconds the node is a quarter of the way along (11) and at
    // the top of the first of two jumps (23).
    ExpectAt(11, 23);
    engine_.Run(3);
    ExpectAt(14, 20);
    EXPECT_EQ(node_->LocalScale(), Vec3(2, 3, 1));
    EXPECT_EQ(reports_, "hop:OnBegin hop:OnEnd grow:OnBegin grow:OnEnd ");
}

// With no length, an endless loop could spin forever inside one update; one pass a frame keeps it
// finite. Such passes report OnEnd without OnBegin.
TEST_F(Motion, AnEndlessMotionOfNoLengthMakesOnePassAFrame) {
    Play(OneMove(R"("Duration": 0)", R"("LoopCount": -1)"));
    engine_.Step(3);
    EXPECT_EQ(reports_, "a:OnEnd a:OnEnd a:OnEnd ");
}

TEST_F(Motion, PlayAnimationCallsBackWhenTheClipHasStopped) {
    engine_.AddContent("burst.clip", R"(<Clip duration="0.5"><Rotate keys="0: 0; 0.5: 90"/></Clip>)");
    const Ref<ClipPlayer> player = node_->Add<ClipPlayer>();
    player->Clips = {Resources::Load<Clip>("burst")};
    const auto note = [this](bool played) { reports_ += played ? "played " : "missing "; };

    // The player has no clip of this name, so the callback gets false without waiting for the clip
    // started next, which needs its 0.5 seconds.
    PlayAnimation(*player, player, "fizzle", note);
    PlayAnimation(*player, player, "burst", note);
    engine_.Run(0.4f);
    EXPECT_EQ(reports_, "missing ");
    engine_.Run(0.2f);
    EXPECT_EQ(reports_, "missing played ");

    // With the player disabled, not even the missing clip has been reported when PlayAnimation
    // returns.
    player->SetEnabled(false);
    PlayAnimation(*player, player, "fizzle", note);
    EXPECT_EQ(reports_, "missing played ");
}

}  // namespace
}  // namespace Quondel
