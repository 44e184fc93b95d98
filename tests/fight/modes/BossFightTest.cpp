/*
 * Plays boss fights through the real scene and checks what a win, a loss and a restart leave in
 * the saved boss record, the result dialog and the lobby. The fixture puts recorders in place of
 * scene and lobby loading and seeds a record with 400 of 1000 health. Start then writes the stage
 * files, prepares the start through the mode's LoadLevel and loads the scene itself. Tests shape
 * the record before Start, because the boss takes its health from it, and afterwards steer the
 * fight by setting the boss's health directly.
 */
#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "fight/modes/control/FightMainLogic.h"
#include "fight/modes/scenes/FightBossModeSceneLogic.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "framework/dialogs/DialogUISystem.h"
#include "playerdata/records/Workbook.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"

namespace Quondel {
namespace {

constexpr std::int64_t BossHp = 1000;
constexpr float TimeLimit = 10;

/// Boss chapter 1, stage 1: a timed stage of one boss out of the hero's line of fire, with a minion beside it.
class BossFight : public testing::Test {
protected:
    BossFight() {
        // Leaving is only recorded, so the fight scene stays loaded and can still be inspected
        // after a button has asked to go elsewhere.
        PX::SceneLogic::Hooks().LoadLevel = [this](Ref<PX::SceneLogic>, const std::string& scene) {
            loadedScenes.push_back(scene);
        };
        FightSceneLogic::LobbyHooks().LoadLobby = [this](Ref<PX::SceneLogic>, FightPlayMode mode, int number) {
            lobby.emplace_back(mode, number);
        };
        // The end time lies in the future so that the record counts as running; once it has
        // passed, the 400 would be ignored and the boss would start full.
        Saved() = {.Chapter = 1, .Stage = 1, .MaxHp = BossHp, .Hp = 400, .EndTime = game.Now().AddDays(3)};
    }

    // Hands out the live record without its const, so the same call seeds it before a start and
    // reads what the fight wrote into it.
    UserBossModeInfo& Saved() { return const_cast<UserBossModeInfo&>(*game.Logic().BossModeInfo()); }

    void Start(bool withMinion = false) {
        FightCommonChapterConfigDirector chapters;
        chapters.AppendChapter(FightPlayMode::FightBoss, std::make_shared<FightChapterConfig>(FightChapterConfig{
                                                             .ChapterNumber = 1, .MaxStageCount = 5}));
        // Both files must be written before LoadLevel, whose last argument makes the start use
        // them instead of the shipped stages.
        FightStageConfigIOExtention::WriteChapterConfigsFile(chapters);
        FightCommonStageConfig file{.StageNumber = 1, .FightLimiteTime = TimeLimit};
        auto wave = std::make_shared<FightSubStageConfig>();
        for (const MonsterType type : {MonsterType::Boss, MonsterType::Normal}) {
            // The boss is built on every call; the minion is skipped unless the test asks for it.
            if (type == MonsterType::Normal && !withMinion) continue;
            const auto monster = FightMonsterBuilderConfig::CreateNewBuilder("001");
            monster->Monster = type;
            monster->MaxHp = BossHp;
            monster->Position = {type == MonsterType::Boss ? 3.f : -3.f, 4, 0};
            wave->Monsters.push_back(monster);
        }
        file.SubStages.push_back(wave);
        FightStageConfigIOExtention::WriteLocalStageConfigFile(FightPlayMode::FightBoss, 1, file);

        FightBossModeSceneLogic::LoadLevel(nullptr, 1, 1, 0, true);
        // Drops what the start itself may have recorded, so a test sees only the loads that it
        // causes.
        loadedScenes.clear();
        Scenes::Load(std::string(FightBossModeSceneLogic::SceneUniqName));
        game.Run(1.7f);
    }

    static FightMainLogic& Fight() { return *Scenes::FindAll<FightMainLogic>().at(0); }
    static FightBossModeSceneLogic& Scene() { return *Scenes::FindAll<FightBossModeSceneLogic>().at(0); }
    // Gives null when no active boss is left, which is why tests assert on it before reading its
    // health.
    static Ref<FightMonsterCharObject> Boss() {
        for (const auto& monster : Scenes::FindAll<FightMonsterCharObject>()) {
            if (monster->IsActiveInHierarchy() && monster->FightInfo->Type == MonsterType::Boss) return monster;
        }
        return nullptr;
    }
    static Ref<PX::UI::DialogUI> Dialog() { return PX::UI::DialogUISystem::Instance()->CurrentDialog(); }
    static std::string TextAt(std::string_view path) { return Dialog()->GetNode().At<Text>(path).Value; }
    static void Press(const Node& node, std::string_view path) { node.At<Button>(path).Click(); }

