/*
 * Runs a whole test game through saves, kills, relaunches and cloud loads, and checks what the
 * save file, its numbered damaged copies and the log hold afterwards. The usual path takes the
 * text of a good save, changes one place in it, encrypts it, plants it at the save's name and
 * starts the game from it, then compares play and warnings with what is expected. Taking warnings
 * or errors empties them from the log, so the order of those calls decides which start a message
 * is counted for. Copies pile up in one folder within a test, so the loops count the next free
 * number themselves. The last tests save in a scene, where a failure must also reach the player as
 * a message box.
 */
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/SceneLogic.h"
#include "base/BuildSettings.h"
#include "base/Text.h"
#include "config/Const_Values.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/scene/Scenes.h"
#include "framework/io/DataFileManager.h"
#include "framework/io/Security.h"
#include "playerdata/rules/RuleSteps.h"
#include "services/backend/BackendServiceLogic.h"
#include "support/LogCapture.h"
#include "support/PipeWriter.h"
#include "support/TestPlayer.h"
#include "support/TestScene.h"
#include "widgets/HeroAvatar.h"

namespace Quondel {
namespace {

namespace fs = std::filesystem;
using enum PossessionType;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Each test begins with a running game whose save is already on disk, and some read the file
// before they have saved anything. The helpers keep two views apart, the file and the game in
// memory, since many tests are about the moments when the two differ.
class Persistence : public testing::Test {
protected:
    // The name is given without its ending: the default stands for DbSet.appdata in the data
    // folder, and DbSet.damaged-1 for DbSet.damaged-1.appdata.
    static fs::path File(std::string_view name = "DbSet") { return PX::IO::AppDataFilePath(name); }
    // Uses the build's own pass phrase, so the game opens a hand-made text as it opens its own
    // save, and a test reaches the checks that lie behind decryption.
    static std::string Encrypted(std::string_view json) {
        return PX::Security::EncryptionHelper(BuildSettings::PassPhrase).Encrypt(json);
    }
    // Loads the file afresh instead of asking the running game, so it tells what was written and
    // not what is merely held in memory.
    static int SavedGold() { return Require(SaveFile().Load()).UserGameInfo.Possessions.GetPossessionOf(Gold); }

    /// Stands in for a disk with only that much room.
    static void LimitFileSize(rlim_t bytes) {
        // The present limits are read first so that the hard limit goes back unchanged. Only the
        // soft limit moves, which lets the same process raise it again later.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // A limit of 500 becomes 500, while RLIM_INFINITY becomes the hard limit, which is how a
        // caller lifts the restriction again.
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    /// The text with a part at a path of keys, such as "userGame/possessions", given as it stands.
    static std::string WithPart(std::string_view json, std::string_view path, std::string_view part) {
        // Parses its own copy of the text on each call, so cases made from the same good save do
        // not change one another. The part must be JSON itself, so a string value needs its own
        // quotes within the argument.
        Json root = Json::Parse(json);
        Json* record = &root;
        const std::vector<std::string_view> keys = Split(path, '/');
        // Stops one key short of the end, at the record that holds the last key. For
        // userGame/possessions/possessions it steps into userGame and then possessions, and for
        // hero it stays at the root. The records on the way must exist; the last key need not.
        for (std::size_t i = 0; i + 1 < keys.size(); ++i) record = &Require(record->Find(keys[i]));
        record->Set(keys.back(), Json::Parse(part));
        return root.Print();
    }

    /// The normal fights' and the story's progress, as "chapter-stage".
    std::string NormalStage() {
        // Both numbers go into one text, such as 1-1, so a case table can hold the expected
        // progress as a plain string and one comparison covers chapter and stage.
        return Format("{0}-{1}", game_.Logic().FightNormalInfo()->ChapterNumber,
                      game_.Logic().FightNormalInfo()->StageNumber);
    }
    std::string StoryStage() {
        return Format("{0}-{1}", game_.Logic().StoryModeInfo()->Chapter, game_.Logic().StoryModeInfo()->Stage);
    }

    /// What a damaged part of the file could take with it.
    std::tuple<int, int, std::size_t> Played() {
        // The three values lie in different parts of the file: userGame, fightnormal and
        // equipItem. Damage to one part must leave the other two as they were, so a null userGame
        // is expected to give 0 gold but still chapter 3 and all the weapons.
        return {game_.Amount(Gold), game_.Logic().FightNormalInfo()->ChapterNumber,
                game_.Db().Dbset().EquipItems.size()};
    }

    /// A game with 50,000 gold, in the third chapter, with every weapon.
    std::string SavedGameWithProgress() {
        // Each value is moved away from what a new game has, so a part that falls back to its
        // beginnings shows up in Played().
        game_.SetAmount(Gold, 50'000);
        game_.Db().OnDevUpdateForceFightNormal(3, 1);
        for (const auto& weapon : Workbook().GameItemDirector().EquipItemInfoBaseConfigs)
            game_.Db().OnExecuteAddUserEquipItem(weapon->Id, 1);
        game_.Logic().SaveUserIngameData(true);
        // DataFileManager::ReadFile gives the decrypted text, which can be parsed and edited. The
        // plain ReadFile used elsewhere gives the bytes as they lie on disk, which is what copies
        // are compared with.
        return PX::IO::DataFileManager::ReadFile("DbSet").value();
    }

    // Callers pass an amount that the file does not hold yet, so SavedGold() afterwards shows
    // whether this very save went through.
    void SaveWithGold(int gold) {
        game_.SetAmount(Gold, gold);
        game_.Logic().SaveUserIngameData(false);
    }

    // The bytes are planted while the old game still runs, so that game must be killed and not
    // ended in order: an orderly end writes marked changes and would replace what was planted.
    void RelaunchWith(std::string_view bytes) {
        ReplaceFile(File(), bytes);
        game_.KillAndRelaunch();
    }

    // The callback writes to a local, so the answer counts only if it is called before
    // OnExecuteExtraLoadUserData returns. A load that never calls back reads as false.
    bool LoadFromCloud(std::string_view json) {
        bool isLoaded = false;
        game_.Logic().OnExecuteExtraLoadUserData(ConvertUserDataFromJson(json), [&](bool ok) { isLoaded = ok; });
        return isLoaded;
    }

    /// The first save keeps the file as it was, as the copy of that number; after the next start the game plays as
    /// `expectPlayed` says, and its save keeps no other copy.
    void ExpectKeptAsideOnce(std::string_view bytes, int copy, const std::function<void()>& expectPlayed) {
        // The copy number must be the next free one. In the third case of a loop, copies 1 and 2
        // lie in the folder already, so copy 3 is compared with the bytes and copy 4 must not
        // exist.
        game_.Logic().SaveUserIngameData(true);
        EXPECT_EQ(ReadFile(File(Format("DbSet.damaged-{0}", copy))), bytes);
        // Empties the log of the first start and its save, so that expectPlayed sees only what the
        // second start says.
        log_.TakeWarnings();
        game_.Relaunch();
        expectPlayed();
        // By now the file was written by the game itself, with its mends in it. A further copy
        // would mean that the game found fault with its own output.
        game_.Logic().SaveUserIngameData(true);
        EXPECT_FALSE(fs::exists(File(Format("DbSet.damaged-{0}", copy + 1))));
    }

    // Declared before the game, so it is built first and destroyed last, and covers the game's
    // whole life from its first start.
    LogCapture log_;
    TestPlayer game_;
};

// Setting an amount only marks a change; the file must still hold the amount before it until the
// game leaves the scene, is paused, restarts or quits. In the first round the game holds 1 and the
// file 0, and after leaving both hold 1.
TEST_F(Persistence, MarkedChangesReachTheFileAtEveryWayOut) {
    game_.AddContent("Scenes/Elsewhere.xml", "<Node/>");
    // The quit stands last, because no further round can play once the game is gone.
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
        // Shows that the change alone has written nothing. Without this check a game that saved at
        // each change would pass as well.
        EXPECT_EQ(SavedGold(), gold - 1);
        leave();
        EXPECT_EQ(SavedGold(), gold);
    }
}

TEST_F(Persistence, AFullDiskKeepsTheOldSaveAndTheChange) {
    SaveWithGold(100);
    {
        // By default the signal for passing the file size limit ends the process. Ignored, it lets
        // the write fail with an error, which is how a full disk looks to the game. It must be
        // ignored before the limit is set.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        LimitFileSize(500);
        SaveWithGold(200);
        // The limit goes before the old handler comes back, so no write can meet the limit with
        // the deadly default in force.
        LimitFileSize(RLIM_INFINITY);
        std::signal(SIGXFSZ, handler);
    }
    EXPECT_EQ(log_.TakeErrors().size(), 1u);
    EXPECT_EQ(SavedGold(), 100);

    // The amount is not set again here: the failed save must have left the change marked, or this
    // call would have nothing to write and the file would stay at 100.
    game_.Logic().SaveUserIngameData(false);
    EXPECT_EQ(SavedGold(), 200);
}

/// The names in the data folder that begin with the saved game's, each with a mark for a folder.
std::vector<std::string> FilesOfTheSave() {
    // Listing the folder by prefix catches leftovers that no test thinks to name. The slash tells
    // a folder from a file of the same name, as in DbSet.appdata.tmp/.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(PX::IO::AppDataFilePath("DbSet").parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("DbSet")) names.push_back(name + (entry.is_directory() ? "/" : ""));
    }
    // A directory is listed in no set order, while ElementsAre compares position by position.
    std::ranges::sort(names);
    return names;
}

TEST_F(Persistence, AProcessKilledWhileSavingLeavesAWholeSave) {
    SaveWithGold(100);
    // What is not the game's own, at the name that its temporary file once had, holds no save up and stays.
    fs::create_directories(File().native() + ".tmp/kept");
    // The limits stop the child before its first byte, after 8 bytes and further on, so the save
    // dies at different points of one write.
    for (const rlim_t bytesWritten : {0, 8, 1000}) {
        const pid_t child = fork();
        if (child == 0) {
            // The handler turns the signal into SIGKILL, which cannot be caught, so the child dies
            // in the middle of its write with no cleanup run. Handler and limit are set in the
            // child alone, and the parent goes on unhindered.
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            LimitFileSize(bytesWritten);
            SaveWithGold(200);
            // Reached only if the save went through whole. The child then ends normally,
            // WIFSIGNALED is false and the assertion below fails. _exit also keeps the child from
            // running the exit handlers it shares with the parent.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        // The parent's game never saved the 200, so its relaunch reads what the killed child left:
        // the old save, whole.
        game_.KillAndRelaunch();
        EXPECT_EQ(game_.Amount(Gold), 100);
    }
    // Each start cleared what the kill before it left.
    EXPECT_THAT(FilesOfTheSave(), ElementsAre("DbSet.appdata", "DbSet.appdata.tmp/"));
    EXPECT_FALSE(fs::exists(File().parent_path() / WritingFolderName));
    // An ordinary save must still work beside the foreign folder and leave it alone, with its
    // content.
    SaveWithGold(300);
    EXPECT_EQ(SavedGold(), 300);
    EXPECT_THAT(FilesOfTheSave(), ElementsAre("DbSet.appdata", "DbSet.appdata.tmp/"));
    EXPECT_TRUE(fs::is_directory(File().native() + ".tmp/kept"));
}

// Two files, five steps and two kinds of fault make twenty rounds. In each, the name of the save
// must hold a whole save at every moment, and the copy must end up in the folder exactly once.
TEST_F(Persistence, AWriteThatFailsOrIsStoppedAtAnyStepLeavesAWholeSaveAtItsNameAndItsCopyIsKeptOnce) {
    SaveWithGold(100);
    // A save that the game mends as it starts, and so keeps aside at its first save.
    const std::string mended =
        Encrypted(WithPart(PX::IO::DataFileManager::ReadFile("DbSet").value(), "user/language", R"("CN_T")"));
    const fs::path copy = File("DbSet.damaged-1");
    // The copy is written first, then the save; each through the same steps.
    const std::string writes[] = {copy.filename(), File().filename()};
    const WriteStep steps[] = {WriteStep::Folder, WriteStep::Temporary, WriteStep::Write, WriteStep::Sync,
                               WriteStep::Rename};
    for (const std::string& written : writes) {
        // The copy comes before the save so that the original bytes have a second place before
        // their own name is overwritten.
        for (const WriteStep step : steps) {
            for (const bool isStopped : {false, true}) {
                SCOPED_TRACE(testing::Message() << (isStopped ? "stopped" : "failed") << " at step "
                                                << static_cast<int>(step) << " of " << written);
                // Each round needs copy 1 to be absent. Bytes that a copy holds already are not
                // kept again, so an old copy would leave the fault on the copy's write nothing to
                // hit.
                fs::remove(copy);
                RelaunchWith(mended);
                if (isStopped) {
                    const pid_t child = fork();
                    if (child == 0) {
                        // The object needs a name so that it lives through the save below; the
                        // fault is in force while it exists. This kind ends the process at the
                        // step, hence the child.
                        const FileWriteFault stop = FileWriteFault::Stop(step, written);
                        game_.Logic().SaveUserIngameData(true);
                        _exit(0);
                    }
                    int status = 0;
                    waitpid(child, &status, 0);
                    ASSERT_TRUE(WIFSIGNALED(status)) << "the save went through";
                } else {
                    // The save meets the error in the same process here and must come back from
                    // it, with one error logged in the system's words for a full disk.
                    const FileWriteFault fault(ENOSPC, step, written);
                    game_.Logic().SaveUserIngameData(true);
                    EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr(std::generic_category().message(ENOSPC))));
                }
                EXPECT_EQ(ReadFile(File()), mended) << "no whole save at its name";
                // With the fault on the copy, no copy may stand at its name, not even a part of
                // one. With the fault on the save, the copy was finished before and must be whole.
                EXPECT_EQ(ReadFile(copy), written == File().filename() ? std::optional(mended) : std::nullopt);

                // Once a write goes through, the copy stands beside the save, and stands there once.
                if (isStopped) game_.KillAndRelaunch();
                // After a failure the same game simply saves again, while after a stop a new start
                // does it. Both roads must lead to the same files.
                game_.Logic().SaveUserIngameData(true);
                EXPECT_EQ(ReadFile(copy), mended);
                EXPECT_EQ(SavedGold(), 100);
                // The save that went through carries the mend: the language of the planted text is
                // gone, and only the copy still holds it.
                EXPECT_EQ(Require(SaveFile().Load()).UserInfo.Language, InGameLanguage::None);
                EXPECT_FALSE(fs::exists(File("DbSet.damaged-2")));
                // A start from the mended file has nothing more to mend, so its save must not make
                // copy 2.
                game_.KillAndRelaunch();
                game_.Logic().SaveUserIngameData(true);
                EXPECT_FALSE(fs::exists(File("DbSet.damaged-2")));
                EXPECT_THAT(FilesOfTheSave(), ElementsAre("DbSet.appdata", "DbSet.damaged-1.appdata"));
            }
        }
    }
}

// The fault hits only the save's own name, so each round writes its copy and then leaves the
// damaged save in place for the next start to meet again. The four rounds must end with two
// copies: unspoken as 1 and heroless as 2. The last round shows that the bytes are looked for
// among all copies, since the newest one then holds heroless.
TEST_F(Persistence, AStartThatWouldKeepTheBytesOfACopyKeptAlreadyKeepsNoOther) {
    SaveWithGold(100);
    const std::string good = PX::IO::DataFileManager::ReadFile("DbSet").value();
    const std::string unspoken = Encrypted(WithPart(good, "user/language", R"("CN_T")"));
    const std::string heroless = Encrypted(WithPart(good, "hero", "[]"));
    // The second start keeps the first copy; a save that a failed write left as it was is kept at the copy of it.
    for (const std::string& bytes : {unspoken, unspoken, heroless, unspoken}) {
        RelaunchWith(bytes);
        {
            // Lives to the end of the block, so the save after the relaunch goes through.
            const FileWriteFault full(ENOSPC, WriteStep::Write, File().filename());
            game_.Logic().SaveUserIngameData(true);
            log_.TakeErrors();
        }
        game_.KillAndRelaunch();
        game_.Logic().SaveUserIngameData(true);
    }
    EXPECT_EQ(ReadFile(File("DbSet.damaged-1")), unspoken);
    EXPECT_EQ(ReadFile(File("DbSet.damaged-2")), heroless);
    EXPECT_FALSE(fs::exists(File("DbSet.damaged-3")));
}

TEST_F(Persistence, AnUnusableSaveIsSetAsideUntouchedBeforeANewGame) {
    const std::string good = ReadFile(File()).value();
    std::string flipped = good;
    // One changed bit in the middle of the encrypted bytes must be enough for the file to be
    // refused.
    flipped[good.size() / 2] ^= 1;
    // The first eight are no saved game, which the log says of the file; the others break the rules of one.
    constexpr int Unreadable = 8;
    // Builds a list with a million elements. Each element brings its comma, and the last comma is
    // turned into the closing bracket; the brace that closes the record is added where the text is
    // used.
    std::string millionCoupons = R"({"usecoupon": [)";
    for (int i = 0; i < 1'000'000; ++i) millionCoupons += "1,";
    millionCoupons.back() = ']';
    // Three of the texts hold a key that is no well-formed UTF-8: a lead byte without the bytes
    // that should follow it, half of a surrogate pair, and a code point beyond the last one.
    const std::string unusable[] = {
        "",
        good.substr(0, good.size() / 2),
        flipped,
        Encrypted("{\"userG\xC3\x9F\xE1me\": {}}"),
        Encrypted("{\"userGame\": {\"\xED\xA0\x80\": {}}}"),
        Encrypted("{\"userGame\": {\"\xF4\x90\x80\x80\": {}}}"),
        Encrypted("[1]"),
        Encrypted(millionCoupons + "}"),
        Encrypted(R"({"meta": {"version": "0"}})"),
    };
    int copies = 0;
    for (const std::string& bytes : unusable) {
        // The round's number is also the number of the copy it must make, and after the loop it is
        // the count of all copies.
        SCOPED_TRACE(++copies);
        RelaunchWith(bytes);
        const std::vector<std::string> errors = log_.TakeErrors();
        if (copies <= Unreadable) {
            EXPECT_THAT(errors, ElementsAre(HasSubstr(File().native())));
        }
        // The start treats the player as new but has not touched the file. The bytes move aside
        // only when a new game is really begun, a few lines on.
        ASSERT_TRUE(game_.Logic().IsNewbiUser());
        EXPECT_EQ(ReadFile(File()), bytes);

        ASSERT_TRUE(game_.StartNewPlayer());
        EXPECT_EQ(ReadFile(File(Format("DbSet.damaged-{0}", copies))), bytes);
        EXPECT_EQ(SavedGold(), 0);
    }

    // Comes before the quit, which otherwise writes marked changes and could put the removed file
    // back.
    NetClientLogic::SetUserDataFileSaveActiveNone(true);
    SaveFile::Remove();
    game_->Quit();
    // The game is gone, and what was set aside stays.
    EXPECT_FALSE(fs::exists(File()));
    for (int copy = 1; copy <= copies; ++copy) EXPECT_TRUE(fs::exists(File(Format("DbSet.damaged-{0}", copy))));
}

TEST_F(Persistence, ASaveThatIsNoPlainFileHoldsNothingUpAndIsSetAside) {
    // A pipe that nothing writes to, and a device that never ends.
    const std::pair<fs::file_type, std::function<void()>> saves[] = {
        {fs::file_type::fifo, [] { ASSERT_EQ(mkfifo(File().c_str(), 0600), 0); }},
        {fs::file_type::symlink, [] { fs::create_symlink("/dev/zero", File()); }},
    };
    int copies = 0;
    for (const auto& [type, plant] : saves) {
        SCOPED_TRACE(++copies);
        // The name must be free first, since neither a pipe nor a link can be made over an
        // existing file.
        fs::remove(File());
        plant();
        PipeWriter writer(File());
        game_.KillAndRelaunch();
        // The writer stands ready at the pipe. If it found a reader, the start had opened the pipe
        // and would have waited there.
        EXPECT_FALSE(writer.Finish()) << "the start waited for a writer";
        EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr(File().native())));
        ASSERT_TRUE(game_.Logic().IsNewbiUser());

