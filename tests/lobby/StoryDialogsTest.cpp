/*
 * Drives the lobby's story and boss entries through a running scene: a test sets the player's
 * progress, opens a dialog or page, lets time run, then taps nodes by path and reads what shows.
 * Two kinds of progress matter: the normal fight's chapter and stage decide whether story and boss
 * mode open, while the story's own record decides the marks on the episode map. Scene loads end in
 * a hook that notes their names, so the lobby stays up after a fight is entered. Progress is set
 * before the dialog or page is opened, and a later change is followed by opening it again.
 */
#include "config/ConfigContext.h"
#include "config/modes/BossModeConfigManagement.h"
#include "framework/widgets/ButtonControl.h"
#include "lobby/dialogs/story/StoryModeDialogs.h"
#include "lobby/pages/MainPageContentsModeView.h"
#include "playerdata/records/FightProgressRecords.h"
#include "playerdata/records/PlayerGameDbSet.h"
#include "playerdata/records/Workbook.h"
#include "support/TestScene.h"

namespace Quondel {
namespace {

using testing::ElementsAre;

struct StoryDialogs : TestScene {
    StoryDialogs() {
        PX::SceneLogic::Hooks().LoadLevel = [this](Ref<PX::SceneLogic>, const std::string& scene) {
            loads_.push_back(scene);
        };
    }

    // Writes straight into the record that the game logic hands out as const. No update call goes
    // with it, so open the dialog or page after this.
    void ReachNormal(int chapter, int stage) {
        auto& progress = const_cast<UserFightNormalInfo&>(*game_.Logic().FightNormalInfo());
        progress.ChapterNumber = chapter;
        progress.StageNumber = stage;
    }

    // The chapter and stage name the current stage, and the last argument the stage cleared within
    // that chapter: (1, 2, 1) stands at 1-2 with 1-1 done, while (2, 3, 3) stands at 2-3 with 2-3
    // itself done.
    void ReachStory(int chapter, int stage, int cleared) { game_.Db().OnUpdateStoryModeStage(chapter, stage, cleared); }

    /// Opens the player's episode afresh, as a new lobby visit does.
    void OpenEpisode() {
        for (const auto& dialog : Scenes::FindAll<StoryModeMainPopupDialog>()) dialog->GetNode().Destroy();
        // Time runs between destroying and opening so that a lookup such as "Stage03/GoBtn" finds
        // the new map and not one on its way out.
        game_.Run(0.1f);
        StoryModeMainPopupDialog::OpenPopup();
        game_.Run(0.6f);
    }

    /// Which of its marks each stage of the episode shows, and whether its button can be tapped.
    static std::vector<std::string> Marks() {
        std::vector<std::string> marks;
        for (int stage = 1; stage <= 3; ++stage) {
            const std::string cell = Format("Stage{0:D2}/", stage);
            std::string mark;
            // Names of all bases that show are joined without a gap, so a stage showing two at
            // once gives "NormalBaseOpenBase" and fails the comparison instead of passing
            // unnoticed.
            for (const char* base : {"NormalBase", "OpenBase", "CompleteBase"}) {
                if (Shows(cell + base)) mark += base;
            }
            const bool tappable = Sight::Find(cell + "GoBtn").at(0)->Get<ButtonControl>()->IsInteractable();
            marks.push_back(mark + (tappable ? " go" : ""));
        }
        return marks;
    }

