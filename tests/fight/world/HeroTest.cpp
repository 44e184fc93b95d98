/*
 * Checks the hero: its firing rhythm and choice of arrows, hits and healing, the numbers its info
 * adds up from the player's records, and dragging it by finger. The fixture starts without a hero,
 * so one must be added before Info, Carry or NextShot, which reach through it. A listener on the
 * field notes an attack object's name as it is added, so shots_ keeps the order of shots even
 * after the arrows are gone. DragTest builds on the same fixture but brings its own camera and
 * input.
 */
#include "engine/animation/SkeletonRenderer.h"
#include "engine/input/Input.h"
#include "fight/world/arrows/FightArrowAttackObject.h"
#include "fight/world/hero/FightHeroCharView.h"
#include "fight/world/hero/FightInputLogic.h"
#include "support/LogCapture.h"
#include "support/ScriptedRolls.h"
#include "support/TestField.h"

namespace Quondel {
namespace {

using enum EquiplItemAttId;
using enum StatBonusType;
using testing::ElementsAre;

struct Bully final : IFightCharacterLogic {
    bool Dead = false;

    bool IsHeroChar() const override { return false; }
    bool IsDead() const override { return Dead; }
    std::int64_t CurrentHp() const override { return 1; }
    Vec3 CharPosition() const override { return {}; }
    Vec3 CharHeadPosition() const override { return {}; }
    void OnCharAttackFrom(FightAttackObject*, IFightCharacterLogic*) override {}
};

struct Pellet final : FightAttackObject {
    // Counts how often the hero answers the attack, which it also does for a hit that costs it
    // nothing.
    int Reports = 0;

    Pellet() { Damage = 30; }
    bool IsActiveLogic() const override { return true; }
    void OnCharAttackTo(IFightCharacterLogic&) override { ++Reports; }
};

class HeroTest : public testing::Test, public TestField {
protected:
    using TestField::Run;

    HeroTest() {
        Field->OnUpdateAddFieldObject.Add([this](FightFieldViewObject& object) {
            if (object.ObjectType() != FightViewObjectType::AttackObject) return;
            shots_.push_back(object.GetNode().Name.substr(std::string_view("Fight/Bullet/Hero/01/").size()));
        });
    }

    FightHeroCharInfo& Info() const { return *Hero->CharFightInfo; }

    void Carry(EquiplItemAttId kind, int interval, const std::vector<float>& parameters = {}) {
        // Base and level damage add up to 70 percent, so this arrow does 700 where the normal one
        // does 1000.
        Info().SpecialArrows.push_back(std::make_shared<FightSpecialArrowInfo>(
            EquipItemFightBaseConfig{
                .ArrowId = ToNumber(kind), .FireInterval = interval, .BaseDamage = 50, .Parameters = parameters},
            EquipItemLevelFightPropertyConfig{.BaseDamage = 20, .Parameters = std::vector<float>(4)}));
    }

    /// The arrows of the next shot.
    std::vector<Ref<FightArrowAttackObject>> NextShot() {
        // Arrows in flight are ended first, or the loop would stop at once and return them. After
        // 100 frames without a shot the list is empty, which at(0) in the tests turns into an
        // exception.
        for (const auto& arrow : Live<FightArrowAttackObject>()) arrow->OnFireSelfDestroy();
        Hero->SetActiveFire(true);
        for (int frame = 0; frame < 100 && Live<FightArrowAttackObject>().empty(); ++frame) Step();
        return Live<FightArrowAttackObject>();
    }

