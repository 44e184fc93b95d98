/*
 * Plays a challenge chapter of generated stages through its real scene and follows it to a first
 * clear, a loss by time and a restart. Start writes one file per stage, prepares the start and
 * loads the scene. ClearStage then takes the place of the hero's shots, and the tests read the
 * result dialog, the player's record and the recorded scene and lobby loads.
 */
#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "fight/modes/control/FightMainLogic.h"
#include "fight/modes/dialogs/ChallengeModeRewardBoxUi.h"
#include "fight/modes/scenes/FightChallengeModeSceneLogic.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "framework/dialogs/DialogUISystem.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/records/Workbook.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"

namespace Quondel {
namespace {

/// Challenge chapter 1 of part 1, with as many stages of one harmless monster each, out of the hero's line of fire.
class ChallengeFight : public testing::Test {
protected:
    ChallengeFight() {
        PX::SceneLogic::Hooks().LoadLevel = [this](Ref<PX::SceneLogic>, const std::string& scene) {
            loadedScenes.push_back(scene);
        };
        FightSceneLogic::LobbyHooks().LoadLobby = [this](Ref<PX::SceneLogic>, FightPlayMode mode, int number) {
            lobby.emplace_back(mode, number);
        };
    }

    // The number of stages is also written as the chapter's length, so clearing the last generated
    // stage ends the chapter. A limit of 0 leaves the stages untimed.
    void Start(int stages, float limit = 0) {
        FightCommonChapterConfigDirector chapters;
        chapters.AppendChapter(FightPlayMode::FightChallenge, std::make_shared<FightChapterConfig>(FightChapterConfig{
                                                                  .ChapterNumber = 1, .MaxStageCount = stages}));
        FightStageConfigIOExtention::WriteChapterConfigsFile(chapters);
        for (int number = 1; number <= stages; ++number) {
            FightCommonStageConfig file{.StageNumber = number, .FightLimiteTime = limit};
            const auto monster = FightMonsterBuilderConfig::CreateNewBuilder("001");
            // Enough health that a stray hit cannot end the stage; only ClearStage does.
            monster->MaxHp = 1'000'000;
            monster->Position = {3, 4, 0};
            file.SubStages.push_back(std::make_shared<FightSubStageConfig>(FightSubStageConfig{.Monsters = {monster}}));
            FightStageConfigIOExtention::WriteLocalStageConfigFile(FightPlayMode::FightChallenge, 1, file);
        }
        FightChallengeModeSceneLogic::LoadLevel(nullptr, 1, 1, 0, true);
        // Leaves the list empty, so that a later entry must come from a button pressed in the
        // test.
        loadedScenes.clear();
        Scenes::Load(std::string(FightChallengeModeSceneLogic::SceneUniqName));
        game.Run(1.7f);
    }

    // Each stage here has a single wave, so one call finishes one stage. The two steps let the
    // deaths be noticed, and the longer run lets the next stage or the result dialog appear.
    void ClearStage() {
        for (const auto& monster : Scenes::FindAll<FightMonsterCharObject>()) {
            if (monster->IsActiveInHierarchy()) monster->OnExternalChangeHP(0);
        }
        game.Step(2);
        game.Run(2.1f);
    }

    static FightMainLogic& Fight() { return *Scenes::FindAll<FightMainLogic>().at(0); }
    static Node& Hud() { return Fight().GetNode().At("Main/MainView/Hud"); }
    // Expects a dialog to be open; tests call it only after an event that brings one up.
    static Node& Dialog() { return PX::UI::DialogUISystem::Instance()->CurrentDialog()->GetNode(); }
    // The button sits on the control's own node, which the empty path addresses.
    static void Press(ButtonControl& button) { button.GetNode().At<Button>("").Click(); }
    static ButtonControl& Confirm() { return Dialog().At<ButtonControl>("Frame/Confirm"); }