    // Scene names in the order they were requested. The fixture does not empty the list between
    // steps, so a test with several loads has to count upwards.
    std::vector<std::string> loads_;
};

TEST_F(StoryDialogs, OpensFromStageEightOfTheFirstChapterOrAnyLaterChapter) {
    const int open = Workbook().AppConfig().StoryModeOpenStage;
    const struct {
        int Chapter, Stage;
        // The threshold comes from the config, so the cases follow it when it changes. 2-1 opens
        // despite its low stage number because the chapter counts before the stage.
        bool Opens;
    } cases[] = {{1, open - 1, false}, {1, open, true}, {2, 1, true}};
    for (const auto& [chapter, stage, opens] : cases) {
        ReachNormal(chapter, stage);
        EXPECT_EQ(StoryModeMainPopupDialog::IsAvailableStoryModeMode(), opens) << chapter << "-" << stage;
        // The popup itself must refuse by returning null; callers are not the only guard.
        EXPECT_EQ(StoryModeMainPopupDialog::OpenPopup() != nullptr, opens);
        game_.Run(0.6f);
        EXPECT_EQ(Shows("StoryModeMainPopupDialog_01"), opens);
    }
}

TEST_F(StoryDialogs, TheMapMarksStagesAheadCurrentAndClearedAndTheLastIsTheBoss) {
    ReachNormal(2, 1);
    ReachStory(1, 2, 1);
    OpenEpisode();
    EXPECT_THAT(TextsOf("Stage03/NumBase"), ElementsAre("BOSS"));
    EXPECT_THAT(TextsOf("Stage02/NumBase"), ElementsAre("1-2"));
    // A stage ahead can be tapped too, and it is the start dialog that then holds the player back.
    // The cleared stage behind the current one cannot.
    EXPECT_THAT(Marks(), ElementsAre("CompleteBase", "OpenBase go", "NormalBase go"));

    // The last stage of the last episode stays the current one once cleared.
    ReachStory(2, 3, 3);
    OpenEpisode();
    EXPECT_THAT(Marks(), ElementsAre("CompleteBase", "CompleteBase", "CompleteBase go"));
    Tap("StoryModeMainPopupDialog_02/Stage03/GoBtn");
    EXPECT_TRUE(Shows("StoryModeStartPopupDialog/Start"));
    Tap("StoryModeStartPopupDialog/Start");
    // Start is still shown for the cleared last stage, but tapping it requests no scene.
    EXPECT_TRUE(loads_.empty());
    Tap("StoryModeStartPopupDialog/Close");
    Tap("StoryModeMainPopupDialog_02/Episodes");
    // Standing in chapter 2 is enough for episode 1 to count as cleared; the record holds nothing
    // separate for it here.
    EXPECT_TRUE(Shows("Episode01/Clear") && Shows("Episode02/Clear"));
    EXPECT_FALSE(Shows("Episode02/Lock"));
}

TEST_F(StoryDialogs, TheStartDialogLocksStagesAheadAndEntersTheCurrentOne) {
    ReachNormal(2, 1);
    ReachStory(1, 2, 1);
    OpenEpisode();
    Tap("Stage03/GoBtn");
    EXPECT_TRUE(Shows("StoryModeStartPopupDialog/Locked"));
    EXPECT_FALSE(Shows("StoryModeStartPopupDialog/Start"));
    // The reward is shown even while the stage is locked.
    EXPECT_THAT(TextsOf("StoryModeStartPopupDialog/Count"),
                ElementsAre(Format("{0}", Workbook().StoryModeConfigs().GetStageConfig(1, 3)->Reward.Count)));
    Tap("StoryModeStartPopupDialog/Close");

    Tap("Stage02/GoBtn");
    EXPECT_THAT(TextsOf("StoryModeStartPopupDialog/Stage"),
                ElementsAre(TranslateFormat("storymode/fmt/stage"_key, StoryChapterName(1), 1, 2)));
    Tap("StoryModeStartPopupDialog/Start");
    EXPECT_THAT(loads_, ElementsAre("FightStoryModeScene"));

    // The hook replaced the scene change, so the start dialog is still open and must be closed
    // before the map beneath it is tapped.
    Tap("StoryModeStartPopupDialog/Close");
    Tap("StoryModeMainPopupDialog_01/Episodes");
    // An episode in progress has neither mark; the negated "or" demands that both are absent.
    EXPECT_FALSE(Shows("Episode01/Clear") || Shows("Episode01/Lock"));
    // Normal progress is already at 2-1, so this lock follows the story record and not the normal
    // fight.
    EXPECT_TRUE(Shows("Episode02/Lock"));
}

TEST_F(StoryDialogs, EachEpisodeLeadsToItsOwnStoryPassAndItsBadgeFollowsTheRewardsLeft) {
    ReachNormal(2, 1);
    const std::vector<int>& passes = Workbook().AppConfig().StoryModePassGroupList;
    // The loop below uses one index for both lists, so it must not start unless there is exactly
    // one pass group for each chapter.
    ASSERT_EQ(std::ssize(passes), std::ssize(Workbook().StoryModeConfigs().GetChapterList()));
    for (int episode = 1; episode <= std::ssize(passes); ++episode) {
        const int group = passes[episode - 1];
        const auto& first = *Workbook().FightModeConfigsManagement().GetPassConfigByIndex(group, 1);
        EXPECT_EQ(first.ConditionType, PassConditionType::StoryModeStage);
        EXPECT_EQ(first.Chapter, episode);
        // The episode's first stage cleared.
        ReachStory(episode, 2, 1);
        OpenEpisode();
        const std::string map = Format("StoryModeMainPopupDialog_{0:D2}", episode);
        EXPECT_TRUE(Shows(map + "/Pass/New")) << episode;
        Tap(map + "/Pass");
        const std::string pass = Format("PassPopupDialog{0:D2}", group);
        ASSERT_TRUE(Shows(pass)) << episode;
        EXPECT_THAT(TextsOf(pass + "/Title"), ElementsAre(Translate("pass/title/story"_key)));
        for (const char* track : {"FreePass", "CashPass"}) {
            Tap(Format("{0}/Step[1]/{1}/Get", pass, track));
            // Each claim brings up a reward view that has to be dismissed before the next tap.
            Tap("RewardView/Btn_Ok");
        }
        Tap(pass + "/Close");
        // The map was not reopened, so the badge must go out by itself once both tracks are
        // claimed.
        EXPECT_FALSE(Shows(map + "/Pass/New")) << episode;
    }
}

TEST_F(StoryDialogs, TheModesPageOffersTheStoryOnceItIsOpenAndTheChallengeAlways) {
    Place(R"(<Use template="Prefab/Lobby/ContentsPage"/>)");
    auto& page = *Scenes::FindAll<MainPageContentsModeView>().at(0);
    game_.Db().OnUpdateClearTutorial(TutorialDefFlags::ContentsView);
    ReachNormal(1, Workbook().AppConfig().StoryModeOpenStage - 1);
    page.OnFireOpenPage();
    game_.Run(0.6f);
    EXPECT_TRUE(Shows("Story/Lock"));
    EXPECT_THAT(TextsOf("Story/Progress"), ElementsAre("-"));
    // A locked entry must not open the map when tapped.
    Tap("Story");
    EXPECT_FALSE(Shows("StoryModeMainPopupDialog_01"));

    ReachNormal(1, Workbook().AppConfig().StoryModeOpenStage);
    ReachStory(1, 2, 1);
    page.OnFireOpenPage();
    game_.Run(0.6f);
    EXPECT_FALSE(Shows("Story/Lock"));
    EXPECT_TRUE(Shows("Story/Play"));
    // Both sides go through the translation tables, so the check does not depend on the language
    // loaded. The 1 and 2 are the current episode and stage.
    EXPECT_THAT(TextsOf("Story/Progress"),
                ElementsAre(TranslateFormat("contents/fmt/storyprogress"_key, Translate("common/msg/progress"_key),
                                            Translate("storymode/msg/episode"_key), 1, 2, StoryChapterName(1))));
    Tap("Story");
    EXPECT_TRUE(Shows("StoryModeMainPopupDialog_01"));

    // A player without a challenge record is shown the first chapter of all.
    EXPECT_THAT(
        TextsOf("Challenge/Progress"),
        ElementsAre(TranslateFormat("contents/fmt/challengeprogress"_key, Translate("progress/mode/challengemode"_key),
                                    Translate("common/msg/part"_key), "01", "01")));
    EXPECT_TRUE(Sight::Find("Challenge").at(0)->Get<ButtonControl>()->IsInteractable());
}

TEST_F(StoryDialogs, AStoryChapterOrStageThatTheStoryLacksIsTakenUpAsTheNearestThatItHas) {
    Place(R"(<Use template="Prefab/Lobby/ContentsPage"/>)");
    auto& page = *Scenes::FindAll<MainPageContentsModeView>().at(0);
    game_.Db().OnUpdateClearTutorial(TutorialDefFlags::ContentsView);
    ReachNormal(2, 1);
    // The values are strings, as the saved data is given them. Chapter and stage are brought into
    // range separately: "3"-"2" keeps its stage and becomes 2-2, "2"-"9" keeps its chapter and
    // becomes 2-3, and the unreadable "abc" counts as chapter 1.
    const struct {
        const char* Chapter;
        const char* Stage;
        int OpenChapter, OpenStage;
    } cases[] = {{"0", "2", 1, 2}, {"-4", "1", 1, 1}, {"abc", "1", 1, 1}, {"3", "2", 2, 2},
                 {"1", "0", 1, 1}, {"2", "-1", 2, 1}, {"2", "9", 2, 3}};
    for (std::size_t loads = 1; const auto& [chapter, stage, openChapter, openStage] : cases) {
        SCOPED_TRACE(Format("{0}-{1}", chapter, stage));
        // The player's own data is exported, altered and loaded again, so the odd value takes the
        // path of a real load.
        Json root = Json::Parse(game_.Db().ConvertUserDataToJsonOrNull().value());
        Json& story = *root.Find("storymode");
        story.Set("chapter", Json::String(chapter));
        story.Set("stage", Json::String(stage));
        // With nothing cleared, Start enters the stage even when it is the last one, as in the
        // "2"-"9" case.
        story.Set("clear", Json::String("0"));
        bool isLoaded = false;
        game_.Logic().OnExecuteExtraLoadUserData(ConvertUserDataFromJson(root.Print()),
                                                 [&](bool ok) { isLoaded = ok; });
        // An odd stage must not make the load fail, and the callback must have run by this point.
        ASSERT_TRUE(isLoaded);
        EXPECT_THAT(log_.TakeWarnings(), testing::Contains(testing::HasSubstr(
                                             Format("it goes on from story stage {0}-{1}", openChapter, openStage))));

        // Several cases lead to the same episode, so a map left from the case before would satisfy
        // the checks below.
        for (const auto& dialog : Scenes::FindAll<StoryModeMainPopupDialog>()) dialog->GetNode().Destroy();
        page.OnFireOpenPage();
        game_.Run(0.6f);
        Tap("Story");
        const std::string episode = Format("StoryModeMainPopupDialog_{0:D2}", openChapter);
        ASSERT_TRUE(Shows(episode));
        Tap(Format("{0}/Stage{1:D2}/GoBtn", episode, openStage));
        Tap("StoryModeStartPopupDialog/Start");
        // Compares with the old value and then raises it: one load after the first case, seven
        // after the last.
        EXPECT_EQ(loads_.size(), loads++);
        Tap("StoryModeStartPopupDialog/Close");
    }
}

TEST_F(StoryDialogs, TheModesPageOpensTheBossEntryByProgressAloneAndSaysWhenItsDialogWaitsForItsDate) {
    Place(R"(<Use template="Prefab/Lobby/ContentsPage"/>)");
    auto& page = *Scenes::FindAll<MainPageContentsModeView>().at(0);
    game_.Db().OnUpdateClearTutorial(TutorialDefFlags::ContentsView);
    auto& boss = const_cast<BossModeConfig&>(*Workbook().BossModeConfigs().Config);
    // Moves the start three days ahead and keeps the configured one, which is put back further
    // down.
    const DateTime start = std::exchange(boss.StartTime, game_.Now() + TimeSpan::FromDays(3));
    const auto open = [&] {
        page.OnFireOpenPage();
        game_.Run(0.6f);
    };

    ReachNormal(1, boss.EnterStage - 1);
    open();
    EXPECT_TRUE(Shows("Boss/Lock"));
    EXPECT_THAT(TextsOf("Boss/EndDate"), ElementsAre("-"));

    ReachNormal(1, boss.EnterStage);
    open();
    EXPECT_FALSE(Shows("Boss/Lock"));
    EXPECT_TRUE(Shows("Boss/Play"));
    // The entry shows as playable on progress alone, while availability also needs the start date.
    // The tap therefore ends in a message instead of the dialog.
    EXPECT_FALSE(MainPageContentsModeView::IsAvailablePlayBossMode());
    Tap("Boss");
    EXPECT_FALSE(Shows("FightBossModePopupDialog"));
    EXPECT_THAT(TextsOf("Message"), ElementsAre(Translate("error/servermaintenance"_key)));

    // Progress stays as it was, so the date alone turns the outcome.
    boss.StartTime = start;
    game_.Run(1.5f);
    open();
    EXPECT_TRUE(MainPageContentsModeView::IsAvailablePlayBossMode());
    Tap("Boss");
    EXPECT_TRUE(Shows("FightBossModePopupDialog"));
}

}  // namespace
}  // namespace Quondel