    LogCapture log_;
    std::vector<std::string> shots_;
};

TEST_F(HeroTest, WalksInAndFiresASecondLaterUnlessPaused) {
    Hero = Field->CreateHeroChar();
    Hero->Init(FightHeroCharInfo::ForActiveHero(Logic(), FightPlayMode::FightNormal), nullptr, 0.8f);
    Hero->OnStartup();
    EXPECT_LT(Hero->CharPosition().y, -7);
    Run(2.4f);
    EXPECT_EQ(Hero->CharPosition(), Vec3(0, -4, 0));
    Field->SetGamePaused(true);
    Run(1);
    EXPECT_TRUE(shots_.empty());
    Field->SetGamePaused(false);
    Run(0.2f);
    EXPECT_THAT(shots_, ElementsAre("001"));
}

TEST_F(HeroTest, TheCoolDownIsClampedAndKeepsItsLeftover) {
    AddHero();
    // The limits show in the counts: 0.01 fires 100 times in four seconds, so it is raised to
    // 0.04, and 3 fires four times, so it is lowered to 1. Time past the end of a cool down has to
    // carry over to the next, or the counts would fall short wherever it doesn't end on a frame.
    for (const auto& [coolTime, shots] : {std::pair(0.25f, 16), {0.01f, 100}, {3.0f, 4}}) {
        Info().InternalGetFightStat(Base).BaseShotCoolTime = coolTime;
        // Starts the count right after a shot; that shot itself is not counted.
        NextShot();
        shots_.clear();
        Run(4.02f);
        EXPECT_EQ(std::ssize(shots_), shots) << coolTime;
    }
}

TEST_F(HeroTest, CriticalShotsAreRolledFatalFirst) {
    AddHero();
    Info().InternalGetFightStat(Base) = {.NormalDamage = 1000,
                                         .CriticalMultiplePer = 50,
                                         .CriticalProbPer = 20,
                                         .FatalCriticalProbPer = 5,
                                         .BaseShotCoolTime = 1};
    Info().InternalGetFightStat(Costume) = {};
    // The first shot uses one roll: 5 is within the fatal 5. The second fails that with 6 and is
    // critical with 20, for 1000 plus 50 percent. The third fails both with 6 and 21. A fatal shot
    // keeps its plain damage of 1000.
    const ScriptedRolls rolls = {5, 6, 20, 6, 21};
    for (const auto& expected : {std::tuple(1000, false, true), {1500, true, false}, {1000, false, false}}) {
        const auto arrow = NextShot().at(0);
        EXPECT_EQ(std::tuple(arrow->Damage, arrow->IsCritical, arrow->IsFatalCritical), expected);
    }
}

TEST_F(HeroTest, DueSpecialArrowsTakeTurnsInPlaceOfTheNormalOne) {
    AddHero();
    Carry(SteelArrow, 3);
    Carry(BombArrow, 3);
    Info().InternalGetFightStat(Base).NormalDamage = 1000;
    // Both arrows are due after three normal shots, but a shot takes just one: steel goes fourth
    // and the bomb waits to be fifth. With three more shots behind it steel is due again, as the
    // eighth.
    for (int i = 0; i < 7; ++i) NextShot();
    EXPECT_EQ(NextShot().at(0)->Damage, 700);
    EXPECT_THAT(shots_, ElementsAre("001", "001", "001", "Special/01", "Special/00", "001", "001", "Special/01"));
}

TEST_F(HeroTest, TwinsAndWhirlsSpreadOutAndJoinTheNormalArrow) {
    AddHero();
    Carry(TwinArrow, 0, {3});
    std::vector<float> xs;
    for (const auto& arrow : NextShot()) xs.push_back(arrow->GetNode().Position().x);
    EXPECT_THAT(xs, testing::UnorderedElementsAre(0.8f, -0.8f, 1.6f, 0));

    Info().SpecialArrows.clear();
    Carry(WhirlArrow, 0, {3, 2, 5});
    const auto arrows = NextShot();
    Step(2);
    ASSERT_EQ(arrows.size(), 4u);
    Vec3 sum;
    for (const auto& arrow : arrows) {
        // Leaves out the normal arrow, which has no parameters. Three offsets a third of a turn
        // apart cancel out, so uneven spacing would leave a sum.
        if (!arrow->Parameters.empty()) sum += arrow->GetNode().Position() - Hero->CharPosition();
    }
    EXPECT_LT(glm::length(sum), 1e-3) << "evenly spaced";
}

TEST_F(HeroTest, AHitBuysInvincibilityThatRunsDownOnlyWhileFiring) {
    Pellet pellet;
    Bully bully;
    AddHero().OnCharAttackFrom(&pellet, &bully);
    EXPECT_FALSE(Hero->CharView->Animation->IsEnabled());
    Run(3);
    EXPECT_TRUE(Hero->CharView->Animation->IsEnabled());
    // The three idle seconds above used up nothing: the hit after 1.4 seconds of firing is still
    // answered without loss, and at 1.6 seconds the next one counts.
    Hero->SetActiveFire(true);
    Run(1.4f);
    Hero->OnCharAttackFrom(&pellet, &bully);
    EXPECT_EQ(Hero->CurrentHp(), 70);
    EXPECT_EQ(pellet.Reports, 2);

    Run(0.2f);
    // Without an attack object it is the attacker's body that hurts, and that costs half of the
    // full 100, not half of the 70 left. The last 30 then take 20 to -10; health isn't held at
    // zero.
    Hero->OnCharAttackFrom(nullptr, &bully);
    Run(1.6f);
    Hero->OnCharAttackFrom(&pellet, nullptr);
    EXPECT_THAT(Hud.DamageNumbers, ElementsAre(30, 50, 30));
    EXPECT_EQ(Hud.Shakes, 2) << "a body shakes nothing";
    EXPECT_EQ(Hero->CurrentHp(), -10);
    EXPECT_TRUE(Info().IsDead());
}

TEST_F(HeroTest, IgnoresItsOwnAttacksThoseOfTheDeadAndAllWhileShielded) {
    Pellet pellet;
    Bully bully;
    AddHero().OnCharAttackFrom(&pellet, Hero.Get());
    bully.Dead = true;
    Hero->OnCharAttackFrom(&pellet, &bully);
    Hero->OnCharAttackFrom(nullptr, &bully);
    EXPECT_EQ(pellet.Reports, 0);

    Hero->OnToggleInvisibleState(true);
    Hero->OnCharAttackFrom(&pellet, nullptr);
    EXPECT_EQ(Hero->CurrentHp(), 100);
}

TEST_F(HeroTest, HealingStopsAtTheMaximum) {
    Pellet balm;
    balm.Parameters = {7.9f};
    AddHero().CharFightInfo->CurrentHp = 90;
    // Healing drops the fraction: 7.9 turns 90 into 97. The second 7 would make 104 and is cut to
    // 100.
    for (const int hp : {97, 100}) {
        Hero->OnCharHealing(balm);
        EXPECT_EQ(Hero->CurrentHp(), hp);
    }
}

TEST_F(HeroTest, WearsEveryCostumeAndFiresTheArrowOfEveryLevel) {
    AddHero();
    for (const auto& costume : Workbook().GameItemDirector().HeroCostumeItemConfigs) {
        Db().OnUpdateChangeHeroCostume(1, costume->Index);
        Hero->HeroInit(FightHeroCharInfo::ForActiveHero(Logic(), FightPlayMode::FightNormal));
        Hero->CharView->SetSkin(Info().Costume);
        Step();
        EXPECT_EQ(Hero->CharView->Animation->SkinName(), costume->SkinName);
        EXPECT_EQ(Hero->CharView->GetNode().ChildCount(), costume->EffectObjectName.empty() ? 3 : 4);
    }
    for (const auto& level : Info().Config->LevelConfigs) {
        // Compares with the level tried last, since HeroInit replaces the info, and so skips
        // levels that share its arrow.
        if (level->BulletLevel == Info().BulletLevel) continue;
        Db().OnUpdateHeroChar(1, level->Level);
        Hero->HeroInit(FightHeroCharInfo::ForActiveHero(Logic(), FightPlayMode::FightNormal));
        EXPECT_EQ(NextShot().at(0)->GetNode().At<SkeletonRenderer>("View").SkinName(),
                  Format("{0:D3}", level->BulletLevel));
    }
}

// Its numbers

TEST_F(HeroTest, EverySourceAddsToItsOwnBucket) {
    Db().OnUpdateFightInstantBuff(1, 30, false);
    Db().OnExecuteAdvanceUserBaseArrow(1, 1);
    Db().OnExeucteActiveHeroCostume(4);
    for (const auto& ghost : Workbook().GhostCollectionDirector().Ghosts) Db().OnUpdateGhostChar(ghost->Key(), 9);
    ASSERT_TRUE(Db().OnUpdateGhostCollectionLevelUp(1, 1));
    for (const int weapon : {101, 201}) Db().OnExecuteAddUserEquipItem(weapon, 1);
    Db().OnExecuteEquipUserEquipItem(1, Db().FindEquipItemByUniqueId(201)->Id, Logic().GetUserEquipedItemList()[0].X);

    const auto info = FightHeroCharInfo::ForActiveHero(Logic(), FightPlayMode::FightBoss);
    std::vector<StatBonusType> sources;
    info->ForeachFightStat([&](StatBonusType source, const FightCharacterStat&) { sources.push_back(source); });
    EXPECT_THAT(sources, ElementsAre(Base, InstantBuff, Equip, Ghost, Costume));

    // Both weapons count although just 201 is put on; wearing it matters for the special arrow, of
    // which there is one below.
    const int weapons =
        Db().FindEquipItemByUniqueId(101)->CharDamage() + Db().FindEquipItemByUniqueId(201)->CharDamage();
    const int ghosts = Db().FindGhostCollection(1)->Config()->FindDamage(1);
    const int level = Require(Logic().FindUserActiveHeroChar()->LevelConfig()).HitDamage;
    // The percentage comes last and applies to the whole sum, in whole numbers, so multiplying
    // before dividing matters.
    EXPECT_EQ(info->NormalDamage(), (level + 5 + weapons + ghosts) * 115 / 100);
    EXPECT_EQ(info->MaxHp(), 100 + 20 + 10);
    EXPECT_EQ(info->CurrentHp, info->MaxHp());
    EXPECT_FLOAT_EQ(info->BaseFireCoolTime(), 0.25f / 1.06f);
    ASSERT_EQ(info->SpecialArrows.size(), 1u);
    EXPECT_EQ(info->SpecialArrows[0]->AttrId, SteelArrow);

    EXPECT_EQ(FightHeroCharInfo().CreateChar(Logic(), 9).BuildForFightData(Logic(), FightPlayMode::FightBoss).MaxHp(),
              0);
}

TEST_F(HeroTest, ARepeatedPickRisesInLevelAndLeavesAWornArrowAlone) {
    FightHeroCharInfo& info = *AddHero().CharFightInfo;
    const ItemAttribute vigour{ItemAttributeIDs::MaxHp, 200, 50};
    const ItemAttribute bomb{ItemAttributeIDs::AddSpecialArrows, 101, 0, 1, 1};
    info.InternalUpdateAddItemAttribute(Equip, bomb, 9);
    const auto worn = info.SpecialArrows.at(0);
    info.CurrentHp = 40;

    // A first vigour gives 200, the repeat 50 more, so 100 becomes 350. Current health rises by
    // the same 250, from 40 to 290, and the old wound of 60 stays.
    for (const ItemAttribute& pick : {vigour, bomb, vigour, bomb}) {
        info.OnUpdateFightInstantProperty({.Attribute = pick, .Level = 1});
    }
    EXPECT_EQ(info.MaxHp(), 350);
    EXPECT_EQ(info.CurrentHp, 290);
    const auto isLevelTwo = testing::Field(&FightInstantHeroPropertyInfo::Level, 2);
    EXPECT_THAT(info.InstantProperties(), ElementsAre(isLevelTwo, isLevelTwo));
    EXPECT_THAT(info.SpecialArrows, ElementsAre(worn, testing::Ne(worn)));
}

// Dragging

class DragTest : public HeroTest {
protected:
    DragTest() {
        View->GetNode().DestroyImmediately();
        const Ref<Node> scene = Build(R"(<Node><MainCamera id="Camera"/><Node><Canvas/>
            <HitArea><FightInputLogic FightCamera="#Camera" BGViewObject="."/></HitArea></Node></Node>)");
        View = scene->GetInTree<Camera>();
        input_ = scene->GetInTree<FightInputLogic>();
        input_->OnCreatePlayerCharObject(AddHero());
        input_->OnStartGame();
    }

