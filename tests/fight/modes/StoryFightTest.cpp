/*
 * These tests play the story mode's first chapter and check how its dialogues, fight, result and
 * saved progress follow one another. The fixture writes three one-wave stages, of which only the
 * third is timed; Reach sets the saved progress and Start loads a stage. A dialogue not yet seen
 * opens before the fight and holds it, and another may follow a clear, ahead of the result.
 * Progress is one running number of dialogues seen, which the tests set to choose which of them
 * still appear.
 */
#include "config/ConfigContext.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "fight/modes/control/FightMainLogic.h"
#include "fight/modes/scenes/FightStoryModeSceneLogic.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "framework/dialogs/DialogUISystem.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/records/Workbook.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"

namespace Quondel {
namespace {

using testing::ElementsAre;

// Seconds allowed for stage 3, the one stage here that can be lost by waiting.
constexpr float TimeLimit = 20;

/// The first story chapter, its stages made of one harmless monster each, out of the hero's line of fire.
class StoryFight : public testing::Test {
protected:
    StoryFight() {
        PX::SceneLogic::Hooks().LoadLevel = [this](Ref<PX::SceneLogic>, const std::string& scene) {
            loads.push_back(scene);
        };
        // Keeps the mode and number of each return to the lobby, so a test can check where the
        // player is sent as well as how often.
        FightSceneLogic::LobbyHooks().LoadLobby = [this](Ref<PX::SceneLogic>, FightPlayMode mode, int number) {
            lobbyLoads.emplace_back(mode, number);
        };
        FightCommonChapterConfigDirector chapters;
        chapters.AppendChapter(FightPlayMode::FightStoryMode, std::make_shared<FightChapterConfig>(FightChapterConfig{
                                                                  .ChapterNumber = 1, .MaxStageCount = 3}));
        FightStageConfigIOExtention::WriteChapterConfigsFile(chapters);
        // Stages 1 and 2 get a limit of 0, which means none, so time spent on their dialogues and
        // waits cannot lose them.
        for (int stage = 1; stage <= 3; ++stage) Write(stage, stage == 3 ? TimeLimit : 0);
    }

    static void Write(int number, float limit) {
        FightCommonStageConfig file{.StageNumber = number, .FightLimiteTime = limit};
        const auto monster = FightMonsterBuilderConfig::CreateNewBuilder("001");
        monster->MaxHp = 1'000'000;
        monster->Position = {3, 4, 0};
        file.SubStages.push_back(std::make_shared<FightSubStageConfig>(FightSubStageConfig{.Monsters = {monster}}));
        FightStageConfigIOExtention::WriteLocalStageConfigFile(FightPlayMode::FightStoryMode, 1, file);
    }

    /// Makes that stage the player's current one, with its earlier dialogues seen.
    void Reach(int stage) {
        // Each stage has two dialogues, one before the fight and one after the clear: numbers 2 x
        // stage - 1 and 2 x stage. Reaching stage 3 therefore means 2 x 3 - 2 = 4 seen, and number
        // 5 opens next. A test that wants fewer dialogues raises the number after this call.
        game.Db().OnUpdateStoryModeStage(1, stage, stage - 1);
        game.Db().OnUpdateStoryModePlayStory(2 * stage - 2);
    }

    // Loads the stage and runs only 0.2 seconds, enough for an opening dialogue to show but not
    // for the fight to begin. The list is cleared because LoadLevel itself goes through the hook.
    void Start(int stage) {
        FightStoryModeSceneLogic::LoadLevel(nullptr, 1, stage, 0, true);
        loads.clear();
        Scenes::Load(std::string(FightStoryModeSceneLogic::SceneUniqName));
        game.Run(0.2f);
    }

    void KillWave() {
        for (const auto& monster : Scenes::FindAll<FightMonsterCharObject>()) {
            if (monster->IsActiveInHierarchy()) monster->OnExternalChangeHP(0);
        }
        game.Step(2);
    }

    // Steps frame by frame and stops on the first frame that reports the clear, so that a test can
    // time what follows from that moment. The limit of 600 frames turns a fight that never clears
    // into a failure instead of an endless loop. A failed ASSERT leaves only this helper, not the
    // test that called it.
    void KillUntilCleared() {
        KillWave();
        for (int frame = 0; frame < 600 && Fight().CurrentState() != LogicState::ClearAllStage; ++frame) game.Step();
        ASSERT_EQ(Fight().CurrentState(), LogicState::ClearAllStage);
    }

