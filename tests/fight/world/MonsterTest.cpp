/*
 * Checks monsters over whole lives: the bullet patterns they fire, wounds and slows, hits through
 * their parts, contact with the hero, and the status, drop and counter widgets that go with them.
 * Tests build a config, place a monster with Add or AddMonster, feed it attacks through Hit and
 * let time run. Monsters return to a pool and soon serve again, so several tests ask what a second
 * life, or a bullet still tied to the first, sees of the old one. Starting health of 1000 makes
 * damage easy to read off.
 */
#include "engine/animation/SkeletonRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fight/world/barrage/FightBulletBarrageObject.h"
#include "fight/world/drops/FightFieldRewardDropObjectControlLogic.h"
#include "fight/world/drops/FightPossessionFluidAnimationLogic.h"
#include "fight/world/drops/FightRewardObject.h"
#include "fight/world/hud/FightBossStatusUI.h"
#include "fight/world/hud/FightCharStatusUI.h"
#include "fight/world/hud/FightPossessionBoxUI.h"
#include "fight/world/monsters/FightMonsterCharCollisionObject.h"
#include "support/LogCapture.h"
#include "support/TestMonsters.h"

namespace Quondel {
namespace {

using enum FightBulletBarrageShooterType;

struct Blow final : FightAttackObject {
    bool IsActiveLogic() const override { return true; }
    void OnCharAttackTo(IFightCharacterLogic&) override {}
};

/// A display with one of each widget, and a purse.
struct Widgets : RecordingDisplay, IUserPossessionContext {
    Ref<Node> Root;
    int Gold = 0;
    Event<> Changed;

    explicit Widgets(TestField& game)
        : Root(game.Build(R"(<Node>
        <CoinDrops name="Drops" TargetUIView="#Gold/Icon"/>
        <SceneCanvas>
          <CharStatus id="Status"/><BossStatus pos="0,700"/>
          <FightCounter id="Gold" pos="380,860" icon="Art/Drop/Coin"/><IconBurst TargetBoxUI="#Gold" icon="Art/Drop/Coin"/>
        </SceneCanvas></Node>)")) {}

    template <class T>
    T& The() {
        return *Root->GetInTree<T>();
    }

    // Hands out the same widget whoever asks, so two monsters with a status at one time would
    // share it.
    Ref<FightCharStatusUI> OnCreateCharStatueUI() override {
        The<FightCharStatusUI>().SetActive(true);
        return The<FightCharStatusUI>();
    }
    void OnFreeCharStatusUI(Ref<FightCharStatusUI> widget) override { widget->OnCleanup(); }
    Ref<FightBossStatusUI> GetBossStatusUI() override { return The<FightBossStatusUI>(); }
    int GetUserPossessionOf(PossessionType) const override { return Gold; }
    Event<>& OnUpdatePossession() override { return Changed; }
};

class MonsterTest : public testing::Test, public TestField {
protected:
    using TestField::Run;

    LogCapture log_;

    FightMonsterCharObject& Add(const FightMonsterBuilderConfig& config) { return AddMonster(*this, config, Hud); }
    auto Bullets() const { return Live<FightBulletBarrageObject>(); }

    static auto Shot(FightBulletBarrageShooterType type, std::string_view keys) {
        // The keys are spliced in behind a comma, so they must hold at least one pair and bring no
        // comma at the end.
        return Pattern(type, R"({"Life":3,"Scale":1,"Res":1,"Damage":10,)" + std::string(keys) + "}");
    }

    /// Sways, and stands to fire three shots, half a second apart, when the step begins.
    static FightMonsterBuilderConfig Gunner() {
        FightMonsterBuilderConfig config = MonsterAt({0, 2});
        config.TransformTween = Sway({2, 0});
        config.BarrageShot = {Shot(NWAY, R"("Count":1,"ShotCount":3,"Interval":0.5,"Speed":1)")};
        const auto trigger = std::make_shared<MonsterFightBulletBarrageShotTriggerConfig>();
        trigger->TweenMotion = "sway";
        trigger->BarrageShotScript = {"shot"};
        config.BarrageShotTrigger = {trigger};
        return config;
    }

