/*
 * Puts all five fight modes through the same pause, restart, leave and music checks, with the
 * differences between them held in one table of cases. Start calls the mode's own LoadLevel and
 * Enter loads the scene, which reads the start record that the last LoadLevel or restart has left.
 * Scene and lobby loads are only recorded, so the old fight stays in place and can be checked for
 * remaining paused. Charges takes a picture of the player's costs and progress, and equal pictures
 * before and after show that an exit was free.
 */
#include "app/AppContext.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "fight/modes/control/FightMainLogic.h"
#include "fight/modes/scenes/FightBossModeSceneLogic.h"
#include "fight/modes/scenes/FightChallengeModeSceneLogic.h"
#include "fight/modes/scenes/FightDefenceSceneLogic.h"
#include "fight/modes/scenes/FightNormalSceneLogic.h"
#include "fight/modes/scenes/FightStoryModeSceneLogic.h"
#include "framework/dialogs/DialogUISystem.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"

namespace Quondel {
namespace {

using LoadLevel = void (*)(Ref<PX::SceneLogic>, int chapter, int stage, int subStage, bool localFile);

/// One of the five fight scenes, started at the second stage of its first chapter.
struct SceneCase {
    std::string_view Scene;
    FightPlayMode Mode;
    // The modes' static LoadLevel functions share one signature, which lets a plain function
    // pointer in the table start any of them.
    LoadLevel Load;
    /// The stage that the pause dialog's restart begins at; 0 when it leaves for the lobby instead.
    int RestartStage;
    /// The tune that plays while it is fought.
    std::string_view Music;
};

constexpr std::string_view FightTune = "Audio/BGM/Lobby/InGame_Fight01";

// Boss mode leaves for the lobby, story mode repeats the stage being played, and the other three
// go back to stage 1.
const SceneCase Cases[] = {
    {FightNormalSceneLogic::SceneUniqName, FightPlayMode::FightNormal, &FightNormalSceneLogic::LoadLevel, 1, FightTune},
    {FightChallengeModeSceneLogic::SceneUniqName, FightPlayMode::FightChallenge,
     &FightChallengeModeSceneLogic::LoadLevel, 1, "Audio/BGM/Lobby/InGame_FightChallenge01"},
    {FightBossModeSceneLogic::SceneUniqName, FightPlayMode::FightBoss, &FightBossModeSceneLogic::LoadLevel, 0,
     FightTune},
    {FightStoryModeSceneLogic::SceneUniqName, FightPlayMode::FightStoryMode, &FightStoryModeSceneLogic::LoadLevel, 2,
     FightTune},
    {FightDefenceSceneLogic::SceneUniqName, FightPlayMode::FightDefence, &FightDefenceSceneLogic::LoadLevel, 1,
     FightTune},
};

/// What entering a fight may cost the player, and which progress a fight may move.
struct Charges {
    int Candy = 0;
    int ChallengePlays = 0;
    // Counts plays used, while the challenge and defence fields count plays left. The direction
    // does not matter, since pictures are only compared for equality.
    int BossPlays = 0;
    int DefencePlays = 0;
    int StoryStage = 0;