    /// The shown reward cells in order, each as its count and whether it carries the first-clear mark.
    static std::vector<std::pair<std::string, bool>> Rewards() {
        std::vector<std::pair<std::string, bool>> shown;
        for (Node& cell : Dialog().At("Frame/Rewards").Children()) {
            // Inactive cells are not shown to the player and would add rewards that are not there.
            if (!cell.IsActive()) continue;
            const auto& box = *cell.Get<ChallengeModeRewardBoxUi>();
            shown.emplace_back(box.RewardCount->Value, box.FirstClearMentText->IsActive());
        }
        return shown;
    }

    LogCapture log;
    TestPlayer game;
    std::vector<std::string> loadedScenes;
    std::vector<std::pair<FightPlayMode, int>> lobby;
};

TEST_F(ChallengeFight, AFirstClearPaysAndShowsItsRewardsFirstAndLeadsBackToThePart) {
    const auto chapter = Workbook().StageConfigsDirector().GetChallengeModeConfig(1);
    const int jewels = game.Amount(PossessionType::Jewel);
    Start(2);
    // One call for each of the two stages; the second ends the chapter and opens the result.
    ClearStage();
    ClearStage();

    ASSERT_EQ(Dialog().Name, "ChallengeModeResultPopupDialog");
    const auto shown = Rewards();
    // At least one first-clear cell has to join the repeat rewards, or the checks of the first and
    // last cell would say nothing about their order.
    ASSERT_GE(shown.size(), chapter->RepeatRewards.size() + 1);
    EXPECT_TRUE(shown.front().second);
    EXPECT_FALSE(shown.back().second);
    // The first cell is marked and the last is not, and the number of marks equals the chapter's
    // first-clear rewards. So none is missing, and no repeat reward carries a mark by mistake.
    EXPECT_EQ(std::ranges::count_if(shown, [](const auto& cell) { return cell.second; }),
              std::ssize(chapter->InGameRewards));
    EXPECT_EQ(Dialog().At<Text>("Frame/Level").Value, "Lv 01");
    EXPECT_GT(game.Amount(PossessionType::Jewel) + game.Amount(PossessionType::Gold), jewels);

    // The button is locked while the result is being presented, so an early tap cannot skip it.
    EXPECT_FALSE(Confirm().IsInteractable());
    game.Run(1);
    ASSERT_TRUE(Confirm().IsInteractable());
    Press(Confirm());
    // The lobby is entered by part, so the number is 1 although the player has now reached chapter
    // 2.
    EXPECT_THAT(lobby, testing::ElementsAre(std::pair(FightPlayMode::FightChallenge, 1)));
    EXPECT_EQ(game.Logic().GetUserChallengeModePartInfo(1)->ChapterNumber, 2);
}

TEST_F(ChallengeFight, ALossWithNothingCollectedShowsNoRewardList) {
    Start(1, 2);
    // Nobody harms the monster, so the limit of 2 runs out and the stage is lost with nothing
    // picked up.
    game.Run(4);
    ASSERT_TRUE(Fight().IsGameOver());
    ASSERT_EQ(Dialog().Name, "ChallengeModeResultPopupDialog");
    EXPECT_TRUE(Dialog().Find("Frame/Top/Ghost"));
    EXPECT_FALSE(Dialog().At("Frame/Rewards").IsActive());
    // A loss must not unlock the next chapter.
    EXPECT_EQ(game.Logic().GetUserChallengeModePartInfo(1)->ChapterNumber, 1);
}

TEST_F(ChallengeFight, RestartPlaysTheChapterAgainFromItsFirstStage) {
    Start(2);
    // Puts the fight in stage 2, so the restart is asked for in the middle of the chapter.
    ClearStage();
    Hud().At<Button>("Pause").Click();
    Dialog().At<Button>("Frame/Row/Restart").Click();
    EXPECT_THAT(loadedScenes, testing::ElementsAre("FightChallengeModeScene"));
    // The requested load is only recorded, so the old fight is still there; it must stay paused
    // and not run on behind the leaving player.
    EXPECT_TRUE(Fight().IsGamePaused());
}

}  // namespace
}  // namespace Quondel
