/*
 * Fires arrows into a field of walls, obstacles and targets and checks where they go, what they
 * hurt and what they leave behind. The fixture puts a hero in place first, because Launch names it
 * as the shooter; the Fire overloads fill in a normal or a special shot and pass it on. A Target
 * that is touched reports itself to the arrow, which answers through OnCharAttackFrom, and the
 * tests read the noted damage. Arrow objects are pooled, so some tests fire again to get the same
 * object back and look for traces of its last flight.
 */
#include "config/resources/GameResources.h"
#include "engine/animation/SkeletonRenderer.h"
#include "fight/world/arrows/FightArrowAttackObject.h"
#include "fight/world/field/FightLayers.h"
#include "fight/world/scenery/FightFieldParticleObject.h"
#include "support/LogCapture.h"
#include "support/TestField.h"

namespace Quondel {
namespace {

using enum EquiplItemAttId;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Hits = std::vector<std::int64_t>;

/// Reports arrows as a monster does, and notes what they do to it.
struct Target final : Component, IContactListener, IFightCharacterLogic {
    Hits Taken;
    std::optional<StatusEffect> Status;

    bool IsHeroChar() const override { return false; }
    bool IsDead() const override { return false; }
    std::int64_t CurrentHp() const override { return 1; }
    Vec3 CharPosition() const override { return GetNode().Position(); }
    Vec3 CharHeadPosition() const override { return CharPosition(); }

    void OnTriggerEnter(const Contact& contact) override {
        const auto arrow = Touched<FightAttackObject>(contact, InGameTagDef::Bullet);
        if (arrow && arrow->IsAvailableDamage()) arrow->OnCharAttackTo(*this);
    }
    void OnCharAttackFrom(FightAttackObject* attack, IFightCharacterLogic*) override {
        Taken.push_back(attack->Damage);
        Status = attack->StatusEff;
    }
};

class ArrowTest : public testing::Test, public TestField {
protected:
    using TestField::Run;

    ArrowTest() { AddHero(); }

    Target& AddTarget(Vec2 position, float radius = 0.45f) {
        const Ref<Node> node = Build(Format(R"(<Node tag="Monster" layer="FightFieldView">
            <CircleCollider IsTrigger="true" Radius="{0}"/></Node>)",
                                            radius));
        node->SetPosition(position);
        return *node->Add<Target>();
    }

    // Takes the shot by value and overwrites From and Damage, so a caller's own values for these
    // two are lost. A damage of 1000 lets percentages be read off: 50 percent shows as 500.
    FightArrowAttackObject& Launch(std::string_view path, CreateBulletSetting shot) {
        shot.From = Hero;
        shot.Damage = 1000;
        const auto arrow = Field->CreateGameObject<FightArrowAttackObject>(path);
        arrow->OnFire(shot);
        return *arrow;
    }
    // At 75 units a second an arrow covers 1.5 units in a fixed step, so two steps take it from y
    // -3 to 0. A positive angle turns it to the left, towards negative x.
    FightArrowAttackObject& Fire(Vec2 from, float angle = 0, float speed = 75) {
        return Launch("Fight/Bullet/Hero/01/001",
                      {.BulletLevel = 1, .EulerAngles = {0, 0, angle}, .Position = {from, 0}, .Speed = speed});
    }
    FightArrowAttackObject& Fire(EquiplItemAttId kind, const std::vector<float>& parameters, float angle = 0) {
        return Launch(GameResources::SpecialArrowTemplate(1, ToNumber(kind)),
                      {.EulerAngles = {0, 0, angle}, .Position = {0, -3, 0}, .Speed = 75, .Params = parameters});
    }

    void FixedSteps(int count) {
        for (int i = 0; i < count; ++i) (*this)->Step(EngineTime::FixedDelta);
    }

    std::vector<std::string> Effects() const {
        std::vector<std::string> names;
        for (const auto& effect : Live<FightFieldParticleObject>()) {
            names.push_back(effect->GetNode().Name.substr(std::string_view("Fight/Particle/").size()));
        }
        return names;
    }