        ASSERT_TRUE(game_.StartNewPlayer());
        // symlink_status looks at the link itself, where status would follow it to the device. The
        // very object that stood at the name must have been moved, and not what can be read
        // through it.
        EXPECT_EQ(fs::symlink_status(File(Format("DbSet.damaged-{0}", copies))).type(), type);
        EXPECT_EQ(fs::symlink_status(File()).type(), fs::file_type::regular);
        EXPECT_EQ(SavedGold(), 0);
    }
}

// Four values are spoiled in one file, so one start must name all four. The oversized jewels are
// cut to the greatest amount, gold with a fraction reads as 0, the lock that says yes reads as not
// unlocked, and the tickets between them keep their 7.
TEST_F(Persistence, AValueThatDoesNotReadIsNamedAndTheFileAsItWasIsKeptAside) {
    game_.SetAmount(Jewel, 111);
    game_.SetAmount(Gold, 222);
    game_.SetAmount(Ticket, 7);
    game_.Logic().SaveUserIngameData(false);
    std::string json = PX::IO::DataFileManager::ReadFile("DbSet").value();
    for (const auto& [from, to] : {std::pair{R"("111")", R"("99999999999")"},
                                   {R"("222")", R"("42924.5")"},
                                   {R"("lv":"1", "adv")", R"("lv":"12abc", "adv")"},
                                   {R"("lock":"True")", R"("lock":"yes")"}}) {
        // A text that is not found would leave the save unspoiled, and the later checks would then
        // speak of a sound file.
        ASSERT_NE(json.find(from), std::string::npos) << from;
        json = ReplaceAll(json, from, to);
    }
    const std::string bytes = Encrypted(json);
    RelaunchWith(bytes);

    ASSERT_TRUE(game_.Logic().HasGame());
    EXPECT_EQ(game_.Amount(Jewel), PlayerPossessions::MaxAmount);
    EXPECT_EQ(game_.Amount(Gold), 0);
    EXPECT_EQ(game_.Amount(Ticket), 7);
    EXPECT_FALSE(game_.Logic().GetUserCostumeInfo(1)->IsUnlocked);
    const std::vector<std::string> warnings = log_.TakeWarnings();
    for (const char* named :
         {"'99999999999' at userGame/possessions/possessions[1]", "'42924.5' at userGame/possessions/possessions[4]",
          "'12abc' at hero[0]/lv", "'yes' at costume[0]/lock"}) {
        EXPECT_THAT(warnings, Contains(HasSubstr(named)));
    }

    // The first save sets the original aside although the player has changed something in the
    // meantime: the copy holds the planted bytes and the save holds the new 5.
    game_.SetAmount(Gold, 5);
    game_.Logic().SaveUserIngameData(false);
    EXPECT_EQ(ReadFile(File("DbSet.damaged-1")), bytes);
    EXPECT_EQ(SavedGold(), 5);
    game_.Relaunch();
    EXPECT_EQ(game_.Amount(Gold), 5);
    game_.Logic().SaveUserIngameData(true);
    EXPECT_FALSE(fs::exists(File("DbSet.damaged-2")));
}

