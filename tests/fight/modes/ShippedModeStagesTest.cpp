#include <map>

#include "engine/EngineTime.h"
#include "engine/scene/Scenes.h"
#include "fight/modes/control/FightMainLogic.h"
#include "fight/modes/scenes/FightBossModeSceneLogic.h"
#include "fight/modes/scenes/FightChallengeModeSceneLogic.h"
#include "fight/modes/scenes/FightStoryModeSceneLogic.h"
#include "framework/dialogs/DialogUISystem.h"
#include "playerdata/records/Workbook.h"
#include "playtest/Autopilot.h"
#include "playtest/Spender.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"

namespace Quondel {
namespace {

/// Every shipped chapter of the challenge, boss and story modes, played in its own scene by the autopilot.
class ModeStages : public testing::Test {
protected:
    ModeStages() {
        FightSceneLogic::LobbyHooks().LoadLobby = [](Ref<PX::SceneLogic>, FightPlayMode, int) {};
    }

    void ComeFar() {
        NetClientLogic& logic = game.Logic();
        const NetClientLogic::Done ignore = [](bool) {};
        logic.DevOnFireHeroLevel(logic.ActiveHeroNumber(), 40, ignore);
        logic.DevOnFireAllAcquireItem(ignore);
        logic.DevOnFireUserPossessionCount(PossessionType::Gold, 2'000'000, ignore);
        logic.DevOnFireUserPossessionCount(PossessionType::Hammer, 50'000, ignore);
        SpendOnTheHero(logic);
    }

    /// Plays the scene that the last LoadLevel asked for until a result shows; answers whether it is a clear.
    bool Play(std::string_view scene, float seconds, bool acts = true) {
        Scenes::Load(std::string(scene));
        game.Run(0.5f);
        Autopilot autopilot(player);
        const double end = EngineTime::UnscaledNow() + seconds;
        bool ended = false;
        while (EngineTime::UnscaledNow() < end && !ended) {
            if (acts) {
                ended = autopilot.Act();
            } else {
                player.Wait(0.2f);
                ended = Fight().IsGameEnd();
            }
        }
        autopilot.LetGo();
        game.Run(1);
        return Fight().IsGameEnd() && !Fight().IsGameOver();
    }

    /// The stage that the fight ended in, and the chapter's count.
    static std::pair<int, int> Reached() { return {Fight().CurrentStageNumber(), Fight().MaxStageNum()}; }
    static FightMainLogic& Fight() { return *Scenes::FindAll<FightMainLogic>().at(0); }

    LogCapture log;
    TestPlayer game;
    Player player{*game};
};

/// A hero that has come far: levelled, with every weapon, and its gold and hammers spent.
struct ShippedModeStages : ModeStages {
    ShippedModeStages() { ComeFar(); }
};

TEST_F(ShippedModeStages, TheAutopilotClearsEveryChallengeChapter) {
    for (const auto& chapter : Workbook().StageConfigsDirector().ChallengeModeChapterConfigs) {
        FightChallengeModeSceneLogic::LoadLevel(nullptr, chapter->ChapterNumber, 1, 0, false);
        EXPECT_TRUE(Play(FightChallengeModeSceneLogic::SceneUniqName, 400)) << chapter->ChapterNumber;
        EXPECT_EQ(Reached().first, Reached().second);
        EXPECT_GT(Reached().second, 1);
    }
}

TEST_F(ShippedModeStages, TheAutopilotBeatsEveryBossStage) {
    for (const auto& stage : Workbook().BossModeConfigs().StageConfigs) {
        FightBossModeSceneLogic::LoadLevel(nullptr, stage->Chapter, stage->Stage, 0, false);
        EXPECT_TRUE(Play(FightBossModeSceneLogic::SceneUniqName, 200)) << stage->Chapter << "/" << stage->Stage;
    }
}

/// A new player's hero.
using NewModeStages = ModeStages;

TEST_F(NewModeStages, AHeroThatStandsStillLosesEachMode) {
    FightChallengeModeSceneLogic::LoadLevel(nullptr, 1, 1, 0, false);
    EXPECT_FALSE(Play(FightChallengeModeSceneLogic::SceneUniqName, 400, false));
    EXPECT_TRUE(Fight().IsGameOver());
    FightBossModeSceneLogic::LoadLevel(nullptr, 1, 1, 0, false);
    EXPECT_FALSE(Play(FightBossModeSceneLogic::SceneUniqName, 200, false));
    EXPECT_TRUE(Fight().IsGameOver());
    game.Db().OnUpdateStoryModePlayStory(10'000);
    FightStoryModeSceneLogic::LoadLevel(nullptr, 1, 3, 0, false);  // the first timed stage
    EXPECT_FALSE(Play(FightStoryModeSceneLogic::SceneUniqName, 200, false));
    EXPECT_TRUE(Fight().IsGameOver());
}

/// The story has no gate of its own past its opening, so each chapter is fought by the hero of the normal chapter with
/// the same number, as the economy's curve grows it: level 17 on reaching chapter 2, level 40 in its middle. Neither
/// has weapons.
TEST_F(NewModeStages, TheAutopilotClearsEveryStoryStageWithTheHeroOfItsChapter) {
    const std::map<int, int> heroLevels = {{1, 17}, {2, 40}};
    game.Db().OnUpdateStoryModePlayStory(10'000);  // every dialogue seen, so that none holds the fight
    NetClientLogic& logic = game.Logic();
    for (const auto& stage : Workbook().StoryModeConfigs().StoryModeStageConfigs) {
        logic.DevOnFireHeroLevel(logic.ActiveHeroNumber(), heroLevels.at(stage->Chapter), [](bool) {});
        FightStoryModeSceneLogic::LoadLevel(nullptr, stage->Chapter, stage->Stage, 0, false);
        EXPECT_TRUE(Play(FightStoryModeSceneLogic::SceneUniqName, 200)) << stage->Chapter << "-" << stage->Stage;
    }
}

}  // namespace
}  // namespace Quondel