    // Compares all fields, so one added later takes part in the checks by itself.
    bool operator==(const Charges&) const = default;
    // Lets a failed comparison print the amounts by name.
    friend std::ostream& operator<<(std::ostream& out, const Charges& c) {
        return out << "candy " << c.Candy << ", challenge " << c.ChallengePlays << ", boss " << c.BossPlays
                   << ", defence " << c.DefencePlays << ", story stage " << c.StoryStage;
    }
};

// GoogleTest finds this through the argument's namespace; without it a failing case would be
// printed as raw bytes.
void PrintTo(const SceneCase& scene, std::ostream* out) {
    *out << scene.Scene;
}

class EveryFightScene : public testing::TestWithParam<SceneCase> {
protected:
    EveryFightScene() {
        PX::SceneLogic::Hooks().LoadLevel = [this](Ref<PX::SceneLogic>, const std::string& scene) {
            loads.push_back(scene);
        };
        FightSceneLogic::LobbyHooks().LoadLobby = [this](Ref<PX::SceneLogic>, FightPlayMode mode, int number) {
            lobby.emplace_back(mode, number);
        };
        // Every dialogue of the story seen, so that nothing stands before the fight.
        game.Db().OnUpdateStoryModePlayStory(10'000);
    }

    // The tests pass stage 2, so that a restart from the first stage can be told from one that
    // repeats the current stage.
    void Start(int stage) {
        GetParam().Load(nullptr, 1, stage, 0, false);
        Enter();
    }

    /// Opens the scene that the last start record asks for, and waits until its fight runs.
    void Enter() {
        // Emptied before entering, so a later check of this list sees only what the buttons have
        // asked for.
        loads.clear();
        Scenes::Load(std::string(GetParam().Scene));
        game.Run(1.7f);
        ASSERT_TRUE(Fight().IsActiveFight()) << GetParam().Scene;
    }

    // Records the player does not have leave their fields at 0. Challenge plays are summed over
    // all parts, and boss plays include those gained through ads.
    Charges Now() {
        NetClientLogic& logic = game.Logic();
        Charges now{.Candy = game.Amount(PossessionType::Candy)};
        for (const auto& part : logic.FightChallengeModeInfo()) now.ChallengePlays += part->RemainPlayCount;
        if (const auto boss = logic.BossModeInfo()) now.BossPlays = boss->TodayPlay + boss->TodayPlayAd;
        if (const auto defence = logic.DefenceModeInfo()) now.DefencePlays = defence->RemainPlayCount;
        if (const auto story = logic.StoryModeInfo()) now.StoryStage = story->Stage;
        return now;
    }

    static FightMainLogic& Fight() { return *Scenes::FindAll<FightMainLogic>().at(0); }
    static void Pause() { Fight().GetNode().At<Button>("Main/MainView/Hud/Pause").Click(); }
    // Gives an empty name both when there is no dialog and when the current one is hidden, so a
    // closed dialog that is still held does not count.
    static std::string DialogName() {
        const auto dialog = PX::UI::DialogUISystem::Instance()->CurrentDialog();
        return dialog && dialog->IsVisible() ? dialog->GetNode().Name : "";
    }
    static void Press(std::string_view path) {
        PX::UI::DialogUISystem::Instance()->CurrentDialog()->GetNode().At<Button>(path).Click();
    }

    LogCapture log;
    TestPlayer game;
    std::vector<std::string> loads;
    std::vector<std::pair<FightPlayMode, int>> lobby;
};

TEST_P(EveryFightScene, PausesAndResumesOnlyBehindThePauseDialog) {
    Start(2);
    Pause();
    EXPECT_EQ(DialogName(), "PausePopupDialog");
    EXPECT_TRUE(Fight().IsGamePaused());
    // Time passing behind the open dialog must not lift the pause.
    game.Run(1);
    EXPECT_TRUE(Fight().IsGamePaused());

    Press("Frame/Resume");
    Pause();  // while the dialog is still fading out: it cannot open again, so the fight must go on
    EXPECT_FALSE(Fight().IsGamePaused());
    game.Run(1);
    EXPECT_EQ(DialogName(), "");
    EXPECT_FALSE(Fight().IsGamePaused());
    EXPECT_TRUE(Fight().IsActiveFight());
}

TEST_P(EveryFightScene, RestartsFromItsOwnStageOrLeavesWithoutCharging) {
    Start(2);
    // Taken once the fight is running, so the price of the first entry is already paid and only
    // the exit is measured.
    const Charges before = Now();
    Pause();
    Press("Frame/Row/Restart");
    // The pause must outlast the button: the new scene is not really loaded here, and the old
    // fight may not run on in the meantime.
    EXPECT_TRUE(Fight().IsGamePaused());
    game.Run(0.5f);
    EXPECT_TRUE(Fight().IsGamePaused());
    EXPECT_EQ(Now(), before);

    // Boss mode has no stage to restart at, so the test ends with the lobby of its first chapter.
    if (GetParam().RestartStage == 0) {
        EXPECT_THAT(loads, testing::IsEmpty());
        EXPECT_THAT(lobby, testing::ElementsAre(std::pair(GetParam().Mode, 1)));
        return;
    }
    EXPECT_THAT(lobby, testing::IsEmpty());
    ASSERT_THAT(loads, testing::ElementsAre(GetParam().Scene));
    // Enter is used without Start, so the stage reached comes from the record that the restart
    // button has written.
    Enter();
    EXPECT_EQ(Fight().CurrentChapterNumber(), 1);
    EXPECT_EQ(Fight().CurrentStageNumber(), GetParam().RestartStage);
    // The second entry is complete by now, so this also shows that starting over costs nothing.
    EXPECT_EQ(Now(), before);
}

TEST_P(EveryFightScene, LeavesForTheLobbyOfItsModeWithoutCharging) {
    Start(2);
    const Charges before = Now();
    Pause();
    Press("Frame/Row/Leave");
    game.Run(0.5f);
    EXPECT_TRUE(Fight().IsGamePaused());
    EXPECT_THAT(loads, testing::IsEmpty());
    // The challenge lobby is entered by part; chapter 1 is the first of part 1.
    EXPECT_THAT(lobby, testing::ElementsAre(std::pair(GetParam().Mode, 1)));
    EXPECT_EQ(Now(), before);
    // The old fight may already have ended or may still be paused, but it must not be running
    // while the player leaves.
    EXPECT_FALSE(Fight().IsActiveFight() && !Fight().IsGamePaused());
}

TEST_P(EveryFightScene, PlaysTheTuneOfItsMode) {
    Start(2);
    EXPECT_EQ(AppContext::BGM()->ActiveBGMName(), GetParam().Music);
}

// The empty prefix leaves the scene name as the label of each case. GoogleTest wants these names
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryFightScene, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.Scene); });

}  // namespace
}  // namespace Quondel