    static void Hit(FightMonsterCharObject& monster, std::int64_t damage, std::optional<StatusEffect> effect = {}) {
        // Lives on the stack, so the monster may use the attack during the call but not keep a
        // pointer to it.
        Blow blow;
        blow.Damage = damage;
        blow.StatusEff = effect;
        monster.OnCharAttackFrom(&blow, nullptr);
    }
};

TEST_F(MonsterTest, EachPatternPutsItsBulletsWhereItShould) {
    // Angle 0 points up and 180 down, and positive turns go left. In the first case the fan is
    // centred on 180 with 90 to either side, and speed 2 gives two units in the second. With a
    // B-Interval of 0.5 the later bullets have flown half as long, one unit. The circle turns its
    // two bullets by a quarter at 90 degrees a second while its radius grows from 1 to 1.5. No
    // hero is there to aim at, so the locked pair flies straight down.
    const struct {
        FightBulletBarrageShooterType Type;
        std::string_view Keys;
        std::vector<Vec2> AfterASecond;
    } cases[] = {
        {NWAY, R"("Count":3,"Angle":180,"Shift":90,"Speed":2)", {{0, -2}, {2, 0}, {-2, 0}}},
        {NWAY, R"("Count":2,"Shift":180,"Speed":1,"Acc":-5,"StartPosition":"0,1,0")", {{1, 1}, {-1, 1}}},
        {SEQUENCE_NWAY, R"("Count":2,"ShotCount":1,"Shift":90,"B-Interval":0.5,"Speed":2)", {{0, 2}, {-1, 0}}},
        {SEQUENCE_NWAY, R"("Count":5,"ShotCount":0,"Speed":2)", {{0, 2}}},
        {SPIRAL,
         R"("Count":3,"WCount":2,"ShotCount":1,"Shift":90,"B-Interval":0.5,"Speed":2)",
         {{0, 2}, {0, -2}, {-1, 0}, {1, 0}}},
        {SPIRAL, R"("Count":3,"WCount":0,"ShotCount":2)", {}},
        {CIRCLE, R"("Count":2,"Radius":1,"Radius_s":0.5,"Speed":90,"Acc":50,"Ccw":true)", {{-1.5f, 0}, {1.5f, 0}}},
        {SHIFT_DISTANCE_NWAY,
         R"("Count":2,"Shift":1,"Speed":2,"Lock":true,"StartPosition":"1,0,0")",
         {{0.5f, -2}, {1.5f, -2}}},
        {CIRCLE_NWAY, R"("Count":1,"Radius":1,"Speed":90,"NAngle":180,"NSpeed":2)", {{1, -2}}},
        {CIRCLE_NWAY, R"("Count":1,"Radius":1,"NSpeed":0)", {{0, 1}}},
    };
    FightMonsterCharObject& monster = Add(MonsterAt({}));
    for (const auto& [type, keys, places] : cases) {
        SCOPED_TRACE(keys);
        int ends = 0;
        monster.OnFireFightBulletBarrage({Shot(type, keys)}, [&] { ++ends; });
        Run(1);
        // A pattern that fires nothing, like the spiral with WCount 0, must report its end too,
        // and once.
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(Bullets().size(), places.size());
        for (const Vec2& place : places) {
            const auto isThere = [&](auto bullet) {
                return glm::distance(Vec2(bullet->GetNode().Position()), place) < 0.06f;
            };
            EXPECT_TRUE(std::ranges::any_of(Bullets(), isThere)) << place.x << "," << place.y;
        }
        // Bullets live three seconds and the last ones start half a second late, so 3.7 seconds in
        // all clear the field for the next case.
        Run(2.7f);
        EXPECT_TRUE(Bullets().empty());
    }
}

// Bullets are moved in one walk, from which those that end drop out on the way, in the middle and at the end: the
// others must fly on, each along its own path.
TEST_F(MonsterTest, BulletsFlyOnPastThoseThatEndAmongThem) {
    const auto fan = [](float life, float speed) {
        return Pattern(NWAY, Format(R"({{"Life":{0},"Scale":1,"Res":1,"Count":3,"Shift":90,"Angle":180,"Speed":{1}}})",
                                    life, speed));
    };
    // Long and short lives alternate, so of twelve bullets three in the middle and the last three
    // drop out after half a second. The six left are looked up by place, which shows that none was
    // skipped or moved twice.
    Add(MonsterAt({-3, 0})).OnFireFightBulletBarrage({fan(3, 1)});
    Add(MonsterAt({0, 0})).OnFireFightBulletBarrage({fan(0.5f, 1)});
    Add(MonsterAt({3, 0})).OnFireFightBulletBarrage({fan(3, 2)});
    Add(MonsterAt({0, 3})).OnFireFightBulletBarrage({fan(0.5f, 1)});
    Run(0.75f);
    ASSERT_EQ(Bullets().size(), 6u);
    Run(0.25f);

    const std::vector<Vec2> places = {{-3, -1}, {-2, 0}, {-4, 0}, {3, -2}, {5, 0}, {1, 0}};
    ASSERT_EQ(Bullets().size(), places.size());
    for (const Vec2& place : places) {
        const auto isThere = [&](auto bullet) {
            return glm::distance(Vec2(bullet->GetNode().Position()), place) < 0.06f;
        };
        EXPECT_TRUE(std::ranges::any_of(Bullets(), isThere)) << place.x << "," << place.y;
    }
}

TEST_F(MonsterTest, AimedBulletsHurtTheHeroAndOnlyBreakableOnesFallToArrows) {
    const std::int64_t hp = AddHero().CurrentHp();
    Add(MonsterAt({3, 0})).OnFireFightBulletBarrage({Shot(SHIFT_DISTANCE_NWAY, R"("Count":1,"Speed":8,"Lock":true)")});
    Run(1);
    EXPECT_EQ(Hero->CurrentHp(), hp - 10);
    EXPECT_TRUE(Bullets().empty());

    // Both bullets appear in the hero's line of fire, the unbreakable one at (0, -1) nearer to it
    // than the breakable one at (0, 0), so arrows have to pass the first to break the second.
    Add(MonsterAt({3, -1}))
        .OnFireFightBulletBarrage({
            Shot(NWAY, R"("Count":1,"StartPosition":"-3,0,0")"),
            Shot(NWAY, R"("Count":1,"StartPosition":"-3,1,0","Breakable":true)"),
        });
    Hero->SetActiveFire(true);
    Run(2);
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_FALSE(Bullets()[0]->IsBreakable());
}

TEST_F(MonsterTest, ATrackingRingStaysWhereItsMonsterDied) {
    FightMonsterCharObject& monster = Add(MonsterAt({}));
    monster.OnFireFightBulletBarrage({Shot(CIRCLE, R"("Count":1,"Radius":1,"Traking":true)")});
    monster.GetNode().SetPosition(Vec2(2, 0));
    Step();
    monster.OnFireExplosion();
    Step();
    // Makes sure the dead monster's object is in use again, elsewhere; a bullet still following it
    // would jump to (-3, 4).
    ASSERT_EQ(&Add(MonsterAt({-3, 3})), &monster);
    Step();
    EXPECT_EQ(Vec2(Bullets().at(0)->GetNode().Position()), Vec2(2, 1));
}

TEST_F(MonsterTest, ATrackingRingIgnoresAMonsterReusedWithinTheFrame) {
    FightMonsterCharObject& monster = Add(MonsterAt({}));
    monster.OnFireFightBulletBarrage({Shot(CIRCLE, R"("Count":1,"Radius":1,"Traking":true)")});
    monster.OnFireExplosion();
    const auto field = monster.FieldViewLogic;
    // Free and Alloc follow with no step between, so the ring gets no frame in which its monster
    // is seen as gone. It is then updated by hand and must still keep to the old centre.
    monster.Free();
    monster.Alloc(field, true);
    monster.GetNode().SetPosition(Vec2(-3, 3));
    Bullets().at(0)->OnUpdateFrame(0.1f);
    EXPECT_EQ(Vec2(Bullets()[0]->GetNode().Position()), Vec2(0, 1));
}

TEST_F(MonsterTest, ABarrageHoldsTheMotionThroughAPauseUntilItsLastShot) {
    FightMonsterCharObject& monster = Add(Gunner());
    Run(0.2f);
    const float x = monster.CharPosition().x;
    Field->SetGamePaused(true);
    Run(1);
    Field->SetGamePaused(false);
    // The shots leave at 0, 0.5 and 1 second of unpaused time, so at 0.8 the motion is still held.
    // By 1.4 it has had 0.4 seconds to move on.
    Run(0.6f);
    EXPECT_EQ(monster.CharPosition().x, x);
    Run(0.6f);
    EXPECT_EQ(Bullets().size(), 3u);
    EXPECT_GT(monster.CharPosition().x, x + 0.5f);
}

TEST_F(MonsterTest, WoundsMergeAndSlowsWearOff) {
    FightMonsterCharObject& burning = Add(MonsterAt({}));
    Hit(burning, 0, StatusEffect{.Type = StatusType::Fire, .Duration = 4, .TickDamage = 100});
    Hit(burning, 0, StatusEffect{.Type = StatusType::Fire, .Duration = 2, .TickDamage = 50});
    Run(0.6f);
    // The two zeros are the blows themselves. The merged wound then ticks at 250, more than the
    // 100 or 50 of either, and 1000 less 100, 250 and 250 leaves 400.
    EXPECT_THAT(Hud.DamageNumbers, testing::ElementsAre(0, 0, 100, 250, 250));
    EXPECT_EQ(burning.CurrentHp(), 400);

    for (const bool moves : {true, false}) {
        FightMonsterBuilderConfig config = MonsterAt({});
        if (moves) config.TransformTween = Sway({2, 0});
        FightMonsterCharObject& monster = Add(config);
        Hit(monster, 0, StatusEffect{.Type = StatusType::Slow, .Duration = 1, .Percent = 50});
        Hit(monster, 0, StatusEffect{.Type = StatusType::Slow, .Duration = 1, .Percent = 20});
        // Two slows of one second are still on after 1.5, so their times add up, and the 50
        // percent holds against the weaker 20. At half rate 1.5 seconds count as 0.75, which takes
        // the sway to 1.5 of its 2 units.
        Run(1.5f);
        EXPECT_NEAR(monster.CharPosition().x, moves ? 1.5f : 0, 0.05f);
        EXPECT_EQ(monster.CharView->Animation->TimeScale, 0.5f);
        Run(1.2f);
        EXPECT_EQ(monster.CharView->Animation->TimeScale, 1);
        EXPECT_EQ(monster.CharView->Animation->FillPhase, 0);
    }
}

TEST_F(MonsterTest, AMonsterWithPartsIsHitOnlyThroughThem) {
    AddHero().SetActiveFire(true);
    // With the part at x 2 the arrows go through the monster's middle without harm; at 0 the part
    // stands in their way and health drops.
    for (const float partX : {2.0f, 0.0f}) {
        FightMonsterBuilderConfig config = MonsterAt({0, 0});
        config.CollisionObjects = {FightMonsterCollisionObjectConfig::CreateNewBuilder("01", "")};
        (*config.CollisionObjects)[0]->Position = {partX, 1, 0};
        (*config.CollisionObjects)[0]->Scale = Vec3(1);
        FightMonsterCharObject& monster = Add(config);
        monster.InitChar(nullptr, config, monster.FightInfo);  // placing it again replaces the parts
        Run(2);
        EXPECT_EQ(Live<FightMonsterCharCollisionObject>().size(), 1u);
        EXPECT_EQ(monster.CurrentHp() < 1000, partX == 0);
        monster.OnFireExplosion();
        Step();
        EXPECT_TRUE(Live<FightMonsterCharCollisionObject>().empty());
    }
}

TEST_F(MonsterTest, ItCostsTheHeroHalfOnContactAndReportsTheEndLineAndItsTimeOnce) {
    const std::int64_t hp = AddHero().CurrentHp();
    FightMonsterBuilderConfig config = MonsterAt({0, -3});
    config.TransformTween = Sway({0, -3});
    config.LimiteTime = 0.5f;
    FightMonsterCharObject& monster = Add(config);
    std::string reports;
    monster.OnOnTimeOverEvent.Add([&](auto&) { reports += "time "; });
    monster.OnEndLineReachedEvent.Add([&](auto&) { reports += "line"; });
    Run(1.2f);
    // One string for both events catches a wrong order as well as a repeat.
    EXPECT_EQ(reports, "time line");
    EXPECT_EQ(Hero->CurrentHp(), hp - hp / 2);
}

TEST_F(MonsterTest, NothingCarriesOverToTheNextLife) {
    Widgets widgets(*this);
    for (const bool explodes : {true, false}) {
        FightMonsterBuilderConfig config = Gunner();
        config.Monster = MonsterType::Boss;
        config.IsVisibleStatus = false;
        FightMonsterCharObject& monster = AddMonster(*this, config, widgets);
        // The second life does run out of time, so a listener left over from the first would fail
        // the test there.
        monster.OnOnTimeOverEvent.Add([](auto&) { ADD_FAILURE(); });
        Hit(monster, 667, StatusEffect{.Type = StatusType::Freeze, .Duration = 9, .Percent = 40});
        Run(0.2f);
        explodes ? monster.OnFireExplosion() : Field->OnCleanFieldView();
        Step();

        config = MonsterAt({1, 1});
        config.LimiteTime = 1;
        ASSERT_EQ(&AddMonster(*this, config, widgets), &monster);
        Hit(monster, 750);
        Run(1.5f);
        EXPECT_EQ(monster.CharPosition(), Vec3(1, 1, 0));
        EXPECT_EQ(monster.GetNode().ChildCount(), 1);
        EXPECT_EQ(monster.CharView->Animation->FillPhase, 0);
        // One shot fell before the first life ended; the two still due went with it.
        EXPECT_EQ(Bullets().size(), 1u);
        // The boss display still shows the first life's 333 of 1000, as the second is no boss; the
        // status trail below shows the second life's 250.
        EXPECT_EQ(widgets.The<FightBossStatusUI>().GetNode().At<Text>("Hp/Label").Value, "33.3%");
        EXPECT_FLOAT_EQ(widgets.The<FightCharStatusUI>().GetNode().At<Image>("Hp/Trail").FillAmount(), 0.25f);
        monster.OnFireExplosion();
        Run(2);
    }
}

TEST_F(MonsterTest, ItWorksWithoutAHeroARecordADisplayOrAField) {
    for (const auto& monster :
         {Field->CreateMonsterChar("101", {}), Instantiate<FightMonsterCharObject>("Fight/Monster/024")}) {
        monster->InitChar(nullptr, Gunner(), nullptr);
        Hit(*monster, 5, StatusEffect{.Type = StatusType::Poison, .Duration = 1, .TickDamage = 5});
        Run(1.5f);
        // The motion waits for its barrage, so getting past 0.5 shows that the barrage ends even
        // for the monster that has no field to put bullets in.
        EXPECT_GT(monster->CharPosition().x, 0.5f);
        monster->OnFireExplosion();
    }
    EXPECT_EQ(Bullets().size(), 3u);
}

TEST_F(MonsterTest, AStatusWidgetFollowsItsTargetRefillsAndForgets) {
    Widgets widgets(*this);
    FightCharStatusUI& status = *widgets.OnCreateCharStatueUI();
    const Ref<Node> target = Build(R"(<Node pos="1,2" scale="-0.8,1.5"/>)");
    status.TryInit(target);
    status.SetTargetScale(target);
    status.OnPrepareHP(100);
    status.OnStartup();
    status.SetCurrentHP(0);
    Run(1);
    EXPECT_LT(glm::distance(Vec2(status.GetNode().Position()), Vec2(1, 2)), 0.01f);
    // The width follows the target's without its sign, so a mirrored target doesn't flip the
    // widget; the height of 1.5 is not taken over.
    EXPECT_EQ(status.GetNode().LocalScale(), Vec3(0.8f, 1, 1));

    status.ForceUpdateHPState(100, 100);
    Run(1);
    EXPECT_EQ(status.GetNode().At<Image>("Hp/Fill").FillAmount(), 1);
    status.OnCleanup();
    Step();
    EXPECT_EQ(status.GetNode().LocalScale(), Vec3(1));
}

TEST_F(MonsterTest, CoinsLieUntilAcquiredAndIconsRefreshTheirCounter) {
    Widgets widgets(*this);
    auto& drops = widgets.The<FightFieldRewardDropObjectControlLogic>();
    drops.OnFireDrop({}, 4);
    drops.OnFireDropWithAcquire({}, 2);
    drops.OnFireDelayAcquireAction(2);
    Run(1.9f);
    // Two of the six coins were collected on their own; the four that lie wait out the delay of
    // two seconds.
    EXPECT_EQ(drops.CoinCount(), 4);
    Run(1.1f);
    EXPECT_EQ(drops.CoinCount(), 0);

    auto& counter = widgets.The<FightPossessionBoxUI>();
    counter.TryInit(widgets, false);
    // Set without raising Changed, so it is the arriving icons that bring the text up to date, and
    // it shows the purse's amount, not the 40 that flew.
    widgets.Gold = 12500;
    widgets.The<FightPossessionFluidAnimationLogic>().OnUpdatePossion(PossessionType::Hammer, 40, {});
    Run(2);
    EXPECT_FALSE(counter.IsActiveInHierarchy());
    widgets.The<FightPossessionFluidAnimationLogic>().OnUpdatePossion(PossessionType::Gold, 40, {});
    Run(5);
    EXPECT_TRUE(counter.IsActiveInHierarchy());
    EXPECT_EQ(counter.ValueText->Value, "12,500");
}

TEST_F(MonsterTest, AnArrowTakesTheBonusPrizeInItsWay) {
    Field->OnCreateBonusRewardFieldView();
    AddHero().SetActiveFire(true);
    Run(3);
    // The hero isn't moved, so prizes beside its line of fire stay where they are.
    EXPECT_EQ(Live<FightRewardObject>().size(), 2u);
}

}  // namespace
}  // namespace Quondel
