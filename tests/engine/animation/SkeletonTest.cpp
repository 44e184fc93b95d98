/*
 * Checks skeleton data on its own, by posing it at chosen times, and through the renderer that
 * plays it. The fixture registers two pictures, a shared skeleton and the Doll that includes it,
 * then loads the Doll. Tests pose the loaded data directly, or build a renderer from markup and
 * collect the animation names it reports as completed. Faulty files are judged by the errors the
 * log captured, and TakeErrors is called after each group of expected ones.
 */
#include <gmock/gmock.h>

#include "engine/animation/SkeletonRenderer.h"
#include "engine/render/Sprite.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SkeletonTest : public testing::Test {
protected:
    // The content is registered before the load at the end, because the Doll refers to the other
    // three files. Shared supplies the origin and the unit, and two traps: its "idle" turns a bone
    // the Doll does not have, which is tolerated in an included file, and its "wave" of 9 s must
    // lose to the Doll's own of 1 s.
    SkeletonTest() {
        engine.AddContent("Doll.svg", R"(<svg width="100" height="100">
            <g id="body"><rect width="9" height="9"/></g><g id="arm"><rect width="9" height="9"/></g>
            <g id="fist" display="none"><rect width="9" height="9"/></g></svg>)");
        engine.AddContent("Sleeve.svg",
                          R"(<svg width="100" height="100"><g id="arm"><rect width="9" height="9"/></g></svg>)");
        engine.AddContent("Shared.skeleton", R"(<Skeleton origin="50,50" unit="10">
            <Animation name="idle" duration="0.5"><Rotate bone="tail" keys="0: 5"/></Animation>
            <Animation name="wave" duration="9"/></Skeleton>)");
        engine.AddContent("Doll.skeleton", R"(<Skeleton art="Doll">
            <Bone name="body" pivot="50,50"><Bone name="arm" pivot="60,50"/></Bone>
            <Slot name="body" bone="body"/><Slot name="arm" bone="arm"/>
            <Skin name="plain"/><Skin name="dressed" art="Sleeve"/>
            <Include path="Shared"/>
            <Animation name="wave" duration="1">
              <Move bone="body" keys="0: 0,0; 1: 0,-20"/><Scale bone="body" keys="0: 2"/>
              <Rotate bone="arm" keys="0: 0; 1: 90"/>
              <Show slot="arm" keys="0: arm; 0.5: -; 1: fist"/><Alpha slot="body" keys="0: 0.5"/>
            </Animation></Skeleton>)");
        doll = Resources::Load<SkeletonData>("Doll");
    }

    struct Shown {
        // Compared by address, so the same part has to come back as the same Sprite from one pose
        // to the next.
        const Sprite* Part;
        /// Where the picture's point (70, 50) ends up.
        Vec2 Point;
        float Alpha;
    };

    // The skin is dereferenced, so its name must exist in the Doll. Points are rounded to
    // hundredths, which lets the tests compare them exactly.
    std::vector<Shown> Pose(std::string_view skin, std::string_view animation, float time) const {
        std::vector<Shown> shown;
        doll->Pose(*doll->FindSkin(skin), doll->FindAnimation(animation), time,
                   [&](const Sprite& part, const Affine& place, float alpha) {
                       shown.push_back({&part, glm::round(place.Point({70, 50}) * 100.0f) / 100.0f, alpha});
                   });
        return shown;
    }

    LogCapture log;
    TestEngine engine;
    std::shared_ptr<SkeletonData> doll;
};

TEST_F(SkeletonTest, BonesCarryTheirPartsAndSkinsReplaceThem) {
    const std::vector<Shown> rest = Pose("plain", "idle", 0);
    // Body and arm only: the fist is hidden in the picture until an animation shows it. With the
    // origin at (50, 50) and 10 picture units to one world unit, (70, 50) lands on (2, 0).
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[1].Point, Vec2(2, 0));
    // Sleeve has no body, so the dressed skin falls back to the Doll's for it and replaces just
    // the arm.
    EXPECT_EQ(Pose("dressed", "idle", 0)[0].Part, rest[0].Part);
    EXPECT_NE(Pose("dressed", "idle", 0)[1].Part, rest[1].Part);
    // Between 0.5 and 1 the arm's slot is keyed to show nothing, which leaves the body alone.
    EXPECT_EQ(Pose("plain", "wave", 0.7f).size(), 1u);

    const std::vector<Shown> waved = Pose("plain", "wave", 1);
    ASSERT_EQ(waved.size(), 2u);
    // The body's scale of 2 takes (70, 50) to (90, 50) about its pivot and the move lifts it to
    // (90, 30). Picture y runs downwards, so that is (4, 2) in the world.
    EXPECT_EQ(waved[0].Point, Vec2(4, 2));
    EXPECT_EQ(waved[0].Alpha, 0.5f);
    EXPECT_EQ(waved[1].Point, Vec2(2, 0));  // raised by 2 with the body, then swung clockwise and down by as much
    EXPECT_NE(waved[1].Part, rest[1].Part);
}