TEST_F(Persistence, WhatTheFirstSaveWouldDropIsNamedAndTheFileAsItWasIsKeptAside) {
    // The shop's log as full as the game keeps it: its newest 40 rows.
    for (int row = 1; row <= 40; ++row)
        game_.Db().OnInsertLogBuyNoneCashShopProduct(Format("p{0}", row), {InGameRewardType::Gold, 0, 5});
    const std::string good = SavedGameWithProgress();
    const std::tuple<int, int, std::size_t> played = Played();
    // Values in the save are stored as strings, so the text is put in as a string too, whatever
    // kind of value it stands for. The record must exist in the good save.
    const auto set = [&](std::string_view record, std::string_view key, std::string_view text) {
        Json root = Json::Parse(good);
        root.Find(record)->Set(key, Json::String(std::string(text)));
        return root.Print();
    };
    // One row older than the rest, which the game does not keep.
    const std::string longerLog = [&] {
        Json root = Json::Parse(good);
        const std::vector<JsonChild>& rows = Require(root.Find("logbuyshopnonecash")).Children();
        // The case works only if the list is full. With fewer than 40 rows the added one would
        // fit, and nothing would be dropped.
        EXPECT_EQ(rows.size(), 40u);
        Json log = Json::Array();
        // A copy of the first row is renamed p0 and put before the others. The list then has 41
        // rows, and the game, which keeps the newest 40, must name row 0 as the one it drops.
        Json oldest = rows.front().Value;
        oldest.Set("productId", Json::String("p0"));
        log.Append(std::move(oldest));
        for (const JsonChild& row : rows) log.Append(row.Value);
        // Put in only at the end, because rows refers to the list inside root that this call
        // replaces.
        root.Set("logbuyshopnonecash", std::move(log));
        return root.Print();
    }();
    // Each is named once, in the words that say what the game does with it.
    const struct {
        // For the doubled key, the good text loses its opening brace and follows a new one with an
        // activehero of its own, so the record holds that key twice.
        std::string Json;
        // Must turn up in exactly one warning, so that the same place is not reported both when it
        // is read and when it is compared.
        const char* Place;
        const char* Logged;
    } cases[] = {
        {set("userGame", "pocket", "5"), "userGame/pocket", "userGame/pocket, which this build does not know"},
        {R"({"activehero":"Vidadez", )" + good.substr(1), "'activehero'", "gives the key 'activehero' more than once"},
        {set("fightnormal", "acckill", ""), "fightnormal/acckill", "'' at fightnormal/acckill"},
        {set("user", "logindate", "yesterday"), "user/logindate", "'yesterday' at user/logindate"},
        {set("user", "logindate", ""), "user/logindate", "'' at user/logindate"},
        {set("idlereward", "ads", ""), "idlereward/ads", "'' at idlereward/ads"},
        {longerLog, "logbuyshopnonecash", "at logbuyshopnonecash[0], which the game would not write back"},
    };
    for (int copy = 1; const auto& [json, place, logged] : cases) {
        SCOPED_TRACE(logged);
        const std::string bytes = Encrypted(json);
        RelaunchWith(bytes);
        ASSERT_TRUE(game_.Logic().HasGame());
        const std::vector<std::string> warnings = log_.TakeWarnings();
        EXPECT_THAT(warnings, Contains(HasSubstr(place)).Times(1));
        EXPECT_THAT(warnings, Contains(HasSubstr(logged)));
        log_.TakeErrors();
        // None of these cases may change what is played, even where the file holds something that
        // the next save drops.
        EXPECT_EQ(Played(), played);
        ExpectKeptAsideOnce(bytes, copy++, [&] { EXPECT_EQ(Played(), played); });
    }
}

