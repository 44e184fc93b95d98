/*
 * Loads scenes of the content by name and checks which scene is active afterwards and what it
 * shows. The starts differ in what they meet: an empty folder, a workbook with a wrong value, a
 * save whose records the workbook lacks, and a workbook with one level row taken out. Tests that
 * add content do so first and then restart the game, so that the start meets the changed workbook.
 * Checks on records compare three views of them: the logged warnings, what the game's logic
 * answers, and the text of the saved file.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "framework/io/DataFileManager.h"
#include "lobby/MainSceneLogic.h"
#include "playerdata/records/Workbook.h"
#include "playtest/Sight.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"

namespace Quondel {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Each scene can be named at the start. Those of the game need a game and a sound workbook; without them they hand
// over to the title, which begins a game or says what is wrong.

constexpr std::string_view GameScenes[] = {"MainScene",          "FightNormalScene",
                                           "FightBossModeScene", "FightChallengeModeScene",
                                           "FightDefenceScene",  "FightStoryModeScene"};

bool IsGameScene(std::string_view name) {
    return std::ranges::find(GameScenes, name) != std::end(GameScenes);
}

/// Every scene of the content. The content is indexed by a game.
std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    // The name is what follows the first slash, so "Scenes/MainScene" becomes "MainScene".
    for (const std::string& path : Resources::List<Template>("Scenes"))
        names.push_back(path.substr(path.find('/') + 1));
    // Guards the tests that loop over the names: an empty list would let them pass with nothing
    // started.
    EXPECT_THAT(names, testing::IsSupersetOf({"StartScene", "MainScene", "LoadingScene", "FightNormalScene",
                                              "LevelTool", "DevConsole", "KitGallery"}));
    return names;
}

// This game lives just long enough to index the content. The tests that call this build a game of
// their own for every name, after this one is gone.
std::vector<std::string> SceneNamesOutsideAGame() {
    const TestGame game;
    return SceneNames();
}

bool Shows(std::string_view path) {
    return !Sight::Find(path).empty();
}

std::string BrokenWorkbook() {
    std::string workbook =
        ReadFile(Require(Resources::Find("data/gameconfig", TextResource::Extensions)).OnDisk).value();
    // Changes one value and leaves the JSON well formed, so the damage lies in the content. If the
    // workbook stops spelling the price this way, find gives npos and replace throws, so a test
    // can't go on with an intact workbook.
    const std::string_view price = R"("PriceUnit": "Jewel")";
    workbook.replace(workbook.find(price), price.size(), R"("PriceUnit": "Shells")");
    return workbook;
}

TEST(SceneStart, EverySceneListedStartsFromAnEmptyFolderOrLeavesForTheTitle) {
    for (const std::string& name : SceneNamesOutsideAGame()) {
        SCOPED_TRACE(name);
        LogCapture log;
        TestGame game;
        Scenes::Load(name);
        game.Run(3);
        // LoadingScene is not in GameScenes but ends at the title as well, so it is named apart.
        if (IsGameScene(name) || name == "LoadingScene") {
            EXPECT_EQ(Scenes::ActiveName(), "StartScene");
            EXPECT_TRUE(Shows("NewGame"));
        } else {
            EXPECT_EQ(Scenes::ActiveName(), name);
        }
    }
}

TEST(SceneStart, WithABrokenWorkbookTheGamesScenesSayWhatTheTitleSays) {
    for (const bool hasSave : {false, true}) {
        for (const std::string& name : SceneNamesOutsideAGame()) {
            SCOPED_TRACE(name + (hasSave ? " with a saved game" : ""));
            LogCapture log;
            TestPlayer game(hasSave ? TestPlayer::Game::New : TestPlayer::Game::None);
            game.AddContent("data/gameconfig.json", BrokenWorkbook());
            game.Restart();
            Scenes::Load(name);
            game.Run(3);
            // Errors are expected with this workbook, so they are taken out here and their wording
            // is not checked.
            log.TakeErrors();
            // The remaining scenes have been loaded and run by now; just the checks on the title
            // are skipped for them.
            if (!IsGameScene(name) && name != "StartScene" && name != "LoadingScene") continue;
            EXPECT_EQ(Scenes::ActiveName(), "StartScene");
            // Asserted, because the next line takes the first match with at(0) and there is none
            // if the message is missing.
            ASSERT_TRUE(Shows("Message"));
            EXPECT_THAT(Sight::TextsOf(*Sight::Find("Message").at(0)), Contains(HasSubstr("data is damaged")));
        }
    }
}

class UnknownRecords : public testing::Test {
protected:
    // One number serves as the workbook id for each kind of record below. The weapon also has an
    // id of its own in the save, weaponId_.
    static constexpr int Unknown = 987654;

    /// A new player who owns and wears a weapon and a costume that the workbook lacks, owns a ghost and items that it
    /// lacks too, and has played a challenge part, an event and story and boss chapters that it lacks; saved and
    /// started again.
    UnknownRecords() {
        UserGameDbAccessor& db = game_.Db();
        db.OnExecuteAddUserEquipItem(Unknown, 1);
        // The weapon is equipped by its own id, not by its workbook id, so that id has to be
        // looked up first.
        weaponId_ = Require(db.FindEquipItemByUniqueId(Unknown)).Id;
        db.OnExecuteEquipUserEquipItem(game_.Logic().ActiveHeroNumber(), weaponId_, 0);
        db.OnUpdateGhostChar(Unknown, 2);
        db.OnUpdateCostumeInfo(Unknown, true, false);
        db.OnExecuteEquipCostume(game_.Logic().ActiveHeroNumber(), Unknown);
        db.OnUpdateCommonItem(Unknown, 3);
        db.OnUpdateActiveItem(Unknown, 4);
        db.FindChallengeModeInfo(Unknown);
        db.GetUserEventGaugeStatus(Unknown);
        db.OnUpdateStoryModeStage(Unknown, 1, 0);
        db.OnUpdateBossMode(Unknown, 1, 100, 50);
        // The save has to come before the relaunch, which starts from the file. The tests ask
        // game_ for the database again instead of keeping db.
        game_.Logic().SaveUserIngameData(false);
        game_.KillAndRelaunch();
    }

    std::string Saved() const { return PX::IO::DataFileManager::ReadFile("DbSet").value(); }

    // Declared before game_, so it is already there while game_ is built and relaunched, which is
    // when the warnings about the records are logged.
    LogCapture log_;
    TestPlayer game_;
    int weaponId_ = 0;
};

TEST_F(UnknownRecords, AreLoggedKeptInTheFileAndLeftOutOfWhatIsShown) {
    ASSERT_TRUE(game_.Logic().HasGame());
    const std::vector<std::string> warnings = log_.TakeWarnings();
    EXPECT_THAT(warnings, Contains(HasSubstr(Format("weapon {0}, {1} at level 1, is not in", weaponId_, Unknown))));
    EXPECT_THAT(warnings, Contains(HasSubstr(Format("costume {0} is not in", Unknown))));
    EXPECT_THAT(warnings, Contains(HasSubstr(Format("ghost {0} is not in", Unknown))));

    const NetClientLogic& logic = game_.Logic();
    EXPECT_EQ(logic.FindUserEquipItemByID(weaponId_), nullptr);
    EXPECT_TRUE(logic.GetUserEquipItemList().empty());
    // The unknown weapon was put on in the constructor, yet its place reads as (0, 0), the same as
    // in the hero's own list below.
    EXPECT_EQ(logic.GetUserEquipedItemList().at(0), Int2(0, 0));
    EXPECT_EQ(logic.FindUserGhostChar(Unknown), nullptr);
    EXPECT_EQ(logic.GetUserCostumeInfo(Unknown), nullptr);
    EXPECT_EQ(logic.GetUserCommonItemInfo(Unknown), nullptr);
    const auto hero = logic.FindUserActiveHeroChar();
    EXPECT_EQ(hero->EquipItems.at(0), Int2(0, 0));
    EXPECT_EQ(hero->Costume, 1) << "the hero's own";

    // Saving again is the point of this part: had the load dropped the records, this save would
    // write the file without them.
    game_.Logic().SaveUserIngameData(true);
    EXPECT_THAT(Saved(), HasSubstr(Format(R"("id":"{0}", "mId":"{1}")", weaponId_, Unknown)));
    // With a weaponId_ of 7 this looks for "0,7" in quotes: the weapon is still worn in the file,
    // though the logic answers (0, 0).
    EXPECT_THAT(Saved(), HasSubstr(Format(R"("{0},{1}")", 0, weaponId_)));
    EXPECT_THAT(Saved(), HasSubstr(Format(R"("costume":"{0}")", Unknown)));
}

TEST(UnknownWeapon, OneThatLacksEitherOfItsTwoLevelRowsIsLeftOut) {
    for (const std::string_view table : {"EquipItemLevelFightPropertyConfig", "EquipItemLevelUpPropertyConfig"}) {
        SCOPED_TRACE(table);
        LogCapture log;
        TestPlayer game;
        const std::string workbook =
            ReadFile(Require(Resources::Find("data/gameconfig", TextResource::Extensions)).OnDisk).value();
        // Copied by value, so that its ids can still be compared after the restart.
        const EquipItemInfoBaseConfig weapon = *Workbook().GameItemDirector().EquipItemInfoBaseConfigs.at(0);
        game.Db().OnExecuteAddUserEquipItem(weapon.Id, 1);
        const int id = Require(game.Db().FindEquipItemByUniqueId(weapon.Id)).Id;
        // Saved while the workbook is still whole, so the weapon is valid when it is written and
        // loses its level row afterwards.
        game.Logic().SaveUserIngameData(true);

        Json rows = Json::Parse(workbook);
        Json& levels = *rows.Find(table);
        for (std::size_t row = 0; row < levels.Children().size(); ++row) {
            const Json& level = levels.Children()[row].Value;
            if (level.Find("ArrowId")->Text() == ToString(weapon.ArrowId) && level.Find("Level")->Text() == "1") {
                // The loop must end here, since taking the child changes the list that it walks
                // and that level refers to. If no row matched, the workbook would stay whole and
                // the checks below would fail.
                levels.TakeChild(row);
                break;
            }
        }
        game.AddContent("data/gameconfig.json", rows.Print());
        game.Restart();
        AppContext::FireCheckInit();

        ASSERT_TRUE(game.Logic().HasGame());
        EXPECT_EQ(game.Logic().FindUserEquipItemByID(id), nullptr);
        EXPECT_TRUE(game.Logic().GetUserEquipItemList().empty());
        // One missing level row gives the same warning as a weapon that the workbook lacks
        // altogether.
        EXPECT_THAT(log.TakeWarnings(),
                    Contains(HasSubstr(Format("weapon {0}, {1} at level 1, is not in", id, weapon.Id))));
        game.Logic().SaveUserIngameData(true);
        EXPECT_THAT(PX::IO::DataFileManager::ReadFile("DbSet").value(),
                    HasSubstr(Format(R"("id":"{0}", "mId":"{1}")", id, weapon.Id)));
        log.TakeErrors();
    }
}

TEST_F(UnknownRecords, EverySceneStartsWithThem) {
    game_.Db().OnUpdateClearTutorial(TutorialDefFlags::FirstLobby);
    for (const std::string& name : SceneNames()) {
        SCOPED_TRACE(name);
        Scenes::Load(name);
        game_.Run(3);
        // Here a game exists, so its scenes stay active instead of handing over to the title.
        // LoadingScene still moves on.
        EXPECT_EQ(Scenes::ActiveName(), name == "LoadingScene" ? "StartScene" : name);
        if (name == "MainScene") {
            MainSceneLogic::LoadLevel(PX::SceneLogic::Current(), PageView::HeroView);
            game_.Run(2);
            EXPECT_TRUE(Shows("HeroPage"));
        }
    }
    // Looked at once, after the last scene, so an error here is not tied to a scene's name by the
    // trace.
    EXPECT_THAT(log_.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Quondel
