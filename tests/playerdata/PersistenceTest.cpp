#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/SceneLogic.h"
#include "base/BuildSettings.h"
#include "engine/scene/Scenes.h"
#include "framework/io/DataFileManager.h"
#include "framework/io/Security.h"
#include "services/backend/BackendServiceLogic.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"

namespace Quondel {
namespace {

namespace fs = std::filesystem;
using enum PossessionType;

class Persistence : public testing::Test {
protected:
    static fs::path File(std::string_view name = "DbSet") { return PX::IO::AppDataFilePath(name); }
    static std::string Encrypted(std::string_view json) {
        return PX::Security::EncryptionHelper(BuildSettings::PassPhrase).Encrypt(json);
    }
    static int SavedGold() { return Require(SaveFile().Load()).UserGameInfo.Possessions.GetPossessionOf(Gold); }

    /// Stands in for a disk with only that much room.
    static void LimitFileSize(rlim_t bytes) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    void SaveWithGold(int gold) {
        game_.SetAmount(Gold, gold);
        game_.Logic().SaveUserIngameData(false);
    }

    void RelaunchWith(std::string_view bytes) {
        ReplaceFile(File(), bytes);
        game_.KillAndRelaunch();
    }

    bool LoadFromCloud(std::string_view json) {
        bool isLoaded = false;
        game_.Logic().OnExecuteExtraLoadUserData(ConvertUserDataFromJson(json), [&](bool ok) { isLoaded = ok; });
        return isLoaded;
    }