    /// Taps through the dialogue on screen, and answers how many lines it had.
    int ReadStory() {
        int lines = 0;
        // The limit of 20 lines ends the loop if a dialogue does not close. With no dialogue open
        // the answer is 0, so calling this is harmless then.
        while (DialogName() == "StoryModeStoryViewPopupDialog" && lines < 20) {
            Press(Dialog(), "Next");
            ++lines;
            game.Run(0.4f);
        }
        return lines;
    }

    // Looked up again on each call, because a test may load the scene a second time and the
    // earlier fight is then replaced.
    static FightMainLogic& Fight() { return *Scenes::FindAll<FightMainLogic>().at(0); }
    static Node& Dialog() { return PX::UI::DialogUISystem::Instance()->CurrentDialog()->GetNode(); }
    // Answers an empty name both when there is no dialog and when the current one is no longer
    // visible, so tests can compare with "" to see that nothing is shown.
    static std::string DialogName() {
        const auto dialog = PX::UI::DialogUISystem::Instance()->CurrentDialog();
        return dialog && dialog->IsVisible() ? dialog->GetNode().Name : "";
    }
    static std::string TextAt(const Node& node, std::string_view path) { return node.At<Text>(path).Value; }
    static void Press(const Node& node, std::string_view path) { node.At<Button>(path).Click(); }
    static void Pause() { Fight().GetNode().At<Button>("Main/MainView/Hud/Pause").Click(); }