TEST_F(Persistence, APartOfAnotherKindIsNamedAndPlayedAsMissingAndTheFileAsItWasIsKeptAside) {
    // Counted before all weapons are given. A weapon list that cannot be read falls back to what a
    // new game has, which is this number and not zero.
    const std::size_t firstWeapons = game_.Db().Dbset().EquipItems.size();
    const std::string good = SavedGameWithProgress();
    const std::size_t weapons = game_.Db().Dbset().EquipItems.size();
    // Without a difference between the two counts, the case that loses the weapon list could not
    // be told from the others.
    ASSERT_GT(weapons, firstWeapons);
    struct Case {
        std::string_view Path;
        std::string_view Part;
        const char* Logged;
        // What is left after the fallback. For userGame/possessions it is 0 gold with chapter 3
        // and all weapons; for fightnormal it is chapter 1 with gold and weapons whole.
        std::tuple<int, int, std::size_t> Played;
    };
    const Case cases[] = {
        {"userGame", "null", "holds null at userGame, where a record belongs", {0, 3, weapons}},
        {"userGame/possessions",
         R"(["0", "0", "0", "0", "50000"])",
         R"(holds [ "0", "0", "0", "0", "50000" ] at userGame/possessions, where a record belongs)",
         {0, 3, weapons}},
        {"fightnormal", R"("3")", R"(holds "3" at fightnormal, where a record belongs)", {50'000, 1, weapons}},
        {"fightnormal/chapter",
         R"(["3"])",
         R"(holds [ "3" ] at fightnormal/chapter, where a value belongs)",
         {50'000, 1, weapons}},
        {"equipItem", "{}", "holds {} at equipItem, where a list belongs", {50'000, 3, firstWeapons}},
    };
    for (int copy = 1; const Case& part : cases) {
        SCOPED_TRACE(part.Path);
        const std::string bytes = Encrypted(WithPart(good, part.Path, part.Part));
        RelaunchWith(bytes);
        ASSERT_TRUE(game_.Logic().HasGame());
        EXPECT_THAT(log_.TakeWarnings(), Contains(HasSubstr(part.Logged)));
        EXPECT_EQ(Played(), part.Played);

        game_.Logic().SaveUserIngameData(true);
        EXPECT_EQ(ReadFile(File(Format("DbSet.damaged-{0}", copy++))), bytes);
        // Leaves the log empty, so the check after the relaunch speaks of the second start alone.
        log_.TakeWarnings();
        game_.Relaunch();
        EXPECT_EQ(Played(), part.Played);
        EXPECT_THAT(log_.TakeWarnings(), testing::IsEmpty());
    }
}

TEST_F(Persistence, WhatTheGameWouldNotWriteBackAsItReadIsNamedAndTheFileAsItWasIsKeptAside) {
    game_.SetAmount(Jewel, 20'000);
    // Gives the save a row whose reward and flag the cases below can spoil.
    game_.Db().OnInsertLogBuyNoneCashShopProduct("p", {InGameRewardType::Gold, 0, 5});
    const std::string good = SavedGameWithProgress();
    // The text may stand in the save at one place only, since ReplaceAll would change the others
    // too and the case would no longer be about a single value.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        EXPECT_EQ(good.find(from), good.rfind(from)) << from;
        return ReplaceAll(good, from, to);
    };
    const std::string worn = R"("equips":[ "0,0", "1,0", )";
    // Puts another text at the second slot of the first hero. With null the list begins with the
    // pair 0,0 and then null, where the good save has 1,0.
    const auto slot = [&](std::string_view text) { return replaced(worn, Format(R"("equips":[ "0,0", {0}, )", text)); };
    const std::pair<std::string, std::string> cases[] = {
        // A part read as another kind, a record without the members that the game always writes, and an element of
        // another kind in a list of values.
        {WithPart(good, "userGame/possessions/possessions", R"({"gold": "1"})"),
         R"(holds {"gold":"1"} at userGame/possessions/possessions, which the game would write back as [ "1" ])"},
        {WithPart(good, "userGame", "{}"), "holds {} at userGame, which the game would write back as {"},
        {WithPart(good, "usecoupon", R"([3, {}])"), "holds {} at usecoupon[1], where a value belongs"},
        // Names, pairs and flags that read as something other than their text.
        {WithPart(good, "activehero", R"("")"),
         R"(holds "" at activehero, which the game would write back as "Vidadez")"},
        {WithPart(good, "activehero", "null"),
         R"(holds null at activehero, which the game would write back as "Vidadez")"},
        {replaced(R"("reward":"Gold")", R"("reward":"")"), R"(holds "" at logbuyshopnonecash[0]/reward/reward)"},
        {replaced(R"("flag":"none")", R"("flag":"double")"),
         R"(holds "double" at logbuyshopnonecash[0]/reward/flag, which the game would write back as "none")"},
        {slot(R"("")"), R"(holds "" at hero[0]/equips[1], which the game would write back as "0,0")"},
        {slot("null"), R"(holds null at hero[0]/equips[1], which the game would write back as "0,0")"},
        {slot(R"(",")"), R"(holds "," at hero[0]/equips[1], which the game would write back as "0,0")"},
    };
    for (int copy = 1; const auto& [json, logged] : cases) {
        SCOPED_TRACE(logged);
        const std::string bytes = Encrypted(json);
        RelaunchWith(bytes);
        ASSERT_TRUE(game_.Logic().HasGame());
        EXPECT_THAT(log_.TakeWarnings(), Contains(HasSubstr(logged)));
        // The copy keeps what the player had, and the game goes on as it was played.
        ExpectKeptAsideOnce(bytes, copy++, [&, played = Played()] {
            // played was taken when the lambda was built, before the save and the relaunch, so
            // this compares the second start with the first.
            EXPECT_EQ(Played(), played);
            EXPECT_THAT(log_.TakeWarnings(), testing::IsEmpty());
        });
    }
}

// Whatever the hero list or the language holds, the game must come out with the values a new game
// has: hero Vidadez in the first costume at level 1, and no language chosen.
TEST_F(Persistence, AGameWithoutAHeroOrWithAnUnspokenLanguageIsPlayedAsANewGameHasItAndTheFileIsKeptAside) {
    game_.Logic().SaveUserIngameData(false);
    const std::string good = PX::IO::DataFileManager::ReadFile("DbSet").value();
    const int costume = game_.Logic().FindUserActiveHeroChar()->Costume;
    // Makes sure that the expected costume is a real one, so that a hero left without a costume
    // cannot pass for the new game's hero.
    ASSERT_GT(costume, 0);
    const auto heroAndLanguage = [&] {
        return std::tuple(game_.Logic().ActiveHeroNumber(), game_.Logic().FindUserActiveHeroChar()->Costume,
                          game_.Logic().FindUserActiveHeroChar()->Level, game_.Db().Dbset().UserInfo.Language);
    };
    const auto asNew = std::tuple(ToNumber(HeroIds::Vidadez), costume, 1, InGameLanguage::None);
    // A language may be given by name or by number: CN_T and 3 are both told as
    // ChineseTraditional, NumValues and 5 as NumValues. Every way of writing it must be caught.
    const std::pair<std::string, const char*> cases[] = {
        {WithPart(good, "hero", "null"), "holds no hero"},
        {WithPart(good, "hero", "[]"), "holds no hero"},
        {WithPart(good, "hero", "[null]"), "holds no hero"},
        {WithPart(good, "user/language", R"("NumValues")"), "is set to speak NumValues"},
        {WithPart(good, "user/language", R"("CN_T")"), "is set to speak ChineseTraditional"},
        {WithPart(good, "user/language", "3"), "is set to speak ChineseTraditional"},
        {WithPart(good, "user/language", "5"), "is set to speak NumValues"},
    };
    for (int copy = 1; const auto& [json, logged] : cases) {
        SCOPED_TRACE(logged);
        const std::string bytes = Encrypted(json);
        RelaunchWith(bytes);
        ASSERT_TRUE(game_.Logic().HasGame());
        EXPECT_THAT(log_.TakeWarnings(), Contains(AllOf(HasSubstr(File().native()), HasSubstr(logged))));
        EXPECT_EQ(heroAndLanguage(), asNew);

        ExpectKeptAsideOnce(bytes, copy++, [&] {
            EXPECT_EQ(heroAndLanguage(), asNew);
            // A null row stays in the file, and out of play, as any empty row does.
            EXPECT_THAT(log_.TakeWarnings(), Not(Contains(HasSubstr(logged))));
            EXPECT_THAT(log_.TakeErrors(), testing::IsEmpty());
        });
    }
}

TEST_F(Persistence, AGameWhoseHeroesTheWorkbookLacksIsPaidAndShownAsTheSameGameWithTheFirstHero) {
    game_.Logic().SaveUserIngameData(true);
    const std::string good = PX::IO::DataFileManager::ReadFile("DbSet").value();
    // The gold of a pile of idle rewards that grew for eight hours, and the figure that the lobby shows.
    const auto paidAndShown = [&](const std::string& bytes) {
        // The file is replaced before the kill for the same reason as in RelaunchWith; this start
        // also lets eight hours pass, so that idle rewards have grown.
        ReplaceFile(File(), bytes);
        game_.KillAndRelaunch(TimeSpan::FromHours(8));
        // Read after the relaunch, so the difference returned is the idle reward alone and not
        // what the save brought with it.
        const int before = game_.Amount(Gold);
        game_.Logic().TryGetUserIdleReward(nullptr);
        const Ref<HeroAvatar> avatar = HeroGraphicController::OnLoadHeroGraphicController(
            *game_.Build("<Node/>"), game_.Logic().ActiveHeroNumber());
        game_.Step();
        return std::pair(game_.Amount(Gold) - before,
                         avatar ? std::string(avatar->HeroGraphic->SkinName()) : std::string("none"));
    };
    const auto sound = paidAndShown(Encrypted(good));
    // If a sound game were paid nothing, the comparison in the loop would hold for a broken one
    // too.
    ASSERT_GT(sound.first, 0);
    ASSERT_EQ(sound.second, Workbook().GameItemDirector().FindCostumeItemConfig(1)->SkinName);
    log_.TakeWarnings();
    // None of these numbers is a hero that the game can play, 99 being far outside. Each must be
    // paid and shown exactly as the sound game is.
    for (int copy = 1; const int number : {0, 2, 5, 99}) {
        SCOPED_TRACE(number);
        // Doubled braces give single ones in the result, so 99 makes a row with number 99, lv 1
        // and costume 1.
        const std::string row = Format(R"({{"number":"{0}", "lv":"1", "costume":"1"}})", number);
        const std::string bytes = Encrypted(WithPart(good, "hero", Format("[{0}]", row)));
        EXPECT_EQ(paidAndShown(bytes), sound);
        EXPECT_THAT(log_.TakeWarnings(),
                    Contains(AllOf(HasSubstr(File().native()), HasSubstr("holds no hero that it can play"))));
        EXPECT_THAT(log_.TakeErrors(), testing::IsEmpty());

        ExpectKeptAsideOnce(bytes, copy++, [&] {
            EXPECT_EQ(game_.Logic().ActiveHeroNumber(), ToNumber(HeroIds::Vidadez));
            EXPECT_THAT(log_.TakeWarnings(), Not(Contains(HasSubstr("holds no hero"))));
        });
        // The row that names the hero stays in the file, out of play.
        EXPECT_THAT(PX::IO::DataFileManager::ReadFile("DbSet").value(),
                    HasSubstr(Format(R"({{"number":"{0}", )", number)));
    }
}

TEST_F(Persistence, ANameThatNamesNothingIsPlayedAsANumberThatNamesNothingIs) {
    game_.Db().OnInsertLogBuyNoneCashShopProduct("p", {InGameRewardType::Gold, 0, 5});
    const std::string good = SavedGameWithProgress();
    const std::tuple<int, int, std::size_t> played = Played();
    const auto replaced = [&](std::string_view from, std::string_view to) {
        EXPECT_EQ(good.find(from), good.rfind(from)) << from;
        return ReplaceAll(good, from, to);
    };
    struct Case {
        std::string Json;
        const char* Logged;
        /// A row is left out of play and stays in the file; a value alone is played without, and the file is kept.
        bool IsRow;
        // Run twice, once at the start from the planted bytes and once after the game has written
        // its own file and started from that.
        std::function<void()> ExpectPlayedWithout;
    };
    // The beginning of the first hero's slots as the game saves them, a slot number and a weapon
    // in each pair. The last three cases spoil the pair of slot 1 and expect an empty pair in
    // play.
    const std::string worn = R"("equips":[ "0,0", "1,0", )";
    const Case cases[] = {
        {WithPart(good, "activehero", R"("Nobody")"), "'Nobody' at activehero, which names nothing", false,
         [&] { EXPECT_EQ(game_.Logic().ActiveHeroNumber(), ToNumber(HeroIds::Vidadez)); }},
        {WithPart(good, "user/language", R"("Klingon")"), "'Klingon' at user/language, which names nothing", false,
         [&] { EXPECT_EQ(game_.Db().Dbset().UserInfo.Language, InGameLanguage::None); }},
        {replaced(R"("reward":"Gold")", R"("reward":"Pet")"),
         "logbuyshopnonecash[0] that names what this build does not know", true,
         [&] { EXPECT_TRUE(game_.Db().Dbset().LogBuyNoneCashShopProducts.empty()); }},
        {replaced(worn, R"("equips":[ "0,0", "1,", )"), "'1,' at hero[0]/equips[1], which does not read", false,
         [&] { EXPECT_EQ(game_.Logic().FindUserActiveHeroChar()->EquipItems.at(1), Int2{}); }},
        {replaced(worn, R"("equips":[ "0,0", "a,b", )"), "'a,b' at hero[0]/equips[1], which does not read", false,
         [&] { EXPECT_EQ(game_.Logic().FindUserActiveHeroChar()->EquipItems.at(1), Int2{}); }},
        {replaced(worn, R"("equips":[ "0,0", "1,2,3", )"), "'1,2,3' at hero[0]/equips[1], which does not read", false,
         [&] { EXPECT_EQ(game_.Logic().FindUserActiveHeroChar()->EquipItems.at(1), Int2{}); }},
    };
    for (int copy = 1; const Case& named : cases) {
        SCOPED_TRACE(named.Logged);
        const std::string bytes = Encrypted(named.Json);
        RelaunchWith(bytes);
        ASSERT_TRUE(game_.Logic().HasGame());
        EXPECT_THAT(log_.TakeWarnings(), Contains(HasSubstr(named.Logged)));
        EXPECT_EQ(Played(), played);
        named.ExpectPlayedWithout();

        game_.Logic().SaveUserIngameData(true);
        // A row stays in the file, so nothing is lost and no copy is made; its number stays free
        // for the next value. Cases one and two make copies 1 and 2, the row with Pet makes none,
        // and the last three make 3, 4 and 5.
        if (named.IsRow) {
            EXPECT_FALSE(fs::exists(File(Format("DbSet.damaged-{0}", copy))));
            EXPECT_THAT(PX::IO::DataFileManager::ReadFile("DbSet").value(), HasSubstr(R"("reward":"Pet")"));
        } else {
            EXPECT_EQ(ReadFile(File(Format("DbSet.damaged-{0}", copy++))), bytes);
        }
        game_.Relaunch();
        EXPECT_EQ(Played(), played);
        named.ExpectPlayedWithout();
        log_.TakeWarnings();
    }
}

TEST_F(Persistence, ProgressThatTheRulesNeverMakeIsBroughtIntoRangeAndTheFileAsItWasIsKeptAsideOnce) {
    // Begins the boss mode, so that the save has a bossmode record for the cases to change.
    ASSERT_TRUE(game_.Logic().TryGetBossModeInfo());
    game_.Logic().SaveUserIngameData(false);
    const std::string good = PX::IO::DataFileManager::ReadFile("DbSet").value();
    const auto set = [&](std::string_view record, std::string_view key, std::string_view text) {
        Json root = Json::Parse(good);
        root.Find(record)->Set(key, Json::String(std::string(text)));
        return root.Print();
    };
    // One stage more than this in chapter 1 is read as a finished chapter, so the game is expected
    // at 2-1 and not back at the last stage of chapter 1.
    const int stages =
        Workbook().FightCommonChapterConfigsDirector().FindChapter(FightPlayMode::FightNormal, 1)->MaxStageCount;
    const auto normal = [this] { return NormalStage(); };
    const auto story = [this] { return StoryStage(); };
    const auto boss = [&] {
        return Format("{0} of {1}", game_.Logic().BossModeInfo()->Hp, game_.Logic().BossModeInfo()->MaxHp);
    };
    const std::int64_t bossHp = game_.Logic().BossModeInfo()->MaxHp;
    const int bossChapter = game_.Logic().BossModeInfo()->Chapter;
    // The expected log texts are written for a boss that stands at stage 1.
    ASSERT_EQ(game_.Logic().BossModeInfo()->Stage, 1);
    // A boss chapter of 0 or -3 is raised to 1, so the hit points must be those of the boss at 1-1
    // and not those the record held.
    const std::int64_t firstBossHp = Rules::BossMaxHp(1, 1).value();
    const auto& chapters = Workbook().FightCommonChapterConfigsDirector();
    // Walks up until the next chapter is not found, so the test follows the content as it grows.
    // It relies on the chapters being numbered without gaps.
    int lastChapter = 1;
    while (chapters.FindChapter(FightPlayMode::FightNormal, lastChapter + 1)) ++lastChapter;
    // After the last chapter there is none to go on to, so a stage too many is held at this one,
    // unlike in chapter 1.
    const int lastStages = chapters.FindChapter(FightPlayMode::FightNormal, lastChapter)->MaxStageCount;
    const auto atNormal = [&](int chapter, int stage) {
        Json root = Json::Parse(set("fightnormal", "chapter", Format("{0}", chapter)));
        root.Find("fightnormal")->Set("stage", Json::String(Format("{0}", stage)));
        return root.Print();
    };
    const struct {
        std::string Json;
        std::string Logged;
        // Reads the mode that the case is about, and is called after each start, since the
        // relaunch changes what the game holds.
        std::function<std::string()> Shown;
        std::string Expected;
    } cases[] = {
        {set("fightnormal", "chapter", "0"), "at chapter 0, stage 1", normal, "1-1"},
        {set("fightnormal", "stage", Format("{0}", stages + 1)), "at normal stage 1-", normal, "2-1"},
        {set("storymode", "chapter", "0"), "at story stage 0-1", story, "1-1"},
        {set("storymode", "stage", "99"), "at story stage 1-99", story,
         Format("1-{0}", *Workbook().StoryModeConfigs().StoryModeStageCounts.Find(1))},
        {set("bossmode", "hp", "0"), "at boss stage", boss, Format("{0} of {0}", bossHp)},
        {set("bossmode", "chapter", "0"), "at boss stage 0-1", boss, Format("{0} of {0}", firstBossHp)},
        {set("bossmode", "chapter", "-3"), "at boss stage -3-1", boss, Format("{0} of {0}", firstBossHp)},
        {set("bossmode", "stage", "0"), Format("at boss stage {0}-0", bossChapter), boss, Format("{0} of {0}", bossHp)},
        {set("bossmode", "maxhp", "0"), Format("at boss stage {0}-1 with", bossChapter), boss,
         Format("{0} of {0}", bossHp)},
        {set("bossmode", "maxhp", "-5"), Format("at boss stage {0}-1 with", bossChapter), boss,
         Format("{0} of {0}", bossHp)},
        {atNormal(lastChapter, lastStages + 1), Format("at normal stage {0}-{1}", lastChapter, lastStages + 1), normal,
         Format("{0}-{1}", lastChapter, lastStages)},
        {atNormal(lastChapter, 99), Format("at normal stage {0}-99", lastChapter), normal,
         Format("{0}-{1}", lastChapter, lastStages)},
    };
    for (int copy = 1; const auto& [json, logged, shown, expected] : cases) {
        SCOPED_TRACE(logged);
        const std::string bytes = Encrypted(json);
        RelaunchWith(bytes);
        ASSERT_TRUE(game_.Logic().HasGame());
        // Exactly one warning: bringing one value into range must not make the game complain about
        // the values that depend on it.
        EXPECT_THAT(log_.TakeWarnings(), ElementsAre(AllOf(HasSubstr(File().native()), HasSubstr(logged))));
        EXPECT_EQ(shown(), expected);

        ExpectKeptAsideOnce(bytes, copy++, [&] { EXPECT_EQ(shown(), expected); });
        // The warnings of the first start were taken inside the call before, so this says that the
        // second start had none.
        EXPECT_TRUE(log_.TakeWarnings().empty());
    }
}

TEST_F(Persistence, EachValueThatNamesContentOrProgressOutsideItIsPlayedAsTheNearestOrLeftOutOfPlay) {
    // A game with a weapon worn, a ghost, a key, a boss week begun and a challenge part opened.
    const int weapon = Workbook().GameItemDirector().EquipItemInfoBaseConfigs.front()->Id;
    // The counts given here differ on purpose, 3 weapons, 2 ghosts and 4 keys, so that a text such
    // as a cnt of 2 stands only once in the save and can be replaced alone.
    game_.Db().OnExecuteAddUserEquipItem(weapon, 3);
    // The worn slot holds the number of the player's own row, found here through the workbook's
    // number for the weapon. The two are kept apart because the file names them apart, as id and
    // mId.
    const int worn = game_.Db().FindEquipItemByUniqueId(weapon)->Id;
    game_.Db().OnExecuteEquipUserEquipItem(ToNumber(HeroIds::Vidadez), worn, 0);
    game_.Db().OnUpdateGhostChar(1, 2);
    game_.Db().OnUpdateCommonItem(10001, 4);
    // Asking for the boss and for the challenge part makes their records, which the cases below
    // need to find in the file.
    ASSERT_TRUE(game_.Logic().TryGetBossModeInfo());
    ASSERT_TRUE(game_.Logic().GetUserChallengeModePartInfo(1));
    game_.Logic().SaveUserIngameData(true);
    const std::string good = PX::IO::DataFileManager::ReadFile("DbSet").value();
    const auto replaced = [&](std::string_view from, std::string_view to) {
        // The text must be there, and once. Otherwise the case would change nothing, or more than
        // the one value it is named for.
        EXPECT_NE(good.find(from), std::string::npos) << from;
        EXPECT_EQ(good.find(from), good.rfind(from)) << from;
        return ReplaceAll(good, from, to);
    };
    const auto set = [&](std::string_view record, std::string_view key, std::string_view text) {
        Json root = Json::Parse(good);
        root.Find(record)->Set(key, Json::String(std::string(text)));
        return root.Print();
    };
    const auto heroes = [&](int number, int costume) {
        return WithPart(good, "hero", Format(R"([{{"number":"{0}", "lv":"1", "costume":"{1}"}}])", number, costume));
    };
    // The list with one more row, which a later build or a hand may have added.
    const auto withRow = [&](std::string_view list, std::string_view row) {
        Json root = Json::Parse(good);
        Json* rows = root.Find(list);
        // A list that the save leaves out or holds as null is made first, so a row can be added to
        // any list whether or not the player has something in it.
        if (!rows || rows->IsNull()) rows = &root.Set(list, Json::Array());
        rows->Append(Json::Parse(row));
        return root.Print();
    };

    const auto hero = [&] {
        const auto active = game_.Logic().FindUserActiveHeroChar();
        // The hero may be absent, and the word none then fails the comparison with a readable text
        // instead of a crash.
        return active ? Format("hero {0} in costume {1}", active->UniqueNumber, active->Costume) : std::string("none");
    };
    // Y is the weapon in slot 0, and 0 means that the slot is bare, which is what an unknown
    // weapon must lead to.
    const auto wears = [&] { return Format("{0}", game_.Logic().FindUserActiveHeroChar()->EquipItems.at(0).Y); };
    const auto normal = [this] { return NormalStage(); };
    const auto story = [this] { return StoryStage(); };
    const auto boss = [&] {
        const auto week = game_.Logic().TryGetBossModeInfo();
        return Format("{0}-{1} with {2} of {3}, {4} played", week->Chapter, week->Stage, week->Hp, week->MaxHp,
                      week->TodayPlay);
    };
    const auto challenge = [&] {
        const auto part = game_.Logic().GetUserChallengeModePartInfo(1);
        return Format("chapter {0}, {1} plays", part->ChapterNumber, part->RemainPlayCount);
    };
    const auto defence = [&] {
        return Format("stage {0}, {1} plays", game_.Logic().DefenceModeInfo()->StageNumber,
                      game_.Logic().DefenceModeInfo()->RemainPlayCount);
    };
    const auto counts = [&] {
        // Four counts in one text show that mending one leaves the other three alone: a negative
        // gold gives 0 gold and still 2 ghosts, 4 keys and 3 weapons.
        return Format("{0} gold, {1} ghosts, {2} keys, {3} weapons", game_.Amount(Gold),
                      game_.Logic().FindUserGhostChar(1)->Count, game_.Logic().GetUserCommonItemInfo(10001)->Count,
                      game_.Db().FindEquipItemById(worn)->Count);
    };

    const auto& chapters = Workbook().FightCommonChapterConfigsDirector();
    const std::vector<int> storyChapters = Workbook().StoryModeConfigs().GetChapterList();
    const int lastStory = std::ranges::max(storyChapters);
    const std::string lastStoryStage =
        Format("{0}-{1}", lastStory, *Workbook().StoryModeConfigs().StoryModeStageCounts.Find(lastStory));
    // The week's boss and the last boss chapter.
    const UserBossModeInfo week = *game_.Logic().BossModeInfo();
    // Like the normal chapters, the boss chapters are counted up until the next is not found.
    int lastBoss = 1;
    while (chapters.FindChapter(FightPlayMode::FightBoss, lastBoss + 1)) ++lastBoss;
    // The cases that name chapter 99 are brought to the last chapter, and the expected texts join
    // that chapter with the hit points of the present week. Both hold only if the two are the
    // same.
    ASSERT_EQ(week.Chapter, lastBoss) << "the test day's boss week stands at the last boss chapter";
    const std::int64_t thirdHp = Rules::BossMaxHp(lastBoss, 3).value();
    // Sets all four values at once, since the game judges hit points together with chapter and
    // stage. A record of chapter 99 with 500 more hit points than the real boss, and 500 of them
    // gone, comes out with the real maximum less 500, so the damage done is kept. With 0 left, the
    // boss is whole again.
    const auto atBoss = [&](std::string_view chapter, int stage, std::int64_t maxHp, std::int64_t hp) {
        Json root = Json::Parse(good);
        Json& record = *root.Find("bossmode");
        record.Set("chapter", Json::String(std::string(chapter)));
        record.Set("stage", Json::String(Format("{0}", stage)));
        record.Set("maxhp", Json::String(Format("{0}", maxHp)));
        record.Set("hp", Json::String(Format("{0}", hp)));
        return root.Print();
    };
    const int lastBossStages = chapters.FindChapter(FightPlayMode::FightBoss, lastBoss)->MaxStageCount;
    // A stage past the last is held at the last one, and the boss there has its full hit points.
    const std::string lastBossStage = Format("{0}-{1} with {2} of {2}, 0 played", lastBoss, lastBossStages,
                                             Rules::BossMaxHp(lastBoss, lastBossStages).value());
    int lastChallenge = 1;
    while (Workbook().StageConfigsDirector().GetChallengeModeConfig(1, lastChallenge + 1)) ++lastChallenge;
    const std::string challengeRow = R"({"part":"1", "chapter":"1", )";

    const std::string asNew = "hero 1 in costume 1";
    const std::string weekAsItWas = Format("{0}-1 with {1} of {1}, 0 played", lastBoss, week.MaxHp);
    const std::string soundCounts = Format("0 gold, 2 ghosts, 4 keys, 3 weapons");
    struct Case {
        std::string Json;
        std::string Logged;
        std::function<std::string()> Shown;
        std::string Expected;
        /// Where it is a row that stays in the file out of play, as the saved text holds it; the file is then not kept
        /// aside.
        const char* KeptRow = nullptr;
    };
    // Cases without a kept row expect the value to be mended and the file copied. Cases with one
    // add a row of unknown content and expect the rest of the game as if the row were not there.
    const Case cases[] = {
        // The active hero, and each hero's costume.
        {heroes(0, 1), "holds no hero that it can play", hero, asNew},
        {heroes(2, 1), "holds no hero that it can play", hero, asNew},
        {heroes(99, 1), "holds no hero that it can play", hero, asNew},
        {WithPart(good, "activehero", R"("None")"), "plays hero None, which it cannot play", hero, asNew},
        {replaced(R"("costume":"1")", R"("costume":"0")"), "has hero 1 wear costume 0", hero, asNew},
        {replaced(R"("costume":"1")", R"("costume":"-1")"), "has hero 1 wear costume -1", hero, asNew},
        {replaced(R"("costume":"1")", R"("costume":"99")"), "has hero 1 wear costume 99", hero, asNew},
        {replaced(R"("costume":"1")", R"("costume":"3")"), "has hero 1 wear costume 3", hero, asNew},
        // Each worn weapon.
        {replaced(Format(R"("0,{0}")", worn), R"("0,99")"), "has hero 1 wear weapon 99 in slot 0", wears, "0"},
        {replaced(Format(R"("0,{0}")", worn), R"("0,-1")"), "has hero 1 wear weapon -1 in slot 0", wears, "0"},
        // Each mode's chapter and stage.
        {set("fightnormal", "chapter", "-1"), "at chapter -1, stage 1", normal, "1-1"},
        {set("fightnormal", "stage", "0"), "at chapter 1, stage 0", normal, "1-1"},
        {set("fightnormal", "chapter", "99"), "at chapter 99", normal,
         Format("{0}-1", Const_Values::MAX_CHAPTER_NORMAL)},
        {set("storymode", "chapter", "-1"), "at story stage -1-1", story, "1-1"},
        {set("storymode", "stage", "0"), "at story stage 1-0", story, "1-1"},
        {set("storymode", "chapter", "99"), "at story stage 99-1", story, Format("{0}-1", lastStory)},
        {atBoss("99", 3, thirdHp + 500, thirdHp), "at boss stage 99-3", boss,
         Format("{0}-3 with {1} of {2}, 0 played", lastBoss, thirdHp - 500, thirdHp)},
        {atBoss("99", 3, 7, 0), "at boss stage 99-3", boss,
         Format("{0}-3 with {1} of {1}, 0 played", lastBoss, thirdHp)},
        {atBoss("99", 99, week.MaxHp, week.MaxHp), "at boss stage 99-99", boss, lastBossStage},
        {atBoss(Format("{0}", lastBoss), 1, week.MaxHp, week.MaxHp + 1),
         Format("at boss stage {0}-1 with {1} of", lastBoss, week.MaxHp + 1), boss, weekAsItWas},
        {set("bossmode", "today", "-2"), "holds -2 boss plays today", boss, weekAsItWas},
        {replaced(challengeRow, R"({"part":"1", "chapter":"0", )"), "challenge part 1 chapter 0", challenge,
         "chapter 1, 3 plays"},
        {replaced(challengeRow, R"({"part":"1", "chapter":"99", )"), "challenge part 1 chapter 99", challenge,
         Format("chapter {0}, 3 plays", lastChallenge)},
        {replaced(R"("reward":"0", "remain":"3")", R"("reward":"0", "remain":"-4")"),
         "holds -4 plays left in challenge part 1", challenge, "chapter 1, 0 plays"},
        {set("fightdefence", "stage", "0"), "defence stage 0", defence, "stage 1, 3 plays"},
        {set("fightdefence", "remain", "-1"), "holds -1 defence plays left", defence, "stage 1, 0 plays"},
        // Counts that the rules never take below 0.
        {WithPart(good, "userGame/possessions/possessions", R"(["0", "0", "0", "0", "-5", "20", "0", "0", "5"])"),
         "less than no Gold", counts, soundCounts},
        {replaced(R"("cnt":"2")", R"("cnt":"-2")"), "holds -2 of ghost 1", counts,
         "0 gold, 0 ghosts, 4 keys, 3 weapons"},
        {replaced(R"("cnt":"4")", R"("cnt":"-4")"), "holds -4 of item 10001", counts,
         "0 gold, 2 ghosts, 0 keys, 3 weapons"},
        {replaced(R"("lv":"1", "count":"3")", R"("lv":"1", "count":"-3")"),
         Format("holds -3 copies of weapon {0}", worn), counts, "0 gold, 2 ghosts, 4 keys, 0 weapons"},
        // Rows that name what the content lacks: a hero, a costume, a weapon, a ghost, a ghost collection, an item.
        {withRow("hero", R"({"number":"99", "lv":"1", "costume":"1"})"), "hero 99 is not in the workbook", hero, asNew,
         R"({"number":"99", "lv":"1",)"},
        {withRow("costume", R"({"id":"99", "lock":"True", "lv":"1"})"), "costume 99 is not in the workbook", hero,
         asNew, R"({"id":"99", "lock":"True",)"},
        {withRow("equipItem", R"({"id":"77", "mId":"99999", "lv":"1", "count":"1"})"), "weapon 77, 99999", counts,
         soundCounts, R"({"id":"77", "mId":"99999", "lv":"1", "count":"1"})"},
        {withRow("ghost", R"({"number":"999", "cnt":"1"})"), "ghost 999 is not in the workbook", counts, soundCounts,
         R"({"number":"999", "cnt":"1"})"},
        {withRow("collection", R"({"group":"999", "active":"True", "lv":"1"})"),
         "ghost collection 999 is not in the workbook", counts, soundCounts,
         R"({"group":"999", "active":"True", "lv":"1"})"},
        {withRow("commonitems", R"({"num":"99999", "cnt":"1"})"), "item 99999 is not in the workbook", counts,
         soundCounts, R"({"num":"99999", "cnt":"1"})"},
    };
    for (int copy = 1; const Case& named : cases) {
        SCOPED_TRACE(named.Logged);
        const std::string bytes = Encrypted(named.Json);
        RelaunchWith(bytes);
        ASSERT_TRUE(game_.Logic().HasGame());
        // A row is named as a row of the game taken up; every other place as a place of the file.
        EXPECT_THAT(log_.TakeWarnings(), Contains(AllOf(HasSubstr(named.KeptRow ? "The saved game's" : File().native()),
                                                        HasSubstr(named.Logged))));
        EXPECT_THAT(log_.TakeErrors(), testing::IsEmpty());
        EXPECT_EQ(named.Shown(), named.Expected);
        // A mended value would be lost at the next save, so the old file must be kept aside, while
        // an unknown row is written back and needs no copy. The number therefore advances only in
        // this branch.
        if (!named.KeptRow) {
            ExpectKeptAsideOnce(bytes, copy++, [&] { EXPECT_EQ(named.Shown(), named.Expected); });
            continue;
        }
        game_.Logic().SaveUserIngameData(true);
        game_.Relaunch();
        EXPECT_EQ(named.Shown(), named.Expected);
        // Read after a save and another start, so the row must have been carried through the game
        // and not merely left in a file that was not written.
        EXPECT_THAT(PX::IO::DataFileManager::ReadFile("DbSet").value(), HasSubstr(named.KeptRow));
        EXPECT_FALSE(fs::exists(File(Format("DbSet.damaged-{0}", copy))));
    }
}

TEST_F(Persistence, ARowThatCannotBeUsedIsLeftOutOfPlayAndKeptInTheFile) {
    game_.Logic().SaveUserIngameData(false);
    const Json good = Json::Parse(PX::IO::DataFileManager::ReadFile("DbSet").value());
    // A list such as "idlereward/ghosts".
    const auto find = [](const Json& root, std::string_view list) {
        const Json* node = &root;
        // Gives null as soon as a key is absent, and stays null for the keys after it.
        for (const std::string_view key : Split(list, '/')) node = node ? node->Find(key) : nullptr;
        return node;
    };
    const auto append = [&](Json& root, std::string_view list, std::string_view row) {
        const std::size_t slash = list.rfind('/');
        Json& record = slash == std::string_view::npos ? root : *const_cast<Json*>(find(root, list.substr(0, slash)));
        // Without a slash the position is npos, and npos + 1 wraps to 0, so the key is the whole
        // name. For idlereward/ghosts it is ghosts, in the record idlereward.
        const std::string_view key = list.substr(slash + 1);
        Json* rows = record.Find(key);
        if (!rows || rows->IsNull()) rows = &record.Set(key, Json::Array());
        rows->Append(Json::Parse(row));
    };
    // What the sound game holds, taken before any row is added. A row that came into play would
    // change one of these.
    const int level = game_.Logic().GetUserCostumeInfo(1)->Level;
    const std::size_t ghosts = game_.Db().Dbset().Ghosts.size();
    const std::size_t weapons = game_.Db().Dbset().EquipItems.size();
    const std::size_t logged = game_.Db().Dbset().LogBuyNoneCashShopProducts.size();
    struct Case {
        std::string_view Row;
        std::string_view List;
        const char* Logged;
        std::function<void()> ExpectLeftOut;
    };
    const Case cases[] = {
        {R"({"id":"1", "lock":"True", "lv":"7"})", "costume", "costume[1] that has the key 1 of an earlier row",
         [&] { EXPECT_EQ(game_.Logic().GetUserCostumeInfo(1)->Level, level); }},
        {"null", "ghost", "at ghost[", [&] { EXPECT_EQ(game_.Db().Dbset().Ghosts.size(), ghosts); }},
        {"null", "equipItem", "at equipItem[", [&] { EXPECT_EQ(game_.Db().Dbset().EquipItems.size(), weapons); }},
        {R"({"productId":"p", "reward":{"reward":"99", "count":"5"}})", "logbuyshopnonecash", "logbuyshopnonecash[",
         [&] { EXPECT_EQ(game_.Db().Dbset().LogBuyNoneCashShopProducts.size(), logged); }},
        // Rows that are no records.
        {"null", "logbuyshopnonecash", "logbuyshopnonecash[0] that is empty",
         [&] { EXPECT_EQ(game_.Db().Dbset().LogBuyNoneCashShopProducts.size(), logged); }},
        {"null", "idlereward/ghosts", "idlereward/ghosts[0] that is empty",
         [&] { EXPECT_TRUE(game_.Logic().GetIdleRewardStatus()->GhostRewards.empty()); }},
        {"{}", "logbuyshopnonecash", "logbuyshopnonecash[0] that is empty",
         [&] { EXPECT_EQ(game_.Db().Dbset().LogBuyNoneCashShopProducts.size(), logged); }},
        {"{}", "idlereward/ghosts", "idlereward/ghosts[0] that is empty",
         [&] { EXPECT_TRUE(game_.Logic().GetIdleRewardStatus()->GhostRewards.empty()); }},
        {"{}", "costume", "that is empty", [&] { EXPECT_EQ(game_.Logic().GetUserCostumeInfo(1)->Level, level); }},
        {R"("5")", "idlereward/ghosts", "idlereward/ghosts[0] that is no record",
         [&] { EXPECT_TRUE(game_.Logic().GetIdleRewardStatus()->GhostRewards.empty()); }},
        {R"(["1", "3"])", "equipItem", "that is no record",
         [&] { EXPECT_EQ(game_.Db().Dbset().EquipItems.size(), weapons); }},
    };
    for (const Case& leftOut : cases) {
        SCOPED_TRACE(leftOut.Row);
        // Each case starts from a fresh copy of the good save and so holds one bad row only.
        Json root = good;
        append(root, leftOut.List, leftOut.Row);
        RelaunchWith(Encrypted(root.Print()));
        ASSERT_TRUE(game_.Logic().HasGame());
        EXPECT_THAT(log_.TakeWarnings(), Contains(AllOf(HasSubstr(leftOut.Logged), HasSubstr("left out of play"))));
        leftOut.ExpectLeftOut();

        // It stays where it was through saves and loads, once.
        const std::string kept = Json::Parse(leftOut.Row).Print();
        for (int load = 0; load < 2; ++load) {
            // A different amount in each round gives both saves something to write.
            game_.SetAmount(Gold, 10 + load);
            game_.Logic().SaveUserIngameData(false);
            const Json saved = Json::Parse(PX::IO::DataFileManager::ReadFile("DbSet").value());
            const Json* rows = find(saved, leftOut.List);
            ASSERT_TRUE(rows);
            // Rows are compared by their printed text, so spacing does not matter. None would mean
            // that the row was dropped, and two that it was written back beside itself.
            EXPECT_EQ(
                std::ranges::count(rows->Children(), kept, [](const JsonChild& row) { return row.Value.Print(); }), 1);
            game_.Relaunch();
            ASSERT_TRUE(game_.Logic().HasGame());
            leftOut.ExpectLeftOut();
            log_.TakeWarnings();
        }
        // Nothing has been lost from the file, so there is nothing to set aside.
        EXPECT_FALSE(fs::exists(File("DbSet.damaged-1")));
    }

    // An idle reward and the active hero are no rows of their own: the one leaves its list, the other is played
    // without, and the file as it was is kept aside.
    Json root = good;
    // The record itself is passed as the root here, so the list is found by its plain name.
    append(*root.Find("idlereward"), "ghosts", R"({"reward":"-1", "Identity":"1", "count":"1"})");
    root.Set("activehero", Json::String("2"));
    const std::string bytes = Encrypted(root.Print());
    RelaunchWith(bytes);
    ASSERT_TRUE(game_.Logic().HasGame());
    EXPECT_TRUE(game_.Logic().GetIdleRewardStatus()->GhostRewards.empty());
    EXPECT_EQ(game_.Logic().ActiveHeroNumber(), ToNumber(HeroIds::Vidadez));
    const std::vector<std::string> warnings = log_.TakeWarnings();
    EXPECT_THAT(warnings, Contains(HasSubstr("'2' at activehero, which names nothing")));
    EXPECT_THAT(warnings, Contains(HasSubstr("idlereward/ghosts[0]")));
    game_.Logic().SaveUserIngameData(true);
    EXPECT_EQ(ReadFile(File("DbSet.damaged-1")), bytes);
    // The reward is out of play, yet its row is still in the file that the game has just written.
    EXPECT_THAT(PX::IO::DataFileManager::ReadFile("DbSet").value(), HasSubstr(R"("reward":"-1")"));
}

TEST_F(Persistence, ARepeatedRowComesIntoPlayOnceTheRowBeforeItIsGone) {
    constexpr int Key = 10001;
    game_.Logic().SaveUserIngameData(false);
    Json root = Json::Parse(PX::IO::DataFileManager::ReadFile("DbSet").value());
    // Two rows with one key, holding 3 and 7. The first is played and the second waits in the
    // file.
    root.Set("commonitems", Json::Parse(Format(R"([{{"num":"{0}", "cnt":"3"}}, {{"num":"{0}", "cnt":"7"}}])", Key)));
    RelaunchWith(Encrypted(root.Print()));
    EXPECT_EQ(game_.Logic().GetUserCommonItemInfo(Key)->Count, 3);
    log_.TakeWarnings();

    // Takes the whole 3, and the row is gone from play. The waiting row does not step in at once
    // but at the next start, which then shows 7.
    game_.Db().OnUpdateCommonItem(Key, -3);
    EXPECT_FALSE(game_.Logic().GetUserCommonItemInfo(Key));
    // No save is called: the relaunch ends the game in order and so writes the change itself. A
    // kill here would bring the 3 back.
    game_.Relaunch();
    EXPECT_EQ(game_.Logic().GetUserCommonItemInfo(Key)->Count, 7);
    EXPECT_TRUE(log_.TakeWarnings().empty());
}

TEST_F(Persistence, ASaveThatIsALinkIsPlayedAndTheFirstSaveLeavesAPlainFileInItsPlace) {
    SaveWithGold(100);
    const fs::path elsewhere = File().parent_path() / "elsewhere";
    fs::rename(File(), elsewhere);
    // The start must follow the link to the real bytes, as the 100 below shows.
    fs::create_symlink(elsewhere, File());
    const std::optional<std::string> linked = ReadFile(elsewhere);
    game_.KillAndRelaunch();
    EXPECT_EQ(game_.Amount(Gold), 100);

    // The save takes the place of the link and does not write through it, so the file elsewhere
    // keeps the bytes it had.
    SaveWithGold(200);
    EXPECT_EQ(fs::symlink_status(File()).type(), fs::file_type::regular);
    EXPECT_EQ(SavedGold(), 200);
    EXPECT_EQ(ReadFile(elsewhere), linked);
}

TEST_F(Persistence, WhatLiesInARowLeftOutOfPlayIsNoFreshDamageAtAnyStart) {
    game_.Logic().SaveUserIngameData(false);
    Json good = Json::Parse(PX::IO::DataFileManager::ReadFile("DbSet").value());
    // A key outside any row, which the first save drops, sets the file aside once.
    good.Find("userGame")->Set("pocket", Json::String("5"));
    // Each list holds a row that is left out of play for its key or its reward, with a second
    // fault inside it. That inner fault must stay in the file but never be reported, or each start
    // would find new damage. In buytimelimitproduct it is the second row for product 5 that is
    // left out.
    const struct {
        std::string_view List;
        std::vector<std::string_view> Rows;
        const char* Inside;
    } cases[] = {
        {"costume", {R"({"id":"1", "lock":"True", "lv":"7", "colour":"red"})"}, "colour"},
        {"costume", {R"({"id":"1", "lock":"True", "lv":"7abc"})"}, "7abc"},
        {"buytimelimitproduct",
         {R"({"product":"5", "time":"2027-03-01 10:00"})", R"({"product":"5", "time":"garbage"})"},
         "garbage"},
        {"logbuyshopnonecash",
         {R"({"time":"garbage", "productId":"p", "reward":{"reward":"99", "count":"5"}})"},
         "garbage"},
    };
    for (int copy = 1; const auto& [list, rows, inside] : cases) {
        SCOPED_TRACE(rows.back());
        Json root = good;
        Json* found = root.Find(list);
        // Adds to the list that is there, which keeps the sound costume 1 in front of the repeated
        // one, and makes a list only where there is none.
        Json& into = found && !found->IsNull() ? *found : root.Set(list, Json::Array());
        for (const std::string_view row : rows) into.Append(Json::Parse(row));
        const std::string bytes = Encrypted(root.Print());
        log_.TakeWarnings();
        RelaunchWith(bytes);
        // The first start reads the planted bytes and the next two read what the game wrote. All
        // three must mention the row, and none its content.
        for (int start = 0; start < 3; ++start) {
            ASSERT_TRUE(game_.Logic().HasGame());
            const std::vector<std::string> warnings = log_.TakeWarnings();
            EXPECT_THAT(warnings, Contains(HasSubstr("left out of play")));
            EXPECT_THAT(warnings, Not(Contains(HasSubstr(inside))));
            EXPECT_THAT(log_.TakeErrors(), ElementsAre()) << "start " << start;
            game_.SetAmount(Gold, start + 1);
            game_.Logic().SaveUserIngameData(true);
            log_.TakeWarnings();
            game_.Relaunch();
        }
        // The key pocket is dropped by the first save and accounts for this one copy. Three starts
        // with the row still in the file must not have made another.
        EXPECT_EQ(ReadFile(File(Format("DbSet.damaged-{0}", copy++))), bytes);
        EXPECT_FALSE(fs::exists(File(Format("DbSet.damaged-{0}", copy))));
        EXPECT_THAT(PX::IO::DataFileManager::ReadFile("DbSet").value(), HasSubstr(inside));
    }
}

// The names hold a sequence cut short, half of a surrogate pair and a code point past the last.
// Each must be saved with the replacement character in its place, because a file with the bad
// bytes would not be read again.
TEST_F(Persistence, AMalformedNameDoesNotSpoilTheSave) {
    for (const char* name : {"cut \xE1\x84", "half \xED\xA0\x80", "past \xF4\x90\x80\x80"}) {
        SCOPED_TRACE(name);
        game_.Db().OnUpdateGameCenterUser("id", name);
        game_.Relaunch();
        ASSERT_TRUE(game_.Logic().HasGame());
        const std::string saved = PX::IO::DataFileManager::ReadFile("DbSet").value();
        EXPECT_THAT(saved, testing::HasSubstr("\uFFFD"));
        EXPECT_EQ(WellFormedUtf8(saved), saved);
    }
}

TEST_F(Persistence, ANewerBuildsSaveIsNeverTouched) {
    // Left without its last brace, so the cases can close it at once or add members first. The
    // text after the version is the build number, here one higher than this build's.
    const std::string header = Format(R"({{"meta": {{"app-version": "1.2.3 {0}"}})", BuildSettings::BuildNumber + 1);
    EXPECT_FALSE(LoadFromCloud(header + "}"));
    EXPECT_FALSE(LoadFromCloud(R"({"meta": {"version": "2"}})"));

    const std::string headers[] = {
        header + "}",
        header + R"(, "activehero": "AHeroOfTheFuture"})",
        Format(R"({{"meta": {{"app-version": "{0} 99999999999"}}}})", BuildSettings::Version),
        // A later version is newer whatever its build.
        Format(R"({{"meta": {{"app-version": "99.0.00 {0}"}}}})", BuildSettings::BuildNumber),
        R"({"meta": {"app-version": "99.0.00"}})",
        R"({"meta": {"version": "2"}})",
        R"({"meta": {"version": "99999999999"}})",
    };
    for (const std::string& json : headers) {
        SCOPED_TRACE(json);
        const std::string bytes = Encrypted(json);
        RelaunchWith(bytes);
        EXPECT_TRUE(PX::SceneLogic::IsFatalError());
        // Once the save is known to be newer, every road that would write over it is closed: a new
        // player, a cloud load, even of an empty record, and the orderly end of the relaunch
        // below.
        EXPECT_FALSE(game_.StartNewPlayer());
        EXPECT_FALSE(LoadFromCloud("{}"));
        game_.Relaunch();
        EXPECT_FALSE(game_.Logic().HasGame());
        // Compared byte for byte, after a failed new game, a refused cloud load and another start.
        EXPECT_EQ(ReadFile(File()), bytes);
    }

    // A version alone that is not later than this build's is taken for one that wrote no build number.
    for (const std::string_view version : {BuildSettings::Version, std::string_view("0.9.12")}) {
        SCOPED_TRACE(version);
        // The amounts are plain numbers here, not strings, and gold is the fifth of them. Both
        // forms must be read.
        const std::string json = Format(
            R"({{"meta": {{"app-version": "{0}"}}, "userGame": {{"possessions": {{"possessions": [0, 0, 0, 0, {1}]}}}}}})",
            version, 321);
        RelaunchWith(Encrypted(json));
        EXPECT_FALSE(PX::SceneLogic::IsFatalError());
        EXPECT_EQ(game_.Amount(Gold), 321);
        EXPECT_TRUE(LoadFromCloud(ReplaceAll(json, "321", "654")));
        EXPECT_EQ(game_.Amount(Gold), 654);
    }
}

TEST_F(Persistence, AVersionThatCannotBeReadIsNoNewerOneOnDiskOrFromTheCloudAndAFormatThatCannotBeReadIsOne) {
    const std::string ours(BuildSettings::Version);
    const struct {
        std::string Meta;
        // Also says whether the start ends in the fatal error, because a save that does not load
        // here is one from a newer build.
        bool Loads;
        // Null where the text must neither be warned about nor lead to a copy.
        const char* Logged;
    } cases[] = {
        {Format(R"("app-version": "{0} x")", ours), true, nullptr},
        {Format(R"("app-version": "{0} ")", ours), true, nullptr},
        {R"("app-version": "")", true, nullptr},
        {Format(R"("app-version": "{0}-beta {1}")", ours, BuildSettings::BuildNumber), true, nullptr},
        {R"("version": "abc")", true, "'abc' at meta/version"},
        {R"("version": "")", true, "'' at meta/version"},
        {R"("app-version": "1.0.01 30")", false, nullptr},
        {R"("app-version": "2.0.00")", false, nullptr},
    };
    for (int copy = 1; const auto& [meta, loads, logged] : cases) {
        SCOPED_TRACE(meta);
        // The meta text is set between braces of its own. The hero row is sound on purpose: a save
        // without a hero is mended and copied, and would spoil the cases that expect no copy.
        const std::string json =
            Format(R"({{"meta": {{{0}}}, "userGame": {{"possessions": {{"possessions": [0, 0, 0, 0, 321]}}}}, )"
                   R"("hero": [{{"number": "1", "lv": "1", "costume": "1"}}]}})",
                   meta);
        game_.Relaunch();
        // Differs from the 321 in the loaded text, so a refused cloud load shows as 5 and a load
        // that went through as 321.
        game_.SetAmount(Gold, 5);
        EXPECT_EQ(LoadFromCloud(json), loads);
        EXPECT_EQ(PX::SceneLogic::IsFatalError(), !loads);
        EXPECT_EQ(game_.Amount(Gold), loads ? 321 : 5);

        const std::string bytes = Encrypted(json);
        RelaunchWith(bytes);
        EXPECT_EQ(PX::SceneLogic::IsFatalError(), !loads);
        ASSERT_EQ(game_.Logic().HasGame(), loads);
        const std::vector<std::string> warnings = log_.TakeWarnings();
        if (!loads) {
            EXPECT_EQ(ReadFile(File()), bytes);
            EXPECT_FALSE(game_.StartNewPlayer());
            // Puts a readable save in place of the newer one, or the next round would begin in the
            // fatal error.
            ReplaceFile(File(), Encrypted("{}"));
            continue;
        }
        EXPECT_EQ(game_.Amount(Gold), 321);
        game_.Logic().SaveUserIngameData(true);
        if (logged) {
            EXPECT_THAT(warnings, Contains(HasSubstr(logged)));
            EXPECT_EQ(ReadFile(File(Format("DbSet.damaged-{0}", copy++))), bytes);
        }
        // After a logged case the number has moved on and this looks for a second copy; after an
        // unlogged one it looks for a first that should not be there.
        EXPECT_FALSE(fs::exists(File(Format("DbSet.damaged-{0}", copy))));
    }
}

TEST_F(Persistence, ACloudLoadReplacesTheGameWholeOrNotAtAll) {
    const std::string_view cloud =
        R"({"user": {"language": "KR"}, "userGame": {"possessions": {"possessions": [0, 0, 0, 0, 777]}}})";
    game_.SetAmount(Candy, 0);
    SaveWithGold(100);
    // Held across both loads. The object must stay readable, and unchanged, after the game it came
    // from has been replaced.
    const auto oldProgress = game_.Logic().FightNormalInfo();

    // The new game's candy refill tells this listener, late in the load.
    const Action failing = [] { throw std::runtime_error("broken listener"); };
    // Throws when the new game is almost in place, which is the hardest point to go back from.
    game_.Logic().OnUpdateUserPossessions().Add(failing);
    EXPECT_FALSE(LoadFromCloud(cloud));
    EXPECT_EQ(log_.TakeErrors().size(), 1u);
    // Gold, language and the candy refill all belong to the old game again, so the failed load has
    // left no mixture of the two.
    EXPECT_EQ(game_.Amount(Gold), 100);
    EXPECT_EQ(PX::Application::Language(), InGameLanguage::English);
    EXPECT_TRUE(game_.Logic().GetPossessionChargeLogic(Candy)->IsActiveLogic());

    game_.Logic().OnUpdateUserPossessions().Remove(failing);
    EXPECT_TRUE(LoadFromCloud(cloud));
    EXPECT_EQ(SavedGold(), 777);
    EXPECT_EQ(PX::Application::Language(), InGameLanguage::Korean);
    EXPECT_EQ(oldProgress->ChapterNumber, 1);
    // The player has a game now, so a new one is refused.
    EXPECT_FALSE(game_.StartNewPlayer());
}

TEST_F(Persistence, ACloudGameIsWrittenAtOnceAndItsMendsAreToldAsTheCloudSaves) {
    ASSERT_TRUE(game_.Logic().TryGetBossModeInfo());
    game_.Logic().SaveUserIngameData(false);
    // The cloud's game has 777 gold and the local one gets 100, so the amount alone tells which of
    // them the file holds.
    const std::string good = WithPart(PX::IO::DataFileManager::ReadFile("DbSet").value(),
                                      "userGame/possessions/possessions", R"(["0", "0", "0", "0", "777"])");
    const std::pair<std::string, const char*> cases[] = {
        {WithPart(good, "bossmode/chapter", R"("0")"), "at boss stage 0-1"},
        {WithPart(good, "user/language", R"("CN_T")"), "is set to speak ChineseTraditional"},
    };
    for (const auto& [cloud, logged] : cases) {
        SCOPED_TRACE(logged);
        game_.Relaunch();
        SaveWithGold(100);
        log_.TakeWarnings();
        ASSERT_TRUE(LoadFromCloud(cloud));
        // There is one warning, and it speaks of the cloud save and not of the file's path, since
        // the fault does not lie in the local file.
        EXPECT_THAT(log_.TakeWarnings(), ElementsAre(AllOf(HasSubstr("the cloud save"), HasSubstr(logged),
                                                           Not(HasSubstr(File().native())))));
        // The file holds the cloud's game before anything else is played, and kept no copy of the game it replaced.
        EXPECT_EQ(SavedGold(), 777);
        EXPECT_FALSE(fs::exists(File("DbSet.damaged-1")));
        game_.Relaunch();
        EXPECT_EQ(game_.Amount(Gold), 777);
        // What was written is the mended game, so the next start finds nothing to say.
        EXPECT_THAT(log_.TakeWarnings(), testing::IsEmpty());
    }
    game_.Logic().SaveUserIngameData(true);
    EXPECT_FALSE(fs::exists(File("DbSet.damaged-1")));
}

TEST_F(Persistence, ARequestedBackupGoesOutWithTheNextChangeWhileOnline) {
    BackendServiceLogic& backend = *BackendServiceLogic::Instance();
    // The answer comes in a later step, so the account is stored only once the game has run on a
    // little.
    backend.OnExecuteRegisterWithGameCenter("kqplayer", "kq.Player", [&](std::optional<BackendAccount> account) {
        game_.Db().OnUpdateBackendUser(account->UserID, account->SignUpID, account->DisplayName);
    });
    game_.Step(10);

    Platform::Current().IsNetworkReachable = false;
    game_.Db().SetRequireBackup();
    // Saved while offline, so nothing goes out and the request must stay open.
    SaveWithGold(1);
    Platform::Current().IsNetworkReachable = true;
    // The network is back, but nothing has changed since the last save, so this one does not send
    // the backup either.
    game_.Logic().SaveUserIngameData(true);
    EXPECT_TRUE(game_.Db().IsRequireBackup());
    SaveWithGold(2);
    // The request was used up by the save of 2. This save must stay local, and the cloud is
    // expected to hold 2 and not 3.
    SaveWithGold(3);
    game_.Step(10);

    // The next run knows the account from the saved game alone.
    game_.Relaunch();
    std::string copy;
    BackendServiceLogic::Instance()->OnExecuteLoadUserData([&](const CloudSave& save) { copy = save.Text; });
    // The loaded text arrives in a later step, so it may be read only after this.
    game_.Step(10);
    EXPECT_EQ(Require(ConvertUserDataFromJson(copy)).UserGameInfo.Possessions.GetPossessionOf(Gold), 2);
}

TEST_F(Persistence, AChangeOfLanguageIsSavedAndLeadsToTheTitle) {
    int titles = 0;
    AppContext::Hooks().LoadStartScene = [&] { ++titles; };
    // The second call asks for the language already set and must not lead to the title again.
    for (int i = 0; i < 2; ++i) game_.Logic().OnExecuteChangeLanguage(InGameLanguage::Japanese);
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(SaveFile().Load()->UserInfo.Language, InGameLanguage::Japanese);
}

TEST_F(Persistence, AnUpdateMovesAFinishedStoryIntoItsNewChapter) {
    game_.Db().OnUpdateStoryModeStage(1, 3, 3);
    // A start with the same build leaves the story where it was finished, in chapter 1.
    game_.Relaunch();
    EXPECT_EQ(game_.Logic().StoryModeInfo()->Chapter, 1);

    // A lower number among the preferences makes the next start look like the first one after an
    // update, and only then does the story move on to 2-1.
    Platform::Current().Preferences.SetInt("version", BuildSettings::BuildNumber - 1);
    game_.Relaunch();
    EXPECT_EQ(game_.Logic().StoryModeInfo()->Chapter, 2);
    EXPECT_EQ(game_.Logic().StoryModeInfo()->Stage, 1);
}

/// Saves in a scene, where the player can be told.
class SaveFailure : public TestScene {
protected:
    // Unlike its namesake above, it also runs the game on after the save, so that a message box
    // has time to appear before it is counted.
    void SaveWithGold(int gold) {
        game_.SetAmount(Gold, gold);
        game_.Logic().SaveUserIngameData(false);
        game_.Run(1);
    }
    static int SavedGold() { return Require(SaveFile().Load()).UserGameInfo.Possessions.GetPossessionOf(Gold); }
    static std::size_t Boxes() { return Sight::Find("OkMessageBox").size(); }
};

// In the first round the file holds 1 and the saves of 2, 3 and 4 fail, with one box and one
// logged error between them. After the box is closed, 5 fails in silence, and so does the save at
// the pause.
TEST_F(SaveFailure, ThePlayerIsToldOnceAndTheLogHearsOnlyOfChanges) {
    int gold = 1;
    SaveWithGold(gold);
    const std::pair<int, std::string> reasons[] = {
        {ENOSPC, "the disk is full"},
        {EROFS, "its folder cannot be written to"},
        {EIO, "the disk reported an error"},
    };
    for (const auto& [reason, told] : reasons) {
        SCOPED_TRACE(reason);
        const int saved = gold;
        {
            const FileWriteFault fault(reason);
            for (int tries = 0; tries < 3; ++tries) SaveWithGold(++gold);
            EXPECT_EQ(Boxes(), 1u);
            EXPECT_THAT(TextsOf("OkMessageBox"), Contains(HasSubstr(told)));
            EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr(std::generic_category().message(reason))));

            Tap("OkMessageBox/ok");
            SaveWithGold(++gold);
            game_->SetPaused(true), game_->SetPaused(false);
            EXPECT_EQ(Boxes(), 0u);
            // The file still holds the amount from before the fault, while the game goes on with
            // the newest.
            EXPECT_EQ(SavedGold(), saved);
            EXPECT_EQ(game_.Amount(Gold), gold);
        }
        // Nothing has changed since, yet what could not be saved is.
        game_.Logic().SaveUserIngameData(false);
        // One save brings the file up to the newest amount, and the log tells of the recovery. The
        // next reason then starts from a clean state and must be told again.
        EXPECT_EQ(SavedGold(), gold);
        EXPECT_THAT(log_.All(), HasSubstr("saved again"));
        EXPECT_TRUE(log_.TakeErrors().empty());
    }
}

TEST_F(SaveFailure, WhatStandsWhereTheGameWritesIsNamedWholeInEachLanguageAndNeverRemoved) {
    const fs::path writing = PX::IO::AppDataFilePath("DbSet").parent_path() / WritingFolderName;
    const std::pair<InGameLanguage, const char*> languages[] = {
        {InGameLanguage::English, "Move it elsewhere"},
        {InGameLanguage::Korean, "다른 곳으로 옮기면"},
        {InGameLanguage::Japanese, "別の場所へ移すと"},
    };
    // Each takes the name of the folder that the game writes in. The name must be free when one is
    // planted, so every round ends with a save that goes through and leaves no folder behind.
    const std::pair<const char*, std::function<void()>> standIns[] = {
        {"a link", [&] { fs::create_directory_symlink(writing.parent_path(), writing); }},
        {"a plain file", [&] { std::ofstream(writing) << "a note"; }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(writing.c_str(), 0600), 0); }},
    };
    int gold = 1;
    for (const auto& [language, whatToDo] : languages) {
        PX::Application::SetLanguage(language);
        AppContext::Translation()->LoadData(language);
        for (const auto& [what, plant] : standIns) {
            SCOPED_TRACE(testing::Message() << what << " in " << EnumName(language));
            plant();
            // Looks at the link itself and not at the folder behind it, so that a link replaced by
            // a folder would be noticed below.
            const fs::file_type planted = fs::symlink_status(writing).type();
            SaveWithGold(++gold);
            ASSERT_EQ(Boxes(), 1u);
            const std::string told = TextsOf("OkMessageBox").at(0);
            EXPECT_THAT(told, AllOf(HasSubstr(writing.native()), HasSubstr(whatToDo)));
            // Nothing of the system's own words, which are English.
            EXPECT_THAT(told, Not(HasSubstr(std::generic_category().message(ENOTDIR))));
            // The preferences of the new language did not go through either.
            EXPECT_THAT(log_.TakeErrors(), AllOf(Not(testing::IsEmpty()), testing::Each(HasSubstr(writing.native()))));
            EXPECT_EQ(fs::symlink_status(writing).type(), planted);

            Tap("OkMessageBox/ok");
            fs::remove(writing);
            SaveWithGold(++gold);
            EXPECT_EQ(SavedGold(), gold);
            EXPECT_EQ(Boxes(), 0u);
        }
    }
}

TEST_F(SaveFailure, AGameSavesPastAWritingFolderThatReadsAsEveryonesWhereTheFileSystemKeepsNoRights) {
    const fs::path writing = PX::IO::AppDataFilePath("DbSet").parent_path() / WritingFolderName;
    const FileSystemWithoutRights withoutRights;
    for (const fs::perms rights : {fs::perms(0755), fs::perms(0777)}) {
        fs::create_directory(writing);
        // Set explicitly, because the rights of a newly made folder also depend on the process's
        // mask.
        fs::permissions(writing, rights, fs::perm_options::replace);
        // A note that the player left there keeps the folder after the save.
        std::ofstream(writing / "note") << "kept";
        // The rights serve as the gold amount, 493 for 0755 and 511 for 0777, so each round saves
        // a value of its own.
        SaveWithGold(static_cast<int>(rights));
        EXPECT_EQ(SavedGold(), static_cast<int>(rights));
        EXPECT_EQ(Boxes(), 0u);
        // The game must have used the folder as it found it, without trying to change its rights.
        EXPECT_EQ(fs::status(writing).permissions(), rights);
        // Clears the folder and its note, so the next round makes it afresh.
        fs::remove_all(writing);
    }
}

TEST_F(SaveFailure, ABoxThatWentWithItsSceneUnreadIsShownInTheNext) {
    // In force for the whole test: each save here fails, and what is checked is how often the
    // player hears of it.
    const FileWriteFault fault(ENOSPC);
    // The scene that a change is marked in saves it when the next has loaded.
    const auto leaveScene = [&] {
        game_.Db().SetDirty();
        Scenes::Load("Empty");
        game_.Run(1);
    };
    SaveWithGold(1);
    EXPECT_EQ(Boxes(), 1u);
    // The box has not been closed, so it goes with its scene and must come back in the next one.
    // The save made on leaving fails too, but must not add a second box.
    leaveScene();
    EXPECT_EQ(Boxes(), 1u);
    Tap("OkMessageBox/ok");
    // This time the box was read, so the same failure in the next scene stays silent, and the log
    // still holds a single error for the whole test.
    leaveScene();
    EXPECT_EQ(Boxes(), 0u);
    EXPECT_EQ(log_.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Quondel
