/*
 * Covers the defence mode in two ways: exact rules on small generated chapters, and the balance of
 * the shipped chapter played by an autopilot or by an idle hero. DefenceFight turns a list of
 * stage descriptions into config files, enters the scene, and then kills monsters or reports them
 * at the line by hand. The tests follow the stage counter, the skeins paid, the line's health and
 * the result dialog. DefenceRun instead readies a hero by spending fixed funds and lets the fight
 * run until it ends.
 */
#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fight/modes/control/FightDefenceRunner.h"
#include "fight/modes/control/FightMainLogic.h"
#include "fight/modes/scenes/FightDefenceSceneLogic.h"
#include "fight/world/hero/FightHeroCharObject.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "framework/dialogs/DialogUISystem.h"
#include "framework/widgets/ButtonControl.h"
#include "playtest/Autopilot.h"
#include "playtest/Spender.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"

namespace Quondel {
namespace {

/// A stage of the defence chapter: waves of harmless monsters, out of the hero's line of fire.
struct Stage {
    // Waves become the stage's sub-stages; the next one appears when the field is empty.
    int Waves = 1;
    int PerWave = 1;
    // Type of the first monster in each wave; the others are normal whatever is given here.
    MonsterType Monster = MonsterType::Normal;
    // Zero leaves the stage without a time limit, so only kills move it on.
    float Limit = 0;
};

// One wave of one normal monster without a limit: a single KillWave finishes it.
const Stage Plain;

class DefenceFight : public testing::Test {
protected:
    DefenceFight() {
        PX::SceneLogic::Hooks().LoadLevel = [this](Ref<PX::SceneLogic>, const std::string&) { ++loads; };
        FightSceneLogic::LobbyHooks().LoadLobby = [this](Ref<PX::SceneLogic>, FightPlayMode mode, int) {
            // Checks the mode on every visit to the lobby, so a test only has to count the visits.
            EXPECT_EQ(mode, FightPlayMode::FightDefence);
            ++lobbyLoads;
        };
    }

    /// Makes these stages the defence chapter, and waits until the first given is being fought.
    void Start(const std::vector<Stage>& stages, int firstStage = 1) {
        FightCommonChapterConfigDirector chapters;
        chapters.AppendChapter(FightPlayMode::FightDefence,
                               std::make_shared<FightChapterConfig>(FightChapterConfig{
                                   .ChapterNumber = 1, .MaxStageCount = static_cast<int>(stages.size())}));
        FightStageConfigIOExtention::WriteChapterConfigsFile(chapters);
        // The counter is raised before use, so the stages are numbered from 1 in the order given.
        for (int number = 0; const Stage& stage : stages) Write(stage, ++number);

        FightDefenceSceneLogic::LoadLevel(nullptr, 1, firstStage, 0, true);
        loads = 0;
        Scenes::Load(std::string(FightDefenceSceneLogic::SceneUniqName));
        game.Run(1.7f);
    }

    static void Write(const Stage& stage, int number) {
        FightCommonStageConfig file{.StageNumber = number, .FightLimiteTime = stage.Limit};
        for (int i = 0; i < stage.Waves; ++i) {
            auto wave = std::make_shared<FightSubStageConfig>();
            for (int k = 0; k < stage.PerWave; ++k) {
                const auto monster = FightMonsterBuilderConfig::CreateNewBuilder("001");
                // The first monster of a wave is the boss, so index 0 of a fresh wave's list is
                // the one that counts as such.
                monster->Monster = k == 0 ? stage.Monster : MonsterType::Normal;
                // Keeps the hero's own fire from deciding a test; monsters fall only when a test
                // sets their health to 0.
                monster->MaxHp = 1'000'000;
                monster->Position = {3, 4, 0};
                wave->Monsters.push_back(monster);
            }
            file.SubStages.push_back(wave);
        }
        FightStageConfigIOExtention::WriteLocalStageConfigFile(FightPlayMode::FightDefence, 1, file);
    }

    // Lists the monsters on the field across stages, so those left over from an outlasted stage
    // are included. Tests rely on the older ones coming first.
    static std::vector<Ref<FightMonsterCharObject>> Monsters() {
        std::vector<Ref<FightMonsterCharObject>> alive;
        for (const auto& monster : Scenes::FindAll<FightMonsterCharObject>()) {
            if (monster->IsActiveInHierarchy() && monster->FightInfo) alive.push_back(monster);
        }
        return alive;
    }

    // Works on a list taken beforehand, so monsters that vanish or appear while the deaths are
    // handled do not disturb the loop. After the two steps the next wave, the next stage or the
    // result is already up.
    void KillWave() {
        for (const auto& monster : Monsters()) monster->OnExternalChangeHP(0);
        game.Step(2);
    }