    void Finger(void (*report)(Vec2, int), Vec2 world, int finger = Input::Mouse) {
        report(View->WorldToScreen(world), finger);
        Step();
    }
    void Drag(Vec2 from, Vec2 to) {
        Finger(Input::Press, from);
        Finger(Input::Move, to);
        Finger(Input::Release, to);
    }
    void ExpectHeroAt(Vec2 place) const {
        EXPECT_NEAR(Hero->CharPosition().x, place.x, 0.01);
        EXPECT_NEAR(Hero->CharPosition().y, place.y, 0.01);
    }

    Ref<FightInputLogic> input_;
};

TEST_F(DragTest, TheHeroKeepsItsOffsetFromTheFingerAndStaysInItsBand) {
    // Gripped 0.3 to the right of its centre and 0.2 below, the hero keeps that distance from the
    // finger and ends at (1, 0.2). The later drags overshoot and are held at x 3.154 on either
    // side and between y -5 and 3.
    Drag({0.3f, -4.2f}, {1.3f, 0});
    ExpectHeroAt({1, 0.2f});
    Drag({1, 0.2f}, {-3.5f, 6});
    ExpectHeroAt({-3.154f, 3});
    Drag({-3.1f, 3}, {3.3f, -6});
    ExpectHeroAt({3.154f, -5});
}

TEST_F(DragTest, OnlyALoneFingerOnTheHeroTakesHold) {
    Finger(Input::Press, {0, -4});
    Finger(Input::Release, {0, -4});
    Drag({2, -4}, {2, 0});
    ExpectHeroAt({0, -4});

    Finger(Input::Press, {2, 2}, 1);
    Drag({0, -4}, {0, 0});
    Finger(Input::Release, {2, 2}, 1);
    ExpectHeroAt({0, -4});

    input_->OnEndGame();
    Drag({0, -4}, {0, 0});
    ExpectHeroAt({0, -4});
}

TEST_F(DragTest, AFingerLiftedWhileInputIsOffDoesNotKeepItsGrip) {
    Finger(Input::Press, {0, -4});
    Finger(Input::Move, {0, 0});
    input_->SetActiveLogic(false);
    // The input logic is off and misses this release. Had the grip survived, the drag below would
    // pull the hero along although it starts two units away from it.
    Finger(Input::Release, {0, 0});
    input_->SetActiveLogic(true);
    Drag({2, 2}, {1, 2});
    ExpectHeroAt({0, 0});
}

TEST_F(DragTest, TheCameraFollowsToTheFieldsEdgeAndComesBack) {
    Drag({0, -4}, {3, -4});
    Run(2);
    EXPECT_NEAR(View->WorldRect().Max.x, 3.846f, 0.01);
    Drag({3, -4}, {0.5f, -4});
    Run(2);
    // Half a unit off centre is not enough to hold the camera aside, so it returns to the middle.
    EXPECT_NEAR(View->GetNode().Position().x, 0, 0.01);
}

}  // namespace
}  // namespace Quondel
