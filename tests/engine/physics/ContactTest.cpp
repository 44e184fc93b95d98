/*
 * Checks which contacts a moving body reports, in what order, and what its handlers may do in the
 * middle of a step. A shot has a body and a Recorder that writes every event into one string;
 * targets are colliders without a body on the other layer. Stepping the ContactFinder runs one
 * fixed step directly, while stepping the engine also covers the way frame time is divided into
 * fixed steps.
 */
#include <gmock/gmock.h>

#include "engine/EngineTime.h"
#include "engine/physics/ContactFinder.h"
#include "engine/physics/Physics.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

struct Recorder : Component, IContactListener {
    std::string Trace;
    Delegate<void(const Contact&)> WhenEntered;

    // The other collider may be gone when an exit is reported, and then its name is written as
    // "?".
    void Note(const char* what, const Contact& contact) {
        Trace += Format("{0} {1}; ", what, contact.Other ? contact.Other->GetNode().Name : "?");
    }
    // The note is written first because the handler may destroy this very component, after which
    // Trace must not be touched.
    void OnTriggerEnter(const Contact& contact) override { Note("enter", contact), WhenEntered(contact); }
    void OnTriggerStay(const Contact& contact) override { Note("stay", contact); }
    void OnTriggerExit(const Contact& contact) override { Note("exit", contact); }
    void OnCollisionEnter(const Contact& contact) override { Note("hit", contact), WhenEntered(contact); }
    void OnCollisionExit(const Contact& contact) override { Note("leave", contact); }
};

struct Contacts : testing::Test {
    // Only this pair of layers is connected, so two shots on top of each other report nothing.
    Contacts() { Physics::Pair(Layer("Shots"), Layer("Targets")); }

    Ref<Node> Target(std::string_view attributes, std::string_view collider) {
        return Game.Build(Format("<Node layer='Targets' {0}>{1}</Node>", attributes, collider));
    }
    Ref<Recorder> Shot(std::string_view collider = "<CircleCollider Radius='0.1'/>") {
        return Game.Build(Format("<Node layer='Shots'><Body/>{0}</Node>", collider))->Add<Recorder>();
    }
    static void Step() { ContactFinder::Get().Step(); }

    LogCapture Logged;
    TestEngine Game;
};

TEST_F(Contacts, EnterStayAndExitOnlyBetweenPairedLayers) {
    const Ref<Recorder> shot = Shot();
    Shot();
    const Ref<Node> ghost = Target("name='ghost'", "<BoxCollider IsTrigger='true'/>");
    // Two whole fixed steps fit into this frame, giving one enter and one stay. The remaining half
    // step reports nothing.
    Game->Step(2.5f * EngineTime::FixedDelta);
    ghost->SetPosition(Vec2(5, 0));
    Step();
    EXPECT_EQ(shot->Trace, "enter ghost; stay ghost; exit ghost; ");
}

TEST_F(Contacts, APooledColliderEndsItsContactsWithEachLife) {
    const Ref<Recorder> shot = Shot();
    const Ref<Node> ghost = Target("name='ghost'", "<BoxCollider IsTrigger='true'/>");
    Step();
    // Off and on again between two steps still counts as a new life: the next step reports an exit
    // and then a fresh enter instead of a stay.
    ghost->SetActive(false);
    ghost->SetActive(true);
    Step();
    ghost->DestroyImmediately();
    Step();
    EXPECT_EQ(shot->Trace, "enter ghost; exit ghost; enter ghost; exit ?; ");
}

TEST_F(Contacts, ShapesFollowTheWorldTransform) {
    // The point asked about is (2, 0). A box follows each axis, so height alone does not reach it
    // until the node is turned by 90 degrees. A circle stays round and takes the larger scale,
    // whatever its sign: "1,-5" covers the point although x is not scaled. A scale of 0 on one
    // axis leaves no shape at all.
    const struct {
        const char *Pose, *Collider;
        bool CoversPoint;
    } cases[] = {
        {"scale='-5,1'", "<BoxCollider/>", true},
        {"scale='1,5'", "<BoxCollider/>", false},
        {"scale='1,5' rotation='90'", "<BoxCollider/>", true},
        {"scale='5,0'", "<BoxCollider/>", false},
        {"scale='1,-5'", "<CircleCollider/>", true},
        {"scale='5,0'", "<CircleCollider/>", false},
        {"rotation='180'", "<CircleCollider Offset='-2,0'/>", true},
    };
    for (const auto& [pose, collider, coversPoint] : cases) {
        const Ref<Node> target = Target(pose, collider);
        EXPECT_EQ(Physics::OverlapPoint({2, 0}).size(), coversPoint ? 1u : 0u) << pose << collider;
        // The mask names a layer the target is not on, so the result is empty even where the point
        // is covered.
        EXPECT_TRUE(Physics::OverlapPoint({2, 0}, Layer("Shots").Bit()).empty());
        target->DestroyImmediately();
    }
}