    LogCapture log;
    TestPlayer game;
    std::vector<std::string> loads;
    std::vector<std::pair<FightPlayMode, int>> lobbyLoads;
};

TEST_F(StoryFight, TellsTheStartStoryOnceWithTheFightHeldBehindIt) {
    Start(1);
    ASSERT_EQ(DialogName(), "StoryModeStoryViewPopupDialog");
    EXPECT_TRUE(Fight().IsGamePaused());
    EXPECT_EQ(TextAt(Dialog(), "Page/Bubble/Ment"), Translate("storymode/story/1/1"_key));
    // The back button is taken as handled, yet the dialogue stays open: the story cannot be left
    // that way.
    EXPECT_TRUE(PX::SceneLogic::Current()->OnBackBtn());
    EXPECT_EQ(DialogName(), "StoryModeStoryViewPopupDialog");

    EXPECT_EQ(ReadStory(), 4);
    EXPECT_FALSE(Fight().IsGamePaused());
    // The fight does not begin at once after the last line; its own start still has to run.
    game.Run(1.6f);
    EXPECT_TRUE(Fight().IsActiveFight());

    // The first visit has already recorded the dialogue as seen, so the same stage now starts
    // without it and without a pause.
    Start(1);
    EXPECT_EQ(DialogName(), "");
    EXPECT_FALSE(Fight().IsGamePaused());
}

TEST_F(StoryFight, ANarratorsLineHidesTheSpeakerOnlyUntilTheNextSpeaker) {
    Start(1);
    // The reference stays good across the presses, since they turn the lines of one and the same
    // dialog.
    const Node& speaker = Dialog().At("Page/Panel/Shadow");
    EXPECT_FALSE(speaker.IsActive());  // the narrator
    Press(Dialog(), "Next");
    EXPECT_TRUE(speaker.IsActive());
    EXPECT_TRUE(speaker.At("Speaker").IsActive());
    // The speaker's animation changes with the line: "move" on the second, "damage" on the third.
    EXPECT_EQ(speaker.At<SkeletonRenderer>("Speaker").AnimationName(), "move");
    Press(Dialog(), "Next");
    EXPECT_EQ(speaker.At<SkeletonRenderer>("Speaker").AnimationName(), "damage");
}

TEST_F(StoryFight, AClearWaitsThenTellsItsStoryAndShowsWhatItPaid) {
    const int jewels = game.Amount(PossessionType::Jewel);
    Start(1);
    ReadStory();
    game.Run(1.6f);
    KillUntilCleared();
    Pause();  // too late to leave: the win is on its way
    EXPECT_EQ(DialogName(), "");
    // The two waits bracket the delay after a clear: nothing shows after 0.5 seconds, and the
    // story is open by 0.9.
    game.Run(0.5f);
    EXPECT_EQ(DialogName(), "");
    game.Run(0.4f);

    ASSERT_EQ(DialogName(), "StoryModeStoryViewPopupDialog");
    EXPECT_EQ(TextAt(Dialog(), "Page/Bubble/Ment"), Translate("storymode/story/2/1"_key));
    ReadStory();
    ASSERT_EQ(DialogName(), "StoryMode_ResultPopup");
    const int reward = Workbook().StoryModeConfigs().GetStageConfig(1, 1)->Reward.Count;
    EXPECT_EQ(TextAt(Dialog(), "Frame/Reward/Count"), Format("x {0}", reward));
    // The reward is already in the balance while the result is still open, so closing the dialog
    // is not what pays it.
    EXPECT_EQ(game.Amount(PossessionType::Jewel) - jewels, reward);
    EXPECT_EQ(game.Logic().StoryModeInfo()->Stage, 2);

    // Fails only if the back button is reported as handled and the result has also vanished;
    // either one alone is accepted.
    EXPECT_FALSE(PX::SceneLogic::Current()->OnBackBtn() && DialogName().empty());
    Press(Dialog(), "Frame/Close");
    EXPECT_THAT(lobbyLoads, ElementsAre(std::pair(FightPlayMode::FightStoryMode, 1)));
}

TEST_F(StoryFight, TheAdPaysTheStageRewardOnceMore) {
    Reach(2);
    // Raises the count from Reach's 2 to 4, so both dialogues of stage 2 are seen and the clear
    // leads straight to the result.
    game.Db().OnUpdateStoryModePlayStory(4);
    Start(2);
    game.Run(1.6f);
    KillUntilCleared();
    game.Run(1);
    ASSERT_EQ(DialogName(), "StoryMode_ResultPopup");
    // Read after the clear has paid, so the difference below is the ad's share alone: one more
    // reward in the balance, while the dialog shows both together.
    const int jewels = game.Amount(PossessionType::Jewel);
    const int reward = Workbook().StoryModeConfigs().GetStageConfig(1, 2)->Reward.Count;
    Press(Dialog(), "Frame/Again");
    game.Run(3);
    MessageBox::CloseLastMessageBox();
    EXPECT_EQ(game.Amount(PossessionType::Jewel) - jewels, reward);
    EXPECT_EQ(TextAt(Dialog(), "Frame/Reward/Count"), Format("x {0}", 2 * reward));
    EXPECT_FALSE(Dialog().At<ButtonControl>("Frame/Again").IsInteractable());
}

TEST_F(StoryFight, ALostFightTellsNoStoryAndPaysNothing) {
    Reach(3);
    // The fifth dialogue opens stage 3 and is marked as seen, so the fight starts at once. The
    // sixth would follow a clear, and the count must still be 5 after the loss.
    game.Db().OnUpdateStoryModePlayStory(5);
    const int jewels = game.Amount(PossessionType::Jewel);
    Start(3);
    // Nobody is killed, so the 20 seconds run out; the 3 extra cover the start of the fight and
    // the opening of the result.
    game.Run(TimeLimit + 3);
    ASSERT_TRUE(Fight().IsGameOver());
    ASSERT_EQ(DialogName(), "StoryMode_ResultPopup_Fail");
    EXPECT_EQ(TextAt(Dialog(), "Frame/Reward/Count"), "x 0");
    EXPECT_FALSE(Dialog().Find("Frame/Again"));
    EXPECT_EQ(game.Amount(PossessionType::Jewel), jewels);
    EXPECT_EQ(game.Logic().StoryModeInfo()->Stage, 3);
    EXPECT_EQ(game.Logic().StoryModeInfo()->PlayStory, 5);
}

TEST_F(StoryFight, ARestartReplaysTheStageFought) {
    Reach(2);
    game.Db().OnUpdateStoryModePlayStory(3);
    Start(2);
    Pause();
    Press(Dialog(), "Frame/Row/Restart");
    EXPECT_THAT(loads, ElementsAre("FightStoryModeScene"));
    EXPECT_TRUE(Fight().IsGamePaused());
    // The hook only noted the request, so the scene is loaded by hand. No new LoadLevel is made
    // here, which means that stage 2 must come from what the restart itself set.
    Scenes::Load(std::string(FightStoryModeSceneLogic::SceneUniqName));
    game.Run(0.2f);
    EXPECT_EQ(Fight().CurrentStageNumber(), 2);
}

}  // namespace
}  // namespace Quondel
