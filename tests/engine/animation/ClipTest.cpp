/*
 * Plays small clips on a node tree in fixed quarter-second steps and checks the values they set,
 * the events they raise and the errors they log. Build stores two clips as content and makes a
 * tree whose ClipPlayer animates its own node and the Lid below it, while a Listener on the parent
 * writes down each event it hears. The tests then advance the engine and compare the state.
 */
#include <gmock/gmock.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Listener : Component {
    static void Describe(Fields<Listener>& fields) {
        fields.Method("A", &Listener::A);
        fields.Method("B", &Listener::B);
    }
    // The letter is recorded before AfterA runs, and AfterA runs while the player is still raising
    // the event. An unset AfterA does nothing.
    void A() {
        Heard += 'A';
        AfterA();
    }
    void B() { Heard += 'B'; }

    std::string Heard;
    Action AfterA;
};

class ClipTest : public testing::Test {
protected:
    // The type must be known before Build reads the Listener element.
    ClipTest() { engine->Components.Add<Listener>(); }

    /// The first clip is the default one.
    void Build(std::string_view first, std::string_view second = R"(<Clip duration="0.5"/>)") {
        engine.AddContent("Clip/first.clip", first);
        engine.AddContent("Clip/second.clip", second);
        const Ref<Node> root = engine.Build(R"(
            <Node><Listener/>
              <Node name="View"><ClipPlayer Clip="Clip/first" Clips="Clip/second"/><CanvasGroup/>
                <Node name="Lid" pos="10,20"><Has.Image/></Node>
              </Node>
            </Node>)");
        listener = root->Get<Listener>();
        player = root->Find<ClipPlayer>("View");
        lid = root->Find("View/Lid");
    }
    void Quarters(int frames) {
        for (int i = 0; i < frames; ++i) engine->Step(0.25f);
    }

    // Built before the engine and destroyed after it, so errors from both ends of its life are
    // captured.
    LogCapture log;
    TestEngine engine;
    Ref<Listener> listener;
    Ref<ClipPlayer> player;
    Ref<Node> lid;
};

TEST_F(ClipTest, KeysEveryChannelAndPlaysAgainAtEveryActivation) {
    Build(R"(<Clip duration="1">
               <Move path="Lid" keys="0: 0,0; 1: 8,4" ease="Linear"/>
               <Rotate path="Lid" keys="0.5: 30; 1: 90"/>
               <Scale path="Lid" keys="0: 0; 0.5: 2,4"/>
               <Color path="Lid" keys="0: #000000; 0.5: #FF0000"/>
               <Alpha keys="0: 0; 1: 1" ease="OutQuad"/>
               <Active path="Lid" keys="0: true; 0.75: false"/>
             </Clip>)");
    for (int activation = 0; activation < 2; ++activation) {
        // The first keys apply on activation, before any step.
        EXPECT_EQ(player->GetNode().Get<CanvasGroup>()->Alpha, 0);
        Quarters(1);
        // Move adds to the position the node had: a quarter of 8,4 is 2,1, and 10,20 becomes
        // 12,21.
        EXPECT_EQ(lid->AnchoredPosition(), Vec2(12, 21));
        // Before its first key at 0.5 a channel holds that key's value.
        EXPECT_EQ(lid->LocalRotation(), 30);
        EXPECT_NEAR(lid->LocalScale().y, 2, 1e-5);
        EXPECT_NEAR(lid->Get<Image>()->Color.R, 0.5, 1e-5);
        // OutQuad at a quarter gives 1 - 0.75 * 0.75 = 0.4375.
        EXPECT_EQ(player->GetNode().Get<CanvasGroup>()->Alpha, 0.4375f);
        EXPECT_TRUE(lid->IsActive());
        Quarters(4);
        EXPECT_EQ(lid->AnchoredPosition(), Vec2(18, 24));
        EXPECT_FALSE(lid->IsActive() || player->IsPlaying());
        player->SetActive(false);
        // The second round must give the same positions, so Move starts again from 10,20 and does
        // not add to where the last play ended.
        player->SetActive(true);
    }
    // A position set from outside during play becomes the new base: 100,20 plus 2,1 gives 102,21.
    lid->SetAnchoredPosition({100, 20});
    Quarters(1);
    EXPECT_EQ(lid->AnchoredPosition(), Vec2(102, 21));
}

