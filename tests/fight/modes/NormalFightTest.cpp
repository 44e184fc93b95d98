/*
 * These tests play whole fights of the normal mode against stage files that the fixture writes
 * itself, and read the outcome from the HUD, the dialogs and the player's saved data. Start writes
 * the chapter, loads the fight scene and runs it until the first stage is on; from there a test
 * moves on with KillWave and ClearStage. The stages decide waves, monsters and time limits, while
 * the expected gold and hammers are looked up in the Workbook. Level and lobby loads asked for by
 * the game are only counted by hooks, so a fight that leaves its scene can still be inspected.
 */
#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "fight/modes/control/FightMainLogic.h"
#include "fight/modes/scenes/FightNormalSceneLogic.h"
#include "fight/world/hero/FightHeroCharObject.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "framework/dialogs/DialogUISystem.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/widgets/ButtonControl.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"

namespace Quondel {
namespace {

/// A stage whose waves are one harmless monster each, out of the hero's line of fire.
struct Stage {
    // Each wave becomes one substage with a single monster, so the number of waves is also the
    // number of kills a stage gives.
    int Waves = 1;
    MonsterType Monster = MonsterType::Normal;
    // Seconds allowed for the stage; 0 means no limit, and the HUD then hides its clock.
    float Limit = 0;
    std::string Name = "001";
};

constexpr float TimeLimit = 30;
const Stage Plain;
const Stage TimedBoss{.Monster = MonsterType::Boss, .Limit = TimeLimit};

class NormalFight : public testing::Test {
protected:
    NormalFight() {
        // The hooks are set in the constructor's body, when the counters they write to already
        // exist.
        PX::SceneLogic::Hooks().LoadLevel = [this](Ref<PX::SceneLogic>, const std::string&) { ++loads; };
        FightSceneLogic::LobbyHooks().LoadLobby = [this](Ref<PX::SceneLogic>, FightPlayMode, int) { ++lobbyLoads; };
    }

    /// Makes these stages chapter 1, and waits until its first is being fought.
    void Start(const std::vector<Stage>& stages, int firstStage = 1) {
        // The chapter's stage count is the length of the list, so clearing the last stage listed
        // ends the chapter.
        FightCommonChapterConfigDirector chapters;
        chapters.AppendChapter(FightPlayMode::FightNormal,
                               std::make_shared<FightChapterConfig>(FightChapterConfig{
                                   .ChapterNumber = 1, .MaxStageCount = static_cast<int>(stages.size())}));
        FightStageConfigIOExtention::WriteChapterConfigsFile(chapters);
        // The counter is raised before each use, so the files are numbered from 1 in the order of
        // the list.
        for (int number = 0; const Stage& stage : stages) Write(stage, ++number);

        // LoadLevel has to come first, since it alone is told the chapter and stage; Scenes::Load
        // gets just a scene name. The hook counts this call too, hence the reset to 0, which
        // leaves only the loads a test provokes.
        FightNormalSceneLogic::LoadLevel(nullptr, 1, firstStage, 0, true);
        loads = 0;
        Scenes::Load(std::string(FightNormalSceneLogic::SceneUniqName));
        game.Run(1.7f);
    }

    static void Write(const Stage& stage, int number) {
        FightCommonStageConfig file{.StageNumber = number, .FightLimiteTime = stage.Limit};
        for (int i = 0; i < stage.Waves; ++i) {
            const auto monster = FightMonsterBuilderConfig::CreateNewBuilder(stage.Name);
            monster->Monster = stage.Monster;
            // So much health that the end of a wave is left to KillWave, which sets the health to
            // 0 directly instead of dealing damage.
            monster->MaxHp = 1'000'000;
            monster->Position = {3, 4, 0};
            file.SubStages.push_back(std::make_shared<FightSubStageConfig>(FightSubStageConfig{.Monsters = {monster}}));
        }
        FightStageConfigIOExtention::WriteLocalStageConfigFile(FightPlayMode::FightNormal, 1, file);
    }

    // Kills the monsters that are active now and runs two frames, so the fight can notice the
    // empty wave. Inactive monsters are passed over, because they are not part of the wave being
    // fought.
    void KillWave() {
        for (const auto& monster : Scenes::FindAll<FightMonsterCharObject>()) {
            if (monster->IsActiveInHierarchy()) monster->OnExternalChangeHP(0);
        }
        game.Step(2);
    }

    // Kills the current wave, which must be the stage's last, then waits long enough for the next
    // stage, the skip dialog or the result to appear.
    void ClearStage() {
        KillWave();
        game.Run(2.1f);
    }