TEST_F(SkeletonTest, CompletesWithoutBeingDrawnAndLetsAHandlerSwapOrDestroyIt) {
    const Ref<SkeletonRenderer> renderer =
        engine.Build(R"(<Node><SkeletonRenderer Data="Doll" Skin="dressed"/></Node>)")->Get<SkeletonRenderer>();
    std::vector<std::string> completed;
    Action then;
    // This handler is added ahead of the recording one, so the last part of the test can destroy
    // the renderer before the name is recorded. Until then is assigned, calling it has to do
    // nothing.
    renderer->Completed.Add([&](std::string_view) { then(); });
    renderer->Completed.Add([&](std::string_view name) { completed.emplace_back(name); });
    // Returns the names completed during this run and empties the list for the next.
    const auto run = [&](float seconds) {
        engine.Run(seconds);
        return std::exchange(completed, {});
    };
    // Idle lasts 0.5 s and repeats, so 1.1 s holds two ends.
    EXPECT_THAT(run(1.1f), ElementsAre("idle", "idle"));

    renderer->Play("wave", SkeletonRenderer::Repeat::Once);
    renderer->TimeScale = 0;
    EXPECT_THAT(run(2), ElementsAre());
    // At double speed the one second of "wave" takes 0.5 s, and being played once it reports no
    // second end.
    renderer->TimeScale = 2;
    EXPECT_THAT(run(0.6f), ElementsAre("wave"));
    EXPECT_THAT(run(2), ElementsAre());

    // Unknown names are logged and change nothing: the skin is still "dressed" below, even after
    // the data is set again.
    renderer->Play("dance");
    renderer->SetSkin("gold");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("dance"), HasSubstr("gold")));
    renderer->SetData(std::move(doll));
    EXPECT_EQ(renderer->SkinName(), "dressed");

    // The name passed to the second handler must stay readable although the renderer, its node and
    // possibly the skeleton data are gone by then.
    then = [&] {
        renderer->SetData(nullptr);
        renderer->GetNode().DestroyImmediately();
        Resources::ReleaseUnused();
    };
    EXPECT_THAT(run(2), ElementsAre("wave"));
}

TEST_F(SkeletonTest, ABrokenSkeletonIsOneErrorWithFileAndLine) {
    int number = 0;
    for (const char* fault : {
             R"(<Slot name="body" bone="leg"/>)",
             R"(<Slot name="leg" bone="body"/>)",
             R"(<Bone name="body" pivot="0"/>)",
             R"(<Skin name="a" art="Nowhere"/>)",
             R"(<Include path="Nowhere"/>)",
             R"(<Include path="Broken6"/>)",
             R"(<Animation name="a" duration="0"/>)",
             R"(<Animation name="a" duration="1"><Rotate bone="tail" keys="0: 5"/></Animation>)",
             R"(<Mesh/>)",
         }) {
        // The number is part of the test: the sixth fault includes "Broken6", which is itself. A
        // fault inserted before it would turn the circular include into a missing file.
        const std::string path = Format("Broken{0}", ++number);
        engine.AddContent(path + ".skeleton",
                          Format("<Skeleton art=\"Doll\"><Bone name=\"body\" pivot=\"0\"/>\n{0}</Skeleton>", fault));
        EXPECT_FALSE(Resources::Load<SkeletonData>(path));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(path + ".skeleton:2:"))) << fault;
    }
}

TEST_F(SkeletonTest, EveryShippedSkeletonLoads) {
    const std::vector<std::string> paths = Resources::List<SkeletonData>("Skeleton");
    // Without this, an empty list would let the loop pass with nothing loaded.
    EXPECT_FALSE(paths.empty());
    for (const std::string& path : paths) EXPECT_TRUE(Resources::Load<SkeletonData>(path)) << path;
}

TEST_F(SkeletonTest, ATemplateTellsItsSkeletonsAnimationsWithoutBeingCloned) {
    engine.AddContent("Puppet.xml", R"(<Node><Node name="View"><SkeletonRenderer Data="Doll"/></Node>
        <Node name="Bare"/><Node name="Empty"><SkeletonRenderer/></Node></Node>)");
    EXPECT_THAT(SkeletonRenderer::AnimationNamesIn("Puppet", "View"), testing::Optional(ElementsAre("idle", "wave")));
    // In turn the root without a renderer, a child without one, a renderer without data and a node
    // that does not exist. All are ordinary answers, not errors, as the empty log confirms.
    for (const char* node : {"", "Bare", "Empty", "Missing"}) {
        EXPECT_EQ(SkeletonRenderer::AnimationNamesIn("Puppet", node), std::nullopt) << node;
    }
    EXPECT_EQ(SkeletonRenderer::AnimationNamesIn("NoSuchTemplate", "View"), std::nullopt);
    EXPECT_TRUE(log.TakeErrors().empty());
}

}  // namespace
}  // namespace Quondel