    LogCapture log;
    TestPlayer game;
    std::vector<std::string> loadedScenes;
    std::vector<std::pair<FightPlayMode, int>> lobby;
};

TEST_F(BossFight, TheBossKeepsTheHealthThatTheLastAttemptLeftIt) {
    Start();
    ASSERT_TRUE(Boss());
    EXPECT_EQ(Boss()->CurrentHp(), 400);
    // Going from 400 to 150 is 250 damage for this attempt, although the boss lacks 850 of its
    // full health. The bar is measured against the full health: 150 / 1000 = 0.15.
    Boss()->OnExternalChangeHP(150);
    game.Run(TimeLimit + 2);

    ASSERT_TRUE(Fight().IsGameOver());
    ASSERT_EQ(Dialog()->GetNode().Name, "FightBossResultPopupDialog");
    EXPECT_EQ(TextAt("Frame/Damage/Damage/Amount"), "250");
    EXPECT_EQ(TextAt("Frame/Hp/Label"), "150 / 1,000");
    EXPECT_FLOAT_EQ(Dialog()->GetNode().At<Image>("Frame/Hp/Fill").FillAmount(), 0.15f);
    EXPECT_EQ(Saved().Hp, 150);
    Press(Dialog()->GetNode(), "Frame/Confirm");
    EXPECT_THAT(lobby, testing::ElementsAre(std::pair(FightPlayMode::FightBoss, 1)));
}

TEST_F(BossFight, ABossThatFellInALostFightIsLeftStandingAtOne) {
    Start(true);
    // The minion is still alive, so the fallen boss does not win the stage and the time limit ends
    // it as a loss. The record then keeps 1 instead of 0, and the stage does not advance.
    Boss()->OnExternalChangeHP(0);
    game.Run(TimeLimit + 2);
    ASSERT_TRUE(Fight().IsGameOver());
    EXPECT_EQ(Saved().Hp, 1);
    EXPECT_EQ(Saved().Stage, 1);
}

TEST_F(BossFight, OnlyARecordOfThisVeryBossGivesItsSavedHealth) {
    const struct {
        int Stage;
        bool Active;
        // Only the first row matches the stage played and is still running. A record of stage 2,
        // or one that has expired, leaves the boss at its full 1000.
        std::int64_t Expected;
    } cases[] = {{1, true, 400}, {2, true, BossHp}, {1, false, BossHp}};
    for (const auto& [stage, active, expected] : cases) {
        Saved().Stage = stage;
        Saved().Hp = 400;
        // The end time is not set back afterwards, so the inactive case has to stay last.
        if (!active) Saved().EndTime = DateTime::MinValue();
        Start();
        ASSERT_TRUE(Boss());
        EXPECT_EQ(Boss()->CurrentHp(), expected) << stage << active;
        EXPECT_EQ(Scene().StartHp(), expected);
    }
}

TEST_F(BossFight, AFallenBossIsSettledAfterAPauseThatTheExitCannotCut) {
    // The player may hold no record of this item yet, which counts as zero.
    const int keys = game.Logic().GetUserCommonItemInfo(10001) ? game.Logic().GetUserCommonItemInfo(10001)->Count : 0;
    Start();
    Boss()->OnExternalChangeHP(0);
    game.Step(2);
    // Stops halfway between the boss's fall and its settlement, the moment in which a pause could
    // otherwise interrupt the win.
    game.Run(FightBossModeSceneLogic::ClearDelay / 2);
    Press(Fight().GetNode().At("Main/MainView/Hud"), "Pause");
    EXPECT_FALSE(Fight().IsGamePaused() && Dialog() && Dialog()->GetNode().Name == "PausePopupDialog");
    // With the half already waited this makes one and a half delays, so the settlement is
    // certainly due.
    game.Run(FightBossModeSceneLogic::ClearDelay);

    ASSERT_EQ(Dialog()->GetNode().Name, "FightBossResultClearPopupDialog");
    const auto reward = Workbook().BossModeConfigs().GetBossModeStageConfig(1, 1)->Reward.Count;
    EXPECT_EQ(TextAt("Frame/Hp/Reward/Amount"), Format("x{0}", reward));
    // The damage is the 400 that the boss had left at the start, not its full health.
    EXPECT_EQ(TextAt("Frame/Hp/Damage/Amount"), "400");
    EXPECT_EQ(game.Logic().GetUserCommonItemInfo(10001)->Count - keys, reward);
    EXPECT_EQ(Saved().Stage, 2);
}

TEST_F(BossFight, RestartLeavesForTheLobby) {
    Start();
    Press(Fight().GetNode().At("Main/MainView/Hud"), "Pause");
    // This mode does not reload its scene on a restart: no scene is asked for, only the lobby of
    // chapter 1.
    Press(Dialog()->GetNode(), "Frame/Row/Restart");
    EXPECT_TRUE(loadedScenes.empty());
    EXPECT_THAT(lobby, testing::ElementsAre(std::pair(FightPlayMode::FightBoss, 1)));
}

}  // namespace
}  // namespace Quondel