    static FightMainLogic& Fight() { return *Scenes::FindAll<FightMainLogic>().at(0); }
    static Node& Hud(std::string_view path) { return Fight().GetNode().At("Main/MainView/Hud").At(path); }
    static Node& Dialog() { return PX::UI::DialogUISystem::Instance()->CurrentDialog()->GetNode(); }
    static std::string TextAt(const Node& node, std::string_view path) { return node.At<Text>(path).Value; }
    static void Press(const Node& node, std::string_view path) { node.At<Button>(path).Click(); }

    // What a stage pays when fought to its end: the gold its monsters drop plus the gold for the
    // clear. A skip pays by another table, so this sum does not fit a boss stage that was skipped
    // from.
    static int GoldOf(int stage) {
        const auto row = Workbook().StageConfigsDirector().GetNormalChapterConfig(1, stage);
        return row->DropGold + row->ClearGold;
    }

    // Members are built in the order declared, so the log is already capturing while the test
    // player starts up.
    LogCapture log;
    TestPlayer game;
    int loads = 0;
    int lobbyLoads = 0;
};

// The middle stage has two waves, so it takes a KillWave and a ClearStage to pass. The wave label
// shows only there and is hidden again in the one-wave third stage.
TEST_F(NormalFight, CountsWavesAndSettlesAClearedChapterOnce) {
    const int goldBefore = game.Amount(PossessionType::Gold);
    Start({Plain, {.Waves = 2}, Plain});
    ClearStage();
    EXPECT_EQ(TextAt(Hud("StagePanel"), "Stage"), "2");
    EXPECT_EQ(TextAt(Hud("StagePanel"), "SubStage/SubStage"), "WAVE 1/2");
    KillWave();
    EXPECT_EQ(TextAt(Hud("StagePanel"), "SubStage/SubStage"), "WAVE 2/2");
    ClearStage();
    EXPECT_FALSE(Hud("StagePanel/SubStage").IsActive());
    ClearStage();

    // One kill in stage 1, two in stage 2 and one in stage 3 make 4.
    EXPECT_EQ(TextAt(Dialog(), "Frame/Lines/Ghosts/Amount"), "x4");
    EXPECT_TRUE(Dialog().Find("Frame/Next"));
    // The confirm button is locked at first and opens within the next two seconds, so an early tap
    // cannot close the result.
    EXPECT_FALSE(Dialog().At<ButtonControl>("Frame/Buttons/Confirm").IsInteractable());
    game.Run(2);
    EXPECT_TRUE(Dialog().At<ButtonControl>("Frame/Buttons/Confirm").IsInteractable());
    EXPECT_EQ(game.Amount(PossessionType::Gold) - goldBefore, GoldOf(1) + GoldOf(2) + GoldOf(3));
    Press(Dialog(), "Frame/Buttons/Confirm");
    EXPECT_EQ(lobbyLoads, 1);
}

TEST_F(NormalFight, AQuickBossSkipsStagesGivesOnePickAndTakesItsLimitAlong) {
    // Beating the timed boss of stage 1 this fast passes three stages, so the fight goes on at 1 +
    // 3 = 4.
    Start({TimedBoss, Plain, Plain, Plain, Plain});
    ClearStage();
    EXPECT_EQ(Dialog().Name, "FightStageSkipPopupDialog");
    game.Run(7);

    const Node& cards = Dialog().At("Frame/Rare/AddBonus");
    Press(*cards.ChildAt(1), "SelectBtn");
    // The second press comes before any frame has run, and must not add a second bonus: the hero
    // ends up with exactly one.
    Press(*cards.ChildAt(2), "SelectBtn");
    game.Run(1.1f);
    EXPECT_EQ(Fight().HeroCharLogic->CharFightInfo->InstantProperties().size(), 1u);
    EXPECT_FALSE(Fight().HeroCharLogic->IsInvincible());
    EXPECT_EQ(Fight().StageStatus().StageNumber, 4);
    EXPECT_EQ(Fight().StageStatus().AcquireHammer,
              Workbook().StageConfigsDirector().GetNormalChapterRewardBySkip(1, 1, 4).Y);

    // Stage 4 has no limit. Waiting out the 30 seconds of stage 1 shows that its clock did not
    // follow the hero there.
    game.Run(TimeLimit);
    EXPECT_TRUE(Fight().IsActiveFight());
    EXPECT_FALSE(Hud("Clock").IsActive());
}

TEST_F(NormalFight, AHighRankSkipIsSavedWithWhatItPaidAndLetsTheChapterStartAtTen) {
    const int goldBefore = game.Amount(PossessionType::Gold);
    const int hammersBefore = game.Amount(PossessionType::Hammer);
    Start({TimedBoss, Plain, Plain, TimedBoss, Plain});
    ClearStage();
    game.Run(7);
    Press(*Dialog().At("Frame/Rare/AddBonus").ChildAt(1), "SelectBtn");
    game.Run(TimeLimit + 3);  // the boss of stage 4 wins
    ASSERT_TRUE(Fight().IsGameOver());

    const auto& stages = Workbook().StageConfigsDirector();
    const Int2 skip = stages.GetNormalChapterRewardBySkip(1, 1, 4);
    // Stage 1 adds only its dropped gold here, because the skip's own gold takes the place of the
    // clear gold. The lost stage 4 adds nothing.
    const int gold = stages.GetNormalChapterConfig(1, 1)->DropGold + skip.X;
    EXPECT_EQ(TextAt(Dialog(), "Frame/Lines/Gold/Amount"), Format("x{0:N0}", gold));
    // Reading the amounts after a relaunch proves that they were saved and not just held in
    // memory.
    game.KillAndRelaunch();
    EXPECT_EQ(game.Logic().FightNormalInfo()->StageNumber, 4);
    EXPECT_THAT(game.Logic().FightNormalInfo()->HighLevelStartChapter, testing::ElementsAre(1));
    EXPECT_EQ(game.Amount(PossessionType::Gold) - goldBefore, gold);
    EXPECT_EQ(game.Amount(PossessionType::Hammer) - hammersBefore, skip.Y);

    int startStage = 0;
    // The answer is checked right after the call, so the callback has to run before the call
    // returns.
    game.Logic().OnFireStartFightNormalPlay(1, [&](bool, int stage) { startStage = stage; });
    EXPECT_EQ(startStage, 10);
}

TEST_F(NormalFight, AnUntimedBossEarnsNoRank) {
    Start({{.Monster = MonsterType::Boss}, Plain, Plain});
    ClearStage();
    EXPECT_EQ(Fight().StageStatus().StageNumber, 2);
    // With no limit there is no skip: the fight moves on by one stage, and stage 1 pays in full,
    // clear gold included.
    EXPECT_EQ(Fight().StageStatus().AcquireGold, GoldOf(1));
}

TEST_F(NormalFight, RunningOutOfTimeLoses) {
    // The clock is drawn for each stage as it begins: a fight's first stage has no limit, its boss stage has one.
    Start({Plain, TimedBoss});
    EXPECT_FALSE(Hud("Clock").IsActive());
    ClearStage();
    EXPECT_TRUE(Hud("Clock").IsActive());
    EXPECT_EQ(TextAt(Hud("Clock"), "Seconds"), "29");
    game.Run(TimeLimit);
    EXPECT_TRUE(Fight().IsGameOver());
    EXPECT_TRUE(Dialog().At("Frame/Fail").IsActive());
    EXPECT_FALSE(Dialog().Find("Frame/Next"));
}

TEST_F(NormalFight, StaysPausedOnlyBehindTheDialogOrOnTheWayOut) {
    Start({Plain});
    Press(Hud(""), "Pause");
    game.Run(1);
    Press(Dialog(), "Frame/Resume");
    // A press during the fade must not pause the fight, as no dialog would be left to resume it
    // from.
    Press(Hud(""), "Pause");  // while the dialog is still fading out
    EXPECT_FALSE(Fight().IsGamePaused());

    game.Run(1);
    Press(Hud(""), "Pause");
    Press(Dialog(), "Frame/Row/Restart");
    // The hook loads nothing, so the old fight is still there to be asked, and it must stay paused
    // while it waits to be replaced.
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(Fight().IsGamePaused());
}

TEST_F(NormalFight, AMissingFirstStageLeadsBackToTheLobby) {
    // Only stage 1 is written, so the fight finds no file for stage 10.
    Start({Plain}, 10);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no stage 10")));
    MessageBox::CloseLastMessageBox();
    game.Run(1);
    EXPECT_EQ(lobbyLoads, 1);
}

TEST_F(NormalFight, AMonsterWithoutANumberDoesNotBlockItsStage) {
    Start({{.Name = "Gourd"}, Plain});
    // No monster is killed here. The stage must end by itself, because the one it should hold
    // could not be made.
    game.Run(2.1f);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Gourd")));
    EXPECT_EQ(Fight().StageStatus().StageNumber, 2);
}

}  // namespace
}  // namespace Quondel
