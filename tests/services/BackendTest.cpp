/*
 * Runs BackendServiceLogic against LocalBackend, which keeps accounts, saves, scores and events in
 * a database file that outlives a restart of the engine. The fixture turns each request with a
 * callback into a plain call: it sends the request, runs the engine for a second and returns the
 * single answer. Tests play several players by restarting under another name, and reach behind the
 * service, through Server or the file itself, to inject errors, ban players or damage data.
 * Messages to the player are collected in `shown`, and errors that a test provokes are taken from
 * the log.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "app/AppContext.h"
#include "base/ScopeExit.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"
#include "services/Answers.h"
#include "services/ServiceClients.h"
#include "services/backend/BackendServiceLogic.h"
#include "services/backend/Database.h"
#include "services/backend/LocalBackend.h"
#include "services/games/GameCenterLogic.h"
#include "support/FakeConfigContext.h"
#include "support/LogCapture.h"
#include "support/TestWorkbook.h"

namespace Quondel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class BackendTest : public testing::Test {
protected:
    BackendTest() { Listen(); }

    static BackendServiceLogic& Backend() { return *BackendServiceLogic::Instance(); }
    // The cast is to a reference, so it throws if another kind of backend has been installed.
    static LocalBackend& Server() { return dynamic_cast<LocalBackend&>(*ServiceClients::Current().Backend); }

    void Listen() {
        BackendServiceLogic::Messages() = {
            [this](std::string_view text) { shown.emplace_back(text); },
            [this](std::string_view text, Action onClose) {
                shown.emplace_back(text);
                // Kept rather than called, so that a test decides when the player closes the box.
                closeBox = onClose;
            },
        };
    }

    /// A new run of the game, by a player who has an account in the saved game.
    void RestartAs(const std::string& player) {
        engine.Restart();
        Listen();
        Backend().OnFireInitUserIDAndName("kq" + player, "kq." + player);
    }

    // `force` lets an empty text through, which is refused otherwise.
    bool Save(std::string text, bool force = false) {
        Backend().OnExecuteSaveUserData(text, done, force);
        return done.Await(engine);
    }

    CloudSave Load() {
        Backend().OnExecuteLoadUserData(loaded);
        return loaded.Await(engine);
    }

    // Finds the account through the games service's profile, so it works without RestartAs, which
    // the plain Load relies on.
    CloudSave LoadThroughGameCenter() {
        BackendServiceLogic::OnExecuteGetLoadUserDataWihtGameCenterID(loaded);
        return loaded.Await(engine);
    }

    bool Submit(int score) {
        Backend().OnExecuteUpdateLeaderBoard("rank", score, done);
        return done.Await(engine);
    }

    // Returns a copy, since the answer that holds the board ends with this call.
    PlayerFightDefenceLeaderBoard Board() {
        Answers<std::shared_ptr<PlayerFightDefenceLeaderBoard>> board;
        Backend().OnExecuteGetLeaderBoard("rank", board);
        return Require(board.Await(engine));
    }

    PlayerDefenceLeaderBoardEntry OwnRow() {
        Answers<std::optional<PlayerDefenceLeaderBoardEntry>> row;
        Backend().GetThisPlayerLeaderboard("rank", row);
        return row.Await(engine).value();
    }

    LogCapture log;
    TestEngine engine;
    Answers<bool> done;
    Answers<CloudSave> loaded;
    std::vector<std::string> shown;
    Action closeBox;
};

TEST_F(BackendTest, TheLocalProfileFindsItsSaveAndScoreAfterARestart) {
    // Though it finds no save, this load leaves the player with an account, without which the Save
    // below would be refused.
    EXPECT_EQ(LoadThroughGameCenter().Status, CloudSaveStatus::Missing);
    EXPECT_THAT(shown, ElementsAre(Translate("error/nonesavedata"_key)));
    // The quote and the SQL in this text would break a statement that was pasted together from
    // strings; it has to come back unchanged.
    const std::string save = R"({"gold": "12'); DROP TABLE account; --"})";
    EXPECT_TRUE(Save(save));
    EXPECT_TRUE(Submit(12034));
    const std::string secret = GameCenter::GameCenterLogic::Instance()->GameCenterUserID();

    // With the preferences gone, only the profile of the games service can lead back to the
    // account.
    Platform::Current().Preferences.Clear();
    engine->Quit();
    engine.Restart();
    EXPECT_EQ(LoadThroughGameCenter().Text, save);
    const PlayerFightDefenceLeaderBoard board = Board();
    ASSERT_THAT(board.Leaderboard, SizeIs(1));
    const PlayerDefenceLeaderBoardEntry& row = board.Leaderboard[0];
    // The score 12034 holds both numbers: 12 thousands are the stage, and the remaining 34 are the
    // kills.
    EXPECT_EQ(std::tuple(row.Position, row.StageNum(), row.KillCount(), row.IsThisPlayer), std::tuple(1, 12, 34, true));
    EXPECT_EQ(row.PlayerNickName(), "Archer");

    EXPECT_THAT(log.All(), Not(HasSubstr(secret)));
    // Neither the ID nor the word "gold" from the save may stand readable in any file of the data
    // folder.
    for (const auto& file : std::filesystem::directory_iterator(Platform::Current().DataFolder())) {
        const std::string bytes = ReadFile(file).value();
        EXPECT_TRUE(bytes.find(secret) == bytes.npos && bytes.find("gold") == bytes.npos) << file;
    }
}

TEST_F(BackendTest, OnlyTheUserMayReadTheBackendsFile) {
    // With no mask, the rights found are those that the backend asks for itself; a usual mask of
    // 022 would already take some away. The mask belongs to the whole process, so it is put back
    // however the test ends.
    const mode_t mask = umask(0);
    const ScopeExit restore([mask] { umask(mask); });
    const auto rights = [] {
        struct stat found {};
        EXPECT_EQ(stat(LocalBackend::File().c_str(), &found), 0);
        return found.st_mode & 0777;
    };
    RestartAs("Ann");
    EXPECT_TRUE(Save("Ann's"));
    EXPECT_EQ(rights(), 0600u);
    // Opens the file to others, to see that the next save narrows the rights again and not only
    // the creation of the file.
    chmod(LocalBackend::File().c_str(), 0644);
    EXPECT_TRUE(Save("Ann's again"));
    EXPECT_EQ(rights(), 0600u);
}

TEST_F(BackendTest, SavesArePrivateAndLandInTheOrderOfTheirRequests) {
    RestartAs("Ann");
    EXPECT_TRUE(Save("Ann's"));
    RestartAs("Bob");
    EXPECT_EQ(Load().Status, CloudSaveStatus::Missing);

    RestartAs("Bob");
    Backend().OnExecuteSaveUserData("Bob's", done);
    // Neither save is answered yet when the load is asked for. The forced empty text comes last
    // and clears the save, so the load finds none; in the other order it would find "Bob's".
    Backend().OnExecuteSaveUserData("", done, true);
    EXPECT_THAT(done.All, IsEmpty());
    EXPECT_EQ(Load().Status, CloudSaveStatus::Missing);
    EXPECT_THAT(done.All, ElementsAre(true, true));

    RestartAs("Ann");
    EXPECT_EQ(Load().Text, "Ann's");
}

TEST_F(BackendTest, RefusalsComeInsideTheCallAndTouchNothing) {
    Backend().OnExecuteSaveUserData("no account", done);
    RestartAs("Ann");
    Backend().OnExecuteSaveUserData("", done);
    Backend().OnFirePushIngameEventLog("no body", Json(), done);
    Platform::Current().IsNetworkReachable = false;
    // From here on text and account are in order, so only the network, and further down the
    // reserved quit, can be the reason to refuse.
    Backend().OnExecuteSaveUserData("offline", done);
    Backend().OnExecuteAuthenticate(done);
    Platform::Current().IsNetworkReachable = true;
    AppContext::SetReservedApplicationQuit(true);
    Backend().OnExecuteSaveUserData("quitting", done);

    // No frame has run, so all six answers came inside their calls.
    EXPECT_EQ(done.All, std::vector(6, false));
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(LocalBackend::File()));
}

TEST_F(BackendTest, OneRegistrationRunsAtATimeAndKeepsTheNameOnTheProfile) {
    Answers<std::optional<BackendAccount>> account;
    Backend().OnExecuteRegisterWithGameCenter("kq1", "kq.First", account);
    Backend().OnExecuteRegisterWithGameCenter("kq2", "kq.Second", account);
    // The second registration is refused inside its call while the first is under way, so the one
    // answer here is the empty one.
    EXPECT_FALSE(account.Take());
    const BackendAccount first = account.Await(engine).value();
    EXPECT_EQ(first.SignUpID, "kq1");
    EXPECT_EQ(first.DisplayName, "kq.First");

    Backend().OnExecuteUpdateUserNickName("kq.Chosen", [&](bool renamed, auto) { done.All.push_back(renamed); });
    EXPECT_TRUE(done.Await(engine));
    engine.Restart();
    Backend().OnExecuteRegisterWithGameCenter("kq1", "kq.Other", account);
    const BackendAccount again = account.Await(engine).value();
    // The same sign-up ID leads to the same account, and the name stored there wins over the
    // "kq.Other" offered now.
    EXPECT_EQ(again.UserID, first.UserID);
    EXPECT_EQ(again.DisplayName, "kq.Chosen");
}

TEST_F(BackendTest, TheBoardHoldsThirtyBestScoresOfThisSeason) {
    const GameConfigLookups workbook =
        LoadTables(R"("DefenceModeBaseConfig": {"SeasonStartTime": "2027-02-20 00:00", "SeasonDurationDate": 7})");
    FakeConfigContext game;
    // The game only points to the workbook, which is declared first and so outlives it.
    game.Workbook = &workbook;

    RestartAs("Ann");
    // Without a score the player still gets a row, at position 0 and marked as not valid.
    EXPECT_EQ(std::pair(OwnRow().Position, OwnRow().IsValid()), std::pair(0, false));
    // The best score counts, so 900 does not replace 1200.
    EXPECT_TRUE(Submit(1200) && Submit(900));
    for (int rival = 1; rival <= 30; ++rival) {
        // Rivals log in on the server directly and give no name, so the board calls them
        // "Unknown". The last of them stays logged in, which is why Ann restarts before she reads
        // the board.
        Server().LogIn(std::to_string(rival), {});
        Server().SubmitStatistic("rank", 2000 + rival, {});
    }

    RestartAs("Ann");
    const PlayerFightDefenceLeaderBoard board = Board();
    // Seasons of 7 days from 20 February run to the 27th and then to 6 March, so the clock stands
    // in the second one.
    EXPECT_EQ(board.Version, 2);
    EXPECT_EQ(board.NextResetTimeLocal(), DateTime(2027, 3, 6));
    ASSERT_THAT(board.Leaderboard, SizeIs(30));
    EXPECT_EQ(board.Leaderboard[0].ReportStatistics, 2030);
    EXPECT_FALSE(board.Leaderboard[0].IsThisPlayer);
    EXPECT_EQ(board.Leaderboard[0].PlayerNickName(), "Unknown");
    // The rivals have 2001 to 2030, so Ann's 1200 comes 31st: one place off the board, yet her own
    // row still tells it.
    EXPECT_EQ(std::pair(OwnRow().Position, OwnRow().ReportStatistics), std::pair(31, 1200));

    // The moment of the reset already belongs to the third season, which starts with no scores.
    game.Time = DateTime(2027, 3, 6);
    EXPECT_EQ(Board().Version, 3);
    EXPECT_THAT(Board().Leaderboard, IsEmpty());
}

TEST_F(BackendTest, PlayerEventsAndTheAvatarAreKept) {
    RestartAs("Ann");
    Backend().OnFirePushIngameEventLog("won", Json::Parse(R"({"stage": "3"})"), done);
    Backend().OnExecuteUpdateUserAvatarImageUrl("ann.png", done);
    engine.Run(1);
    // Two requests were answered in the same second, so both are looked at here; Await accepts
    // only one.
    EXPECT_THAT(done.All, ElementsAre(true, true));

    std::vector<std::string> kept;
    Database(LocalBackend::File())
        .ForEachRow("SELECT event.name || body || avatar FROM event JOIN account USING (player)", {},
                    [&](const auto& row) { kept.push_back(row.Text(0)); });
    // One row with name, body and avatar joined together shows that the event is tied to Ann's
    // account. The body is stored without the space it was written with.
    EXPECT_THAT(kept, ElementsAre(R"(won{"stage":"3"}ann.png)"));
}

TEST_F(BackendTest, AFailedFetchIsNotAMissingSave) {
    RestartAs("Ann");
    // An injected error hits the next request to the server, which is the login that the first
    // save needs. It is used up by that, so the next save logs in and succeeds.
    Server().InjectError({.Message = "at the login"});
    EXPECT_FALSE(Save("lost"));
    EXPECT_FALSE(Backend().IsConnected());
    EXPECT_TRUE(Save("kept"));

    Server().InjectError({.Message = "at the load"});
    // Missing would claim that the player has no save, although "kept" is there.
    EXPECT_EQ(Load().Status, CloudSaveStatus::Failed);
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("at the login"), HasSubstr("at the load")));
}

TEST_F(BackendTest, ABanEndsTheGameOnceTheRulesAreActive) {
    RestartAs("Ann");
    EXPECT_TRUE(Save("before"));
    Server().Ban(Backend().UserID());
    // The server refuses the save either way, but while the rules are inactive the ban is neither
    // told to the player nor remembered.
    EXPECT_FALSE(Save("after"));
    EXPECT_FALSE(Backend().IsUserBanned());

    RestartAs("Ann");
    Backend().IsRulesActive = [] { return true; };
    EXPECT_EQ(Load().Status, CloudSaveStatus::Failed);
    EXPECT_TRUE(Backend().IsUserBanned());
    EXPECT_THAT(shown, ElementsAre(Translate("error/banned"_key)));
    EXPECT_FALSE(engine->IsQuitRequested());
    // The game goes on until the box is closed; only then does it ask to quit.
    closeBox();
    EXPECT_TRUE(engine->IsQuitRequested());
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));
}

TEST_F(BackendTest, ALockedOrDamagedFileFailsRequestsAndIsLeftAsItIs) {
    RestartAs("Ann");
    EXPECT_TRUE(Save("first"));
    {
        Database other(LocalBackend::File());
        // A second connection holds the lock, so that requests find the file busy. The end of the
        // block closes it and gives the file free, and "first" is still there.
        other.Execute("BEGIN EXCLUSIVE");
        EXPECT_FALSE(Save("second"));
        EXPECT_EQ(Load().Status, CloudSaveStatus::Failed);
    }
    EXPECT_EQ(Load().Text, "first");

    const std::string rubbish(4096, 'x');
    // These bytes are no database. The requests must fail without the file being created anew,
    // since that would destroy what might still be rescued.
    ReplaceFile(LocalBackend::File(), rubbish);
    EXPECT_FALSE(Submit(1));
    RestartAs("Ann");
    EXPECT_EQ(Load().Status, CloudSaveStatus::Failed);
    EXPECT_EQ(ReadFile(LocalBackend::File()), rubbish);
    // One error for each failed request: the save and load under the lock, then the score and the
    // load on the damaged file.
    EXPECT_THAT(log.TakeErrors(), SizeIs(4));
}

TEST_F(BackendTest, ADamagedBackupSaysWhichItIs) {
    RestartAs("Ann");
    EXPECT_TRUE(Save("first"));
    // The first value cannot be decoded at all; the second is well-formed Base64 but no sealed
    // save. Either error must name the stored data, where a bare std::bad_optional_access would
    // only speak of an "optional".
    for (const char* sealed : {"*not Base64*", "AAAA"}) {
        Database(LocalBackend::File()).Execute("UPDATE private_data SET sealed = ?", {sealed});
        EXPECT_EQ(Load().Status, CloudSaveStatus::Failed);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("The stored"), Not(HasSubstr("optional")))));
    }
}

TEST_F(BackendTest, TheTitlesCloudLoadSaysWhatStopsItAndGivesUpAfterSixAttempts) {
    Platform::Current().IsNetworkReachable = false;
    EXPECT_EQ(LoadThroughGameCenter().Status, CloudSaveStatus::Failed);
    EXPECT_THAT(std::exchange(shown, {}), ElementsAre(Translate("error/notreachable"_key)));

    Platform::Current().IsNetworkReachable = true;
    ReplaceFile(LocalBackend::File(), std::string(4096, 'x'));
    // Seven loads are more than the attempts left. Each one answers Failed, but only five show a
    // message and log an error; the two beyond the limit stay silent.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(LoadThroughGameCenter().Status, CloudSaveStatus::Failed);
    // Signing in to the games services took one of the six.
    EXPECT_EQ(shown, std::vector(5, Translate("error/unknown"_key) + " == name"));
    EXPECT_THAT(log.TakeErrors(), SizeIs(5));
}

TEST(LeaderBoardEntryTest, CountriesAreStoredAsTheirLetters) {
    // Takes the first and last country, one in between, and 249, one past the last, which is
    // written by its enumerator's name. Reading the text back must give the same value each time.
    for (const auto& [number, text] : {std::pair(0, "AF"), {3, "DZ"}, {248, "ZW"}, {249, "NumValues"}}) {
        const PlayerDefenceLeaderBoardEntry row{.CountryCode = static_cast<CountryISOCode>(number)};
        const std::string json = PX::JsonIO::JsonWriter::WriteToString(row);
        EXPECT_THAT(json, HasSubstr(Format(R"("country":"{0}")", text)));
        EXPECT_EQ(PX::JsonIO::JsonReader::ReadFromString<PlayerDefenceLeaderBoardEntry>(json)->CountryCode,
                  row.CountryCode);
    }
}

}  // namespace
}  // namespace Quondel