TEST_F(Contacts, ASweepReportsThinTargetsInOrderOfImpactUntilAHandlerEndsIt) {
    // Built out of order, so that the order of creation cannot pass for the order of impact.
    for (const char* place : {"name='c' pos='0,6'", "name='a' pos='0,2'", "name='b' pos='0,4'"}) {
        Target(place, "<BoxCollider IsTrigger='true' Size='1,0.01'/>");
    }
    const Ref<Recorder> shot = Shot("<BoxCollider Size='0.1'/>");
    shot->WhenEntered = [&](const Contact& contact) {
        // Without its collider the shot must not go on to "c", although the move asked for y = 10.
        if (contact.Other->GetNode().Name == "b") shot->GetNode().Get<Collider>()->SetEnabled(false);
    };
    shot->GetNode().Get<Body>()->MoveTo({0, 10});
    Step();
    EXPECT_EQ(shot->Trace, "enter a; enter b; ");
    // Stopped where it touched "b": 4 less half the target's 0.01 and half the shot's 0.1 is
    // 3.945.
    EXPECT_NEAR(shot->GetNode().Position().y, 3.94f, 0.02f);
}

TEST_F(Contacts, AMoveFromAHandlerTurnsACornerWithinTheStep) {
    Target("name='right' pos='2,0'", "<BoxCollider Size='2,20'/>");
    Target("name='top' pos='0,2.2'", "<BoxCollider Size='20,2'/>");
    const Ref<Recorder> shot = Shot();
    const Ref<Body> body = shot->GetNode().Get<Body>();
    Vec2 velocity(1.5f, 1.5f);
    shot->WhenEntered = [&](const Contact& contact) {
        // The walls' faces are at x = 1 and y = 1.2, and the shot's radius is 0.1. It hits at
        // (0.9, 0.9), turns left, hits the top at (0.7, 1.1) and turns down. The last target, (0.7
        // - 1.5, 1.1 - 1.5) = (-0.8, -0.4), is reached in the same step.
        velocity = glm::reflect(velocity, contact.Normal);
        body->MoveTo(Vec2(shot->GetNode().Position()) + velocity);
    };
    body->MoveTo(velocity);
    Step();
    EXPECT_EQ(shot->Trace, "hit right; leave right; hit top; leave top; ");
    EXPECT_NEAR(shot->GetNode().Position().x, -0.8f, 0.05f);
    EXPECT_NEAR(shot->GetNode().Position().y, -0.4f, 0.05f);
}

TEST_F(Contacts, AHandlerMayDestroyBothSidesAndSpawnMore) {
    const Ref<Node> first = Target("", "<BoxCollider IsTrigger='true'/>");
    const Ref<Node> second = Target("", "<BoxCollider IsTrigger='true'/>");
    const Ref<Recorder> shot = Shot();
    // The shot touches both targets, but after the first report neither it nor that target exists.
    // The second contact must not be delivered, and the clones add colliders while the step is
    // still running.
    shot->WhenEntered = [&](const Contact& contact) {
        contact.Other->GetNode().DestroyImmediately();
        shot->GetNode().DestroyImmediately();
        for (int i = 0; i < 50; ++i) second->Clone();
    };
    shot->GetNode().Get<Body>()->MoveTo({0, 1});
    Game.Step(3);
    EXPECT_TRUE(!first && second && !shot);
}

TEST_F(Contacts, ABodyIsDrawnBetweenItsStepsButStaysWhereItIs) {
    const Ref<Recorder> shot = Shot();
    shot->GetNode().Get<Body>()->MoveTo({0, 1});
    // One fixed step is done and a quarter of the next has passed, so the body is shown a quarter
    // of the way from 0 to 1. Outside the callback it is back at its true position.
    Game->Step(1.25f * EngineTime::FixedDelta);
    ContactFinder::Get().WithSmoothedBodies([&] { EXPECT_NEAR(shot->GetNode().Position().y, 0.25f, 1e-4f); });
    EXPECT_EQ(shot->GetNode().Position().y, 1);
}

}  // namespace
}  // namespace Quondel