    // Fires the event that a monster raises at the line, so no test has to wait for it to walk
    // there.
    void ReachLine(const Ref<FightMonsterCharObject>& monster) { monster->OnEndLineReachedEvent.Fire(*monster); }

    // Sets the furthest stage the player has reached, which decides whether a cleared stage skips
    // ahead.
    void SetBestStage(int stage) {
        const_cast<PlayerGameDbSet&>(game.Db().Dbset()).FightDefenceInfo.StageNumber = stage;
    }

    // Adds up the pay for both end stages and all between them. Skeins(3, 9, true) sums the skip
    // pay of seven stages; a stage without a row in the table adds nothing.
    static int Skeins(int first, int last, bool skipped) {
        int total = 0;
        for (int stage = first; stage <= last; ++stage) {
            const auto row = Workbook().DefenceModeConfigs().FindDropConfig(1, stage);
            if (row) total += skipped ? row->SkipClearSkein : row->ClearSkein;
        }
        return total;
    }

    static FightMainLogic& Fight() { return *Scenes::FindAll<FightMainLogic>().at(0); }
    static Node& Hud(std::string_view path) { return Fight().GetNode().At("Main/MainView/Hud").At(path); }
    static Node& Dialog() { return PX::UI::DialogUISystem::Instance()->CurrentDialog()->GetNode(); }
    static std::string TextAt(const Node& node, std::string_view path) { return node.At<Text>(path).Value; }