TEST_F(ClipTest, RaisesEveryEventOfEveryLoopAndThenPlaysTheQueue) {
    Build(R"(<Clip duration="0.1" loop="true"><Event time="0.1" call="B"/><Event time="0" call="A"/></Clip>)");
    Quarters(1);
    // One step of 0.25 covers two whole loops of 0.1 and the start of a third: A at 0, B and A at
    // 0.1, B and A at 0.2. Events are raised by time, although B is written first.
    EXPECT_EQ(listener->Heard, "ABABA");

    // Playing the clip that already runs does not restart it, or another A would be heard. The
    // queued clip waits for the current loop to end, which brings the final B.
    player->Play("first");
    player->Queue("second");
    Quarters(2);
    EXPECT_EQ(listener->Heard, "ABABAB");
    EXPECT_TRUE(player->IsPlaying("second"));
    // The second clip lasts 0.5, so from its beginning it survives one quarter and ends with the
    // next.
    player->Rewind();
    Quarters(1);
    EXPECT_TRUE(player->IsPlaying());
    Quarters(1);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ClipTest, AnEventMayStopReplaceDeactivateOrDestroyItsPlayer) {
    const Action endings[] = {[&] { player->Stop(); }, [&] { player->Play("second"); },
                              [&] { player->SetActive(false); }, [&] { player->GetNode().DestroyImmediately(); }};
    for (const Action& ending : endings) {
        // Both events fall at the same time, so B would follow A within one step. Once A has ended
        // play, the player must not go on to B.
        Build(R"(<Clip duration="0.1" loop="true"><Event time="0.05" call="A"/><Event time="0.05" call="B"/></Clip>)");
        listener->AfterA = ending;
        Quarters(2);
        EXPECT_EQ(listener->Heard, "A");
    }
}

TEST_F(ClipTest, WhatReachesNothingIsReportedAndTheRestPlays) {
    Build(R"(<Clip duration="0.25">
               <Rotate path="Gone" keys="0: 1"/>
               <Event time="0" call="Unlisted"/>
               <Event time="0.1" call="B"/>
             </Clip>)");
    // Verify throws for what playing merely logs.
    EXPECT_THROW(player->Verify(), ContentError);
    player->Play("third");
    Quarters(2);
    EXPECT_EQ(listener->Heard, "B");
    // The missing node is reported when the clip starts, before the unknown clip is asked for. The
    // event at time 0 comes last because it is raised by the first step.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("first.clip:2"), HasSubstr("third"), HasSubstr("first.clip:3")));
}

TEST_F(ClipTest, ABrokenClipIsOneErrorWithFileAndLine) {
    int number = 0;
    // Each text has one fault: an unknown element, a missing colon, keys out of order, a key past
    // the end, too many values, an unknown attribute, an unknown ease, and an event past the end.
    for (const char* fault :
         {R"(<Wobble keys="0: 1"/>)", R"(<Scale keys="0 1"/>)", R"(<Scale keys="0.5: 1; 0.2: 2"/>)",
          R"(<Scale keys="2: 1"/>)", R"(<Rotate keys="0: 1,2"/>)", R"(<Rotate pth="A" keys="0: 1"/>)",
          R"(<Alpha keys="0: 1" ease="Soft"/>)", R"(<Event time="3" call="A"/>)"}) {
        const std::string path = Format("Broken{0}", ++number);
        engine.AddContent(path + ".clip", Format("<Clip duration=\"1\">\n{0}</Clip>", fault));
        EXPECT_FALSE(Resources::Load<Clip>(path));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(path + ".clip:2:"))) << fault;
    }
}

}  // namespace
}  // namespace Quondel