    LogCapture log_;
    TestPlayer game_;
};

TEST_F(Persistence, MarkedChangesReachTheFileAtEveryWayOut) {
    game_.AddContent("Scenes/Elsewhere.xml", "<Node/>");
    const Action waysOut[] = {
        [&] { Scenes::Load("Elsewhere"), game_.Step(2); },
        [&] { game_->SetPaused(true), game_->SetPaused(false); },
        [&] { AppContext::ExcuteApplicationRestart(), game_.Step(5); },
        [&] { game_->Quit(); },
    };
    AppContext::Hooks().LoadStartScene = nullptr;
    int gold = 0;
    for (const Action& leave : waysOut) {
        game_.SetAmount(Gold, ++gold);
        EXPECT_EQ(SavedGold(), gold - 1);
        leave();
        EXPECT_EQ(SavedGold(), gold);
    }
}

TEST_F(Persistence, AFullDiskKeepsTheOldSaveAndTheChange) {
    SaveWithGold(100);
    {
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        LimitFileSize(500);
        SaveWithGold(200);
        LimitFileSize(RLIM_INFINITY);
        std::signal(SIGXFSZ, handler);
    }
    EXPECT_EQ(log_.TakeErrors().size(), 1u);
    EXPECT_EQ(SavedGold(), 100);

    game_.Logic().SaveUserIngameData(false);
    EXPECT_EQ(SavedGold(), 200);
}

TEST_F(Persistence, AProcessKilledWhileSavingLeavesAWholeSave) {
    SaveWithGold(100);
    for (const rlim_t bytesWritten : {0, 8, 1000}) {
        const pid_t child = fork();
        if (child == 0) {
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            LimitFileSize(bytesWritten);
            SaveWithGold(200);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        game_.KillAndRelaunch();
        EXPECT_EQ(game_.Amount(Gold), 100);
    }
    SaveWithGold(300);
    EXPECT_EQ(SavedGold(), 300);
}

TEST_F(Persistence, AnUnusableSaveIsSetAsideUntouchedBeforeANewGame) {
    const std::string good = ReadFile(File()).value();
    std::string flipped = good;
    flipped[good.size() / 2] ^= 1;
    const std::string unusable[] = {
        "",
        good.substr(0, good.size() / 2),
        flipped,
        Encrypted("{\"userG\xC3\x9F\xE1me\": {}}"),
        Encrypted("[1]"),
        Encrypted(R"({"meta": {"version": "0"}})"),
        Encrypted(R"({"ghost": [{"number": "1"}, {"number": "1"}]})"),
        Encrypted(R"({"ghost": [{"number": "1"}, null]})"),
    };
    int copies = 0;
    for (const std::string& bytes : unusable) {
        SCOPED_TRACE(++copies);
        RelaunchWith(bytes);
        log_.TakeErrors();
        ASSERT_TRUE(game_.Logic().IsNewbiUser());
        EXPECT_EQ(ReadFile(File()), bytes);

        ASSERT_TRUE(game_.StartNewPlayer());
        EXPECT_EQ(ReadFile(File(Format("DbSet.damaged-{0}", copies))), bytes);
        EXPECT_EQ(SavedGold(), 0);
    }

    NetClientLogic::SetUserDataFileSaveActiveNone(true);
    SaveFile::Remove();
    game_->Quit();
    for (const auto& entry : fs::directory_iterator(File().parent_path())) {
        EXPECT_THAT(entry.path().filename().native(), testing::Not(testing::HasSubstr("DbSet")));
    }
}

TEST_F(Persistence, AMalformedNameDoesNotSpoilTheSave) {
    game_.Db().OnUpdateGameCenterUser("id", "cut \xE1\x84");
    game_.Relaunch();
    EXPECT_TRUE(game_.Logic().HasGame());
}

TEST_F(Persistence, ANewerBuildsSaveIsNeverTouched) {
    const std::string header = Format(R"({{"meta": {{"app-version": "1.2.3 {0}"}})", BuildSettings::BuildNumber + 1);
    EXPECT_FALSE(LoadFromCloud(header + "}"));

    for (const char* rest : {"}", R"(, "activehero": "AHeroOfTheFuture"})"}) {
        const std::string bytes = Encrypted(header + rest);
        RelaunchWith(bytes);
        EXPECT_TRUE(PX::SceneLogic::IsFatalError());
        EXPECT_FALSE(game_.StartNewPlayer());
        EXPECT_FALSE(LoadFromCloud("{}"));
        game_.Relaunch();
        EXPECT_FALSE(game_.Logic().HasGame());
        EXPECT_EQ(ReadFile(File()), bytes);
    }
}

TEST_F(Persistence, ACloudLoadReplacesTheGameWholeOrNotAtAll) {
    const std::string_view cloud =
        R"({"user": {"language": "KR"}, "userGame": {"possessions": {"possessions": [0, 0, 0, 0, 777]}}})";
    game_.SetAmount(Candy, 0);
    SaveWithGold(100);
    const auto oldProgress = game_.Logic().FightNormalInfo();

    // The new game's candy refill tells this listener, late in the load.
    const Action failing = [] { throw std::runtime_error("broken listener"); };
    game_.Logic().OnUpdateUserPossessions().Add(failing);
    EXPECT_FALSE(LoadFromCloud(cloud));
    EXPECT_EQ(log_.TakeErrors().size(), 1u);
    EXPECT_EQ(game_.Amount(Gold), 100);
    EXPECT_EQ(PX::Application::Language(), InGameLanguage::English);
    EXPECT_TRUE(game_.Logic().GetPossessionChargeLogic(Candy)->IsActiveLogic());

    game_.Logic().OnUpdateUserPossessions().Remove(failing);
    EXPECT_TRUE(LoadFromCloud(cloud));
    EXPECT_EQ(SavedGold(), 777);
    EXPECT_EQ(PX::Application::Language(), InGameLanguage::Korean);
    EXPECT_EQ(oldProgress->ChapterNumber, 1);
    EXPECT_FALSE(game_.StartNewPlayer());
}

TEST_F(Persistence, ARequestedBackupGoesOutWithTheNextChangeWhileOnline) {
    BackendServiceLogic& backend = *BackendServiceLogic::Instance();
    backend.OnExecuteRegisterWithGameCenter("kqplayer", "kq.Player", [&](std::optional<BackendAccount> account) {
        game_.Db().OnUpdateBackendUser(account->UserID, account->SignUpID, account->DisplayName);
    });
    game_.Step(10);

    Platform::Current().IsNetworkReachable = false;
    game_.Db().SetRequireBackup();
    SaveWithGold(1);
    Platform::Current().IsNetworkReachable = true;
    game_.Logic().SaveUserIngameData(true);
    EXPECT_TRUE(game_.Db().IsRequireBackup());
    SaveWithGold(2);
    SaveWithGold(3);
    game_.Step(10);

    // The next run knows the account from the saved game alone.
    game_.Relaunch();
    std::string copy;
    BackendServiceLogic::Instance()->OnExecuteLoadUserData([&](const CloudSave& save) { copy = save.Text; });
    game_.Step(10);
    EXPECT_EQ(Require(ConvertUserDataFromJson(copy)).UserGameInfo.Possessions.GetPossessionOf(Gold), 2);
}

TEST_F(Persistence, AChangeOfLanguageIsSavedAndLeadsToTheTitle) {
    int titles = 0;
    AppContext::Hooks().LoadStartScene = [&] { ++titles; };
    for (int i = 0; i < 2; ++i) game_.Logic().OnExecuteChangeLanguage(InGameLanguage::Japanese);
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(SaveFile().Load()->UserInfo.Language, InGameLanguage::Japanese);
}

TEST_F(Persistence, AnUpdateMovesAFinishedStoryIntoItsNewChapter) {
    game_.Db().OnUpdateStoryModeStage(1, 3, 3);
    game_.Relaunch();
    EXPECT_EQ(game_.Logic().StoryModeInfo()->Chapter, 1);

    Platform::Current().Preferences.SetInt("version", BuildSettings::BuildNumber - 1);
    game_.Relaunch();
    EXPECT_EQ(game_.Logic().StoryModeInfo()->Chapter, 2);
    EXPECT_EQ(game_.Logic().StoryModeInfo()->Stage, 1);
}

}  // namespace
}  // namespace Quondel