    LogCapture log;
    TestPlayer game;
    int loads = 0;
    int lobbyLoads = 0;
};

TEST_F(DefenceFight, GoesFromStageToStagePayingSkeinsAndSettlesTheClearedChapterOnce) {
    const int skeinsBefore = game.Amount(PossessionType::Skein);
    Start({Plain, {.Waves = 3}, Plain});
    // A stage of one wave hides the wave counter; the second stage, with three, has to bring it
    // back.
    EXPECT_FALSE(Hud("StagePanel/SubStage").IsActive());
    KillWave();
    EXPECT_EQ(TextAt(Hud("StagePanel"), "Stage"), "2");
    EXPECT_EQ(TextAt(Hud("StagePanel"), "SubStage/SubStage"), "WAVE 1/3");
    KillWave();
    EXPECT_EQ(TextAt(Hud("StagePanel"), "SubStage/SubStage"), "WAVE 2/3");
    // This kill brings up wave 3 and the next one finishes the stage, after which the counter is
    // hidden again.
    KillWave();
    KillWave();
    EXPECT_FALSE(Hud("StagePanel/SubStage").IsActive());
    KillWave();

    // The last stage pays as skipped.
    const int skeins = Skeins(1, 2, false) + Skeins(3, 3, true);
    ASSERT_EQ(Dialog().Name, "FightDefence_ResultPopup");
    EXPECT_EQ(TextAt(Dialog(), "Frame/Wave"), "WAVE 003");
    // One ghost for each monster killed: 1 + 3 + 1 = 5 over the three stages.
    EXPECT_EQ(TextAt(Dialog(), "Frame/Lines/Ghosts/Amount"), "x5");
    EXPECT_EQ(TextAt(Dialog(), "Frame/Lines/Skeins/Amount"), Format("x{0:N0}", skeins));
    // The amount in the player's account has to match the one shown, which fails if the run is
    // settled twice or not at all.
    EXPECT_EQ(game.Amount(PossessionType::Skein) - skeinsBefore, skeins);
    EXPECT_EQ(game.Logic().DefenceModeInfo()->StageNumber, 3);

    EXPECT_FALSE(Dialog().At<ButtonControl>("Frame/Buttons/Confirm").IsInteractable());
    game.Run(2);
    ASSERT_TRUE(Dialog().At<ButtonControl>("Frame/Buttons/Confirm").IsInteractable());
    Dialog().At<Button>("Frame/Buttons/Confirm").Click();
    EXPECT_EQ(lobbyLoads, 1);
}

TEST_F(DefenceFight, APlayerWhoHasBeenFurtherSkipsToTheNextTen) {
    // Further than all 22 stages, so the record permits a skip from every one of them.
    SetBestStage(25);
    std::vector<Stage> stages(22, Plain);
    Start(stages, 3);
    // Read after the start, so the differences below hold only what the kills have paid.
    const int skeinsBefore = Fight().StageStatus().AcquireSkein;
    KillWave();
    // Clearing stage 3 jumps to 10 and pays stages 3 to 9 at the skip rate; clearing 10 jumps to
    // 20 in the same way.
    EXPECT_EQ(Fight().CurrentStageNumber(), 10);
    EXPECT_EQ(Fight().StageStatus().AcquireSkein - skeinsBefore, Skeins(3, 9, true));
    KillWave();
    EXPECT_EQ(Fight().CurrentStageNumber(), 20);
    KillWave();
    // The next ten would be 30, beyond the 22 stages, so the fight goes on one stage at a time and
    // stage 20 pays the normal rate.
    EXPECT_EQ(Fight().CurrentStageNumber(), 21);
    EXPECT_EQ(Fight().StageStatus().AcquireSkein - skeinsBefore, Skeins(3, 19, true) + Skeins(20, 20, false));
}

TEST_F(DefenceFight, TheLineFallsAfterFivePointsAndTheStageReachedIsTheOneBefore) {
    Start({Plain, {.PerWave = 3, .Monster = MonsterType::Boss}, Plain});
    KillWave();
    const auto monsters = Monsters();
    ASSERT_EQ(monsters.size(), 3u);
    ReachLine(monsters[1]);
    ReachLine(monsters[2]);
    game.Run(1);
    EXPECT_FALSE(Fight().IsGameOver());
    // Two normal monsters cost a point each, leaving 3 of 5, or 0.6. The boss takes the remaining
    // three at once.
    EXPECT_FLOAT_EQ(Hud("Gauges/Line").At<Image>("Fill").FillAmount(), 0.6f);
    ReachLine(monsters[0]);  // the boss costs three
    game.Step(2);
    ASSERT_TRUE(Fight().IsGameOver());

    ASSERT_EQ(Dialog().Name, "FightDefence_ResultPopup");
    // The line fell during stage 2, so only stage 1 counts as reached, and only its one kill and
    // its skeins are shown.
    EXPECT_EQ(TextAt(Dialog(), "Frame/Wave"), "WAVE 001");
    EXPECT_EQ(TextAt(Dialog(), "Frame/Lines/Ghosts/Amount"), "x1");
    EXPECT_EQ(TextAt(Dialog(), "Frame/Lines/Skeins/Amount"), Format("x{0:N0}", Skeins(1, 1, false)));
}

TEST_F(DefenceFight, AStageOutlastedMovesOnWithItsMonstersAndTheLastOneCountsAsNotReached) {
    Start({{.PerWave = 2, .Limit = 5}, {.Limit = 5}});
    // The gauge is still nearly full here, so the limit runs from the start of the fight and not
    // from the loading of the scene.
    EXPECT_NEAR(Hud("Gauges/Time").At<Image>("Fill").FillAmount(), 1, 0.05f);
    game.Run(3);
    // Three of the five have passed: 2 / 5 = 0.4.
    EXPECT_NEAR(Hud("Gauges/Time").At<Image>("Fill").FillAmount(), 0.4f, 0.05f);
    Monsters().at(0)->OnExternalChangeHP(0);
    // Makes 5.5 in all, just past the limit, while one monster of the first stage is still alive.
    game.Run(2.5f);
    EXPECT_EQ(Fight().CurrentStageNumber(), 2);
    // The survivor of stage 1 and the new monster of stage 2 share the field.
    EXPECT_EQ(Monsters().size(), 2u);

    // A monster of the first stage counts for the run, not for the second stage.
    Monsters().at(0)->OnExternalChangeHP(0);
    game.Step(2);
    EXPECT_EQ(Fight().StageStatus().AccumulateKillMonster, 2);
    EXPECT_EQ(Fight().StageStatus().CurrentStageKillMonster, 0);

    game.Run(5.5f);
    ASSERT_EQ(Dialog().Name, "FightDefence_ResultPopup");
    EXPECT_EQ(TextAt(Dialog(), "Frame/Wave"), "WAVE 001");

    // A monster that still reaches the line loses nothing more, and is paid for nothing twice.
    const int skeins = game.Amount(PossessionType::Skein);
    const int plays = game.Logic().DefenceModeInfo()->NumAccPlayFight;
    // As many hits as the line has health: each costs at least a point, so together they would
    // bring it down if the fight were still going.
    for (int i = 0; i < FightDefenceRunner::DefenceHp; ++i) ReachLine(Monsters().at(0));
    game.Run(1);
    EXPECT_FALSE(Fight().IsGameOver());
    EXPECT_EQ(game.Amount(PossessionType::Skein), skeins);
    EXPECT_EQ(game.Logic().DefenceModeInfo()->NumAccPlayFight, plays);
}

TEST_F(DefenceFight, ABossClearsTheFieldCountingEachMonsterOnceAndOffersABonusButOnTheLastStage) {
    Start({{.PerWave = 2, .Limit = 3}, {.PerWave = 4, .Monster = MonsterType::Boss}, {.Monster = MonsterType::Boss}});
    // Outlasts the limit of 3, so the two monsters of stage 1 stay on the field beside the four of
    // stage 2.
    game.Run(3.5f);
    ASSERT_EQ(Fight().CurrentStageNumber(), 2);
    auto monsters = Monsters();
    ASSERT_EQ(monsters.size(), 6u);

    // Two bosses fall in one sweep.
    monsters[3]->FightInfo->Type = MonsterType::Boss;
    monsters[2]->OnExternalChangeHP(0);
    monsters[3]->OnExternalChangeHP(0);
    game.Step(3);
    // Both bosses clear the field, yet the total is 6: a monster caught by both sweeps counts
    // once.
    EXPECT_EQ(Fight().StageStatus().AccumulateKillMonster, 6);
    EXPECT_EQ(Fight().CurrentStageNumber(), 3);

    game.Run(1);
    ASSERT_EQ(Dialog().Name, "FightInstantPropertySelectPopupDialog");
    EXPECT_TRUE(Fight().IsGamePaused());
    // The fight stays paused behind the choice; the wait gives the cards time to become
    // selectable.
    game.Run(7);
    const Node& cards = Dialog().At("Frame/Defence/AddBonus");
    cards.ChildAt(1)->At<Button>("SelectBtn").Click();
    game.Run(1.1f);
    EXPECT_FALSE(Fight().IsGamePaused());
    // Two bosses fell together, but only one bonus was granted.
    EXPECT_EQ(Fight().HeroCharLogic->CharFightInfo->InstantProperties().size(), 1u);
    EXPECT_EQ(Fight().CurrentStageNumber(), 3);

    // The last stage holds a boss as well, but there is nothing left to use a bonus in, so the
    // result comes at once.
    KillWave();
    ASSERT_EQ(Dialog().Name, "FightDefence_ResultPopup");
    EXPECT_EQ(TextAt(Dialog(), "Frame/Wave"), "WAVE 003");
}

TEST_F(DefenceFight, ABonusDueInTheFrameOfTheLossNeverOpens) {
    Start({{.PerWave = 2, .Monster = MonsterType::Boss}, Plain});
    // A second boss survives the first one's clear, and keeps the field from being empty.
    Monsters().at(1)->FightInfo->Type = MonsterType::Boss;
    Monsters().at(0)->OnExternalChangeHP(0);
    // Brings the hero down in the same step as the boss, so that the loss and the bonus fall due
    // together.
    Fight().HeroCharLogic->CharFightInfo->CurrentHp = 0;
    game.Step();
    ASSERT_TRUE(Fight().IsGameOver());
    // Time enough for a bonus dialog that was merely delayed to push itself in front of the
    // result.
    game.Run(2);
    EXPECT_EQ(Dialog().Name, "FightDefence_ResultPopup");
    EXPECT_TRUE(Fight().IsGamePaused());
}

/// The shipped chapter, with the hero of a player who has just opened the mode.
class DefenceRun : public testing::Test {
protected:
    DefenceRun() {
        FightSceneLogic::LobbyHooks().LoadLobby = [](Ref<PX::SceneLogic>, FightPlayMode, int) {};
        NetClientLogic& logic = game.Logic();
        logic.DevOnFireHeroLevel(logic.ActiveHeroNumber(), HeroLevel, nullptr);
        logic.DevOnFireAllAcquireItem(nullptr);
        logic.DevOnFireUserPossessionCount(PossessionType::Gold, 5'000'000, nullptr);
        logic.DevOnFireUserPossessionCount(PossessionType::Hammer, 50'000, nullptr);
        // Comes after the level, the items and the funds, because it spends what the calls above
        // have given.
        SpendOnTheHero(logic);
        // The last argument is false here, so the shipped stages are played and not files written
        // by a test.
        FightDefenceSceneLogic::LoadLevel(nullptr, 1, 1, 0, false);
        Scenes::Load(std::string(FightDefenceSceneLogic::SceneUniqName));
    }

    static constexpr int HeroLevel = 25;
    static bool HasEnded() { return Scenes::FindAll<FightMainLogic>().at(0)->IsGameEnd(); }
    static int StageReached() { return Scenes::FindAll<FightMainLogic>().at(0)->CurrentStageNumber(); }

    TestPlayer game;
    // Built from the game, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    Player player{*game};
};

TEST_F(DefenceRun, APlayerWhoDodgesAndAimsLastsTenStages) {
    Autopilot autopilot(player);
    // Act reports when there is nothing more to do. The cap keeps a run that does not finish from
    // hanging the test, and the check below then fails.
    for (int look = 0; look < 20'000 && !autopilot.Act(); ++look) {
    }
    ASSERT_TRUE(HasEnded());
    EXPECT_GE(StageReached(), 10);
}

TEST_F(DefenceRun, AHeroThatStandsStillLosesEarly) {
    // Nobody steers the hero; the time is generous enough for the line or the hero to fall on its
    // own.
    game.Run(600);
    ASSERT_TRUE(HasEnded());
    EXPECT_TRUE(Scenes::FindAll<FightMainLogic>().at(0)->IsGameOver());
    EXPECT_LT(StageReached(), 10);
}

}  // namespace
}  // namespace Quondel