    LogCapture log_;
};

TEST_F(ArrowTest, FliesInFixedStepsWaitsOutAPauseAndEndsAboveTheField) {
    const auto& arrow = Fire({0, -3});
    FixedSteps(2);
    EXPECT_NEAR(arrow.GetNode().Position().y, 0, 1e-4);
    Field->SetGamePaused(true);
    FixedSteps(5);
    EXPECT_NEAR(arrow.GetNode().Position().y, 0, 1e-4);
    Field->SetGamePaused(false);
    FixedSteps(6);
    EXPECT_FALSE(arrow.IsActiveLogic());
    EXPECT_THAT(Effects(), ElementsAre("BulletDefault"));
}

TEST_F(ArrowTest, AtFullSpeedItHitsOnlyTheFirstOfTwoThinTargetsWhereverItStarts) {
    const Target& far = AddTarget({0, 1.3f}, 0.05f);
    const Target& near = AddTarget({0, 1}, 0.05f);
    // A step of 1.5 units is longer than the 0.3 between the targets, so looking at its end points
    // alone would miss or swap them. Fifteen starts 0.1 apart cover a full step and so the ways in
    // which a step can fall across the pair.
    for (int i = 0; i < 15; ++i) {
        Fire({0, -3 + 0.1f * static_cast<float>(i)});
        FixedSteps(5);
    }
    // Round brackets matter: this is fifteen hits of 1000, not the two hits 15 and 1000 that
    // braces would make.
    EXPECT_EQ(near.Taken, Hits(15, 1000));
    EXPECT_THAT(far.Taken, IsEmpty());
}

TEST_F(ArrowTest, BouncesBetweenTheWallsAndOutOfCornersWithoutLeavingOrStalling) {
    AddObstacle("Mirror", {3.4f, 2});
    AddObstacle("Mirror", {-3.4f, 2});
    for (float angle = -85; angle <= 85; angle += 1.7f) {
        const auto& arrow = Fire({angle < 0 ? 2 : -2, 0}, angle);
        for (int step = 0; step < 200 && arrow.IsActiveLogic(); ++step) {
            const Vec3 before = arrow.GetNode().Position();
            FixedSteps(1);
            ASSERT_LT(std::abs(arrow.GetNode().Position().x), 3.85f) << angle;
            // An arrow wedged in a corner could be reflected back and forth on the spot, so a step
            // has to move it or end it.
            ASSERT_TRUE(!arrow.IsActiveLogic() || arrow.GetNode().Position() != before) << angle;
        }
        ASSERT_FALSE(arrow.IsActiveLogic()) << angle;
        ASSERT_GT(std::abs(arrow.GetNode().Position().y), 7.5f) << angle;
    }
}

TEST_F(ArrowTest, AWallMirrorsItsDirectionAndItsLifeEndsAnEndlessRally) {
    // The sine of 0.6 gives the direction (-0.6, 0.8). One step from x -3 would reach -3.9, past
    // the wall, so the reflection falls inside this step and just the sign of x changes.
    const auto& slanted = Fire({-3, 0}, Degrees(std::asin(0.6f)));
    FixedSteps(1);
    EXPECT_LT(glm::distance(slanted.Direction(), Vec2(0.6f, 0.8f)), 1e-4);
    EXPECT_GT(slanted.GetNode().Position().x, -3.5f);

    const auto& level = Fire({0, 0}, 90);
    Run(19.9f);
    EXPECT_TRUE(level.IsAvailableDamage());
    Run(0.2f);
    EXPECT_FALSE(level.IsActiveLogic());
}

TEST_F(ArrowTest, CratesBreakMirrorsReflectAndOneThatIsBothDoesBoth) {
    for (const auto& [reflects, breaks] : {std::pair(false, true), {true, false}, {true, true}}) {
        auto& obstacle = AddObstacle("Crate", {0, 0});
        obstacle.UsingReflection = reflects;
        obstacle.UsingExplosion = breaks;
        Step();
        EXPECT_EQ(obstacle.GetNode().At<Renderer>("View").Color.A, 1) << "the last life's break is undone";

        const auto& arrow = Fire({0, -1});
        FixedSteps(1);
        // Reflecting decides the arrow's fate and breaking the crate's, independently: a crate
        // that just breaks uses the arrow up, one that does both sends it back and is gone.
        EXPECT_EQ(arrow.IsAvailableDamage(), reflects);
        EXPECT_EQ(arrow.Direction().y < 0, reflects);
        Run(1);
        EXPECT_EQ(obstacle.IsAllocated(), !breaks);
        Field->OnCleanFieldView();
        Step();
    }
}

TEST_F(ArrowTest, SticksInHayForHalfASecondAndIsThenForgottenByIt) {
    auto& hay = AddObstacle("Hay", {0, 0});
    const auto& arrow = Fire({0, -1});
    Run(0.45f);
    EXPECT_TRUE(arrow.IsActiveLogic());
    EXPECT_FALSE(arrow.IsAvailableDamage());
    Run(0.15f);
    EXPECT_THAT(Effects(), ElementsAre("BulletDefault"));

    // The pool must return the very arrow that was stuck, or the check below would say nothing.
    // Its new path at x 2 keeps clear of the hay, whose end may no longer touch it.
    ASSERT_EQ(&Fire({2, -1}, 0, 1), &arrow);
    hay.OnFireSelfDestroy();
    EXPECT_TRUE(arrow.IsAvailableDamage());
}

TEST_F(ArrowTest, BrokenHayEndsItsArrowsAndTheirTimersWithThem) {
    auto& hay = AddObstacle("Hay", {0, 0});
    const auto& arrow = Fire({0, -1});
    Run(0.1f);
    hay.OnFireSelfDestroy();
    EXPECT_FALSE(arrow.IsActiveLogic());
    Step();

    ASSERT_EQ(&Fire({2, -1}, 0, 1), &arrow);
    // Runs past the half second that the first flight's timer was set for. If that timer were
    // still alive it would end the new flight, which at speed 1 gets from y -1 to 0.
    Run(1);
    EXPECT_TRUE(arrow.IsAvailableDamage());
    EXPECT_NEAR(arrow.GetNode().Position().y, 0, 0.05);
    EXPECT_EQ(arrow.GetNode().At<SkeletonRenderer>("View").AnimationName(), "idle");
}

TEST_F(ArrowTest, EachSpecialArrowDealsItsOwnDamageStatusAndEffect) {
    struct Case {
        EquiplItemAttId Kind;
        std::vector<float> Parameters;
        std::vector<Hits> Taken;  // by four targets in a row
        std::optional<StatusEffect> Status;
    };
    const std::vector<Hits> first = {{1000}, {}, {}, {}};
    const std::vector<Hits> all(4, Hits{1000});
    // The bomb's 50 is the blast's percentage and 100 its reach, enough for the neighbour one unit
    // on but not for the next; the struck target takes the blast on top of the hit. Ticks come to
    // five times the given percentage: 20 gives 100, 60 gives 300, 10 gives 50. The drill's 2 is
    // the number of targets it passes, so it ends in the third. An ice arrow without parameters
    // still slows, with the default duration and strength.
    const Case cases[] = {
        {BombArrow, {50, 100}, {{1000, 500}, {500}, {}, {}}},
        {SteelArrow, {}, first},
        {IceArrow, {2, 25}, first, {{.Type = StatusType::Slow, .Duration = 2, .Percent = 25}}},
        {IceArrow, {}, first, {{.Type = StatusType::Slow}}},
        {PiercingArrow, {}, all},
        {HealingArrow, {5}, first},
        {FireArrow, {3, 20}, first, {{.Type = StatusType::Fire, .Duration = 3, .TickDamage = 100}}},
        {ThunderArrow, {1, 60}, first, {{.Type = StatusType::Thunder, .Duration = 1, .TickDamage = 300}}},
        {DrillArrow, {2}, {{1000}, {1000}, {1000}, {}}},
        {PoisonFangArrow, {5, 10}, all, {{.Type = StatusType::Poison, .Duration = 5, .TickDamage = 50}}},
        {FreezeArrow,
         {70, 200, 2, 60},
         {{1000, 700}, {700}, {700}, {}},
         {{.Type = StatusType::Freeze, .Duration = 2, .Percent = 60}}},
    };
    const auto facts = [](const StatusEffect& s) { return std::tuple(s.Type, s.Duration, s.TickDamage, s.Percent); };

    for (const Case& test : cases) {
        SCOPED_TRACE(ToString(test.Kind));
        std::vector<Ref<Target>> targets;
        for (const float y : {0, 1, 2, 3}) targets.push_back(AddTarget({0, y}));
        Fire(test.Kind, test.Parameters);
        FixedSteps(5);

        for (std::size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(targets[i]->Taken, test.Taken[i]) << i;
        ASSERT_EQ(targets[0]->Status.has_value(), test.Status.has_value());
        if (test.Status) {
            EXPECT_EQ(facts(*targets[0]->Status), facts(*test.Status));
        }
        EXPECT_THAT(Effects(), Contains(Format("ExplosionSpecial{0:D2}", ToNumber(test.Kind))));
        for (const Ref<Target>& target : targets) target->GetNode().Destroy();
        // Gives the explosions time to retire. Just the hero may remain, so that one kind's
        // leftovers can't count for the next.
        Run(1.5f);
        EXPECT_THAT(Live<FightFieldViewObject>(), ElementsAre(Hero));
    }
    EXPECT_THAT(Hud.HealNumbers, ElementsAre(5));
}

TEST_F(ArrowTest, ABlastIsDrawnAtItsRadiusAndLeavesNoPuff) {
    AddTarget({0, 0});
    Fire(BombArrow, {50, 200});
    FixedSteps(3);
    ASSERT_THAT(Effects(), ElementsAre("ExplosionSpecial00"));
    EXPECT_EQ(Live<FightFieldParticleObject>()[0]->GetNode().LocalScale(), Vec3(3));
}

TEST_F(ArrowTest, PiercingArrowsPassWhatADrillDestroys) {
    const auto& mirror = AddObstacle("Mirror", {0, -1});
    const auto& hay = AddObstacle("Hay", {0, -0.5f});
    const auto& crate = AddObstacle("Crate", {0, 1});
    const Target& behind = AddTarget({0, 3});
    Fire(PiercingArrow, {});
    const auto& sideways = Fire(PoisonFangArrow, {}, 90);
    Run(1);
    EXPECT_THAT(behind.Taken, ElementsAre(1000));
    EXPECT_TRUE(mirror.IsAllocated() && hay.IsAllocated() && !crate.IsAllocated());
    EXPECT_LT(sideways.GetNode().Position().x, -8.5f);
    EXPECT_FALSE(sideways.IsActiveLogic());

    // With no passes to spend it still reaches the target at y 3, so the obstacles it destroys
    // don't count against them.
    Fire(DrillArrow, {0});
    Run(1);
    EXPECT_THAT(behind.Taken, ElementsAre(1000, 1000));
    EXPECT_FALSE(mirror.IsAllocated() || hay.IsAllocated());
}

TEST_F(ArrowTest, AWhirlCirclesTheHeroClockwiseUntilItHitsOrItsTimeIsUp) {
    const float parameters[] = {3, 1.5f, 1};
    const auto whirl = [&]() -> auto& {
        return Launch(GameResources::SpecialArrowTemplate(1, ToNumber(WhirlArrow)),
                      {.Speed = 25, .RotateAngle = 50, .Params = parameters});
    };
    const auto& arrow = whirl();
    // Moves the centre after the launch: ten steps later the arrow must be at the hero's new place
    // plus 1.5 to the right, (2.5, 0). With 0.9 seconds more it has passed its life of one second.
    Hero->GetNode().SetPosition(Vec2(1, 0));
    FixedSteps(10);
    EXPECT_LT(glm::distance(Vec2(arrow.GetNode().Position()), Vec2(2.5f, 0)), 1e-3);
    Run(0.9f);
    EXPECT_FALSE(arrow.IsActiveLogic());

    const Target& target = AddTarget({1, -1.5f});
    whirl();
    Run(0.7f);
    EXPECT_THAT(target.Taken, ElementsAre(1000));
    EXPECT_THAT(Effects(), Contains("ExplosionSpecial11"));
}

}  // namespace
}  // namespace Quondel
