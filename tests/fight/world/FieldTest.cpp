/*
 * Checks the field's bookkeeping: how objects are taken from pools, leave, are cleaned away and
 * come back, and then the pools by themselves. Leaving is a request carried out by a later step,
 * so the tests step between the action and its result. An object's address serves as its identity,
 * which shows whether a pool handed out the same one again.
 */
#include "fight/world/pools/SimplePools.h"
#include "fight/world/scenery/FightFieldParticleObject.h"
#include "support/LogCapture.h"
#include "support/TestField.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view Smoke = "Fight/Particle/DeathRed";  // lasts a second

class FieldTest : public testing::Test, public TestField {
protected:
    using TestField::Run;

    LogCapture log_;
};

TEST_F(FieldTest, AnObjectRemovedTwiceGoesToItsPoolOnceAndComesBackFresh) {
    const auto first = Field->PlayEffect(Smoke, {});
    // Life and scale are changed here so that leftovers would show on reuse: the scale must be 1
    // again, and the effect must end after its usual second, not after nine.
    first->SetLifeTime(9);
    first->GetNode().SetLocalScale(3);
    first->LeaveField();
    first->LeaveField();
    Step();
    Field->OnRemoveFieldObject(*first);

    EXPECT_EQ(Field->PlayEffect(Smoke, {}), first);
    // Told three times to go, the object would come out again here if the pool had stored it more
    // than once.
    EXPECT_NE(Field->PlayEffect(Smoke, {}), first);
    EXPECT_EQ(Field->Objects().size(), 2u);
    EXPECT_EQ(first->GetNode().LocalScale(), Vec3(1));
    Run(0.95f);
    EXPECT_FALSE(first->IsRemoved());
    Run(0.1f);
    EXPECT_FALSE(first->IsActiveInHierarchy());
}

TEST_F(FieldTest, RemovalsWaitOutAPause) {
    AddHero().LeaveField();
    Field->SetGamePaused(true);
    Step();
    EXPECT_EQ(Field->HeroCharView(), Hero);
    Field->SetGamePaused(false);
    Step();
    EXPECT_FALSE(Field->HeroCharView());
}

TEST_F(FieldTest, CleaningTakesObstaclesWithTheirEffectsAndMotions) {
    auto& crate = AddObstacle("Crate", {0, 0});
    const auto step = std::make_shared<TransformTweenMovePos>();
    step->Offset = {1, 0, 0};
    step->Duration = 1;
    const auto motion = std::make_shared<TransformTweenSequenceConfig>();
    motion->Insert(step);
    const Tween moving = crate.ExecTweenMotion(motion);
    Field->PlayEffect(Smoke, {}, crate.GetNode());
    // Attached to nothing, this effect outlasts the cleaning, while the one on the crate goes with
    // it.
    const auto loose = Field->PlayEffect(Smoke, {});
    Run(0.2f);
    EXPECT_GT(crate.GetNode().Position().x, 0);

    Field->OnCleanFieldView();
    Step(2);
    EXPECT_FALSE(moving.IsAlive());
    EXPECT_THAT(Live<FightFieldViewObject>(), ElementsAre(loose));
}

TEST_F(FieldTest, AMissingTemplateIsLoggedOnceAndYieldsNothing) {
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(Field->CreateObstacleObject("../Field", {}));
    EXPECT_FALSE(Field->PlayEffect("", {}));
    EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("Failed Load prefab : Fight/Obstacle/../Field")));
}

TEST_F(FieldTest, EveryPooledEffectLastsAWhileAndThenRetires) {
    for (const std::string& path : Resources::List<Template>("Fight/Particle")) {
        if (!path.starts_with("Fight/Particle/Costume")) Field->PlayEffect(path, {});
    }
    Run(0.2f);
    EXPECT_EQ(Live<FightFieldParticleObject>().size(), Field->Objects().size());
    Run(1);
    EXPECT_TRUE(Live<FightFieldParticleObject>().empty());
}

TEST_F(FieldTest, EveryPoolHandsOutWhatWasFreedLast) {
    const Ref<Node> shelf = Build(R"(<Node><SimpleObjectPoolLogic Prefab="Toy" InitialSize="2"/>
        <Node name="Toy" pos="1,2"><SimpleComponentPoolObject/></Node></Node>)");
    using Toy = SimpleComponentPoolObject;
    Toy& toy = shelf->At<Toy>("Toy");
    // Frees a, then b, and expects b first: a pool works as a stack. A check needs two objects, so
    // a pool started with one must also grow.
    const auto check = [](auto pop, auto free) {
        const auto a = pop();
        const auto b = pop();
        free(*a);
        free(*b);
        EXPECT_EQ(pop(), b);
        EXPECT_EQ(pop(), a);
        EXPECT_NE(a, b);
    };

    Step();
    EXPECT_EQ(shelf->ChildCount(), 3);
    auto& logic = *shelf->Get<SimpleObjectPoolLogic>();
    check([&] { return logic.Pop(); }, [&](Node& node) { logic.OnFree(node); });

    SimpleObjectPool<Toy> simple;
    EXPECT_FALSE(simple.Pop());
    simple.TryInit(toy, 1, shelf);
    simple.TryInit(toy, 5, nullptr);
    // The toy, two copies from the first pool and one from this one make four; a second TryInit
    // that took effect would have added five.
    EXPECT_EQ(shelf->ChildCount(), 4);
    check([&] { return simple.Pop(); }, [&](Toy& copy) { simple.OnFree(copy); });

    ObjectCacheWithComponentPrefab<Toy> cache(toy);
    check([&] { return cache.Pop(true); }, [&](Toy& copy) { cache.Free(copy); });

    GameObjectFactory factory;
    EXPECT_TRUE(factory.CreateFactory("toy", toy.GetNode()));
    EXPECT_FALSE(factory.CreateFactory("toy", *shelf));
    check([&] { return factory.CreateObject("toy"); }, [&](Node& node) { factory.FreeObject("toy", node); });

    ObjectCacheDictionary<int, Ref<Node>> byKey;
    byKey.Add(1, shelf);
    EXPECT_FALSE(byKey.Pop(2));
    // With no pool to take it, the node is destroyed, so the shelf reads as null after the next
    // step.
    factory.FreeObject("no such pool", *byKey.Pop(1));
    Step();
    EXPECT_FALSE(shelf);
}

}  // namespace
}  // namespace Quondel
