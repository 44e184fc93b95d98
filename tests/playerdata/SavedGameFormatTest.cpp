/*
 * Pins down the saved game as text: which records and keys it holds, in what order, and how
 * reading treats incomplete, unusable or newer data. Several tests start a fresh test player, may
 * play it to a late game, save through the game logic, and compare the stored text or its parsed
 * tree with literals. Others hand text straight to the converter and look at the result and the
 * captured errors. A test that reads the stored text after changing the game saves first, because
 * that text comes from the data file and not from memory. The header cases at the end need no
 * game.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "base/BuildSettings.h"
#include "base/Json.h"
#include "base/Text.h"
#include "framework/io/DataFileManager.h"
#include "support/LateGame.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"

namespace Quondel {
namespace {

class SavedGameFormat : public testing::Test {
protected:
    static std::string Stored() { return PX::IO::DataFileManager::ReadFile("DbSet").value(); }

    /// The keys of a record, or of the first record of a list.
    static std::string KeysOf(const Json& node) {
        // A list is judged by its first record alone, so it has to hold at least one before its
        // keys can be compared. The test of all records therefore plays to the end first.
        if (node.Kind() == JsonKind::Array) return KeysOf(node.Children().at(0).Value);
        std::vector<std::string> keys;
        // A plain value has no children and gives the empty text, which is what the table of
        // records expects for activehero and usecoupon.
        for (const JsonChild& child : node.Children()) keys.push_back(child.Key);
        return Join(keys, " ");
    }

    // Declared before the player, so it is built first and destroyed last and is in place while
    // the player starts and ends.
    LogCapture log_;
    TestPlayer game_;
};

// No save is called before the read, so starting the game has to have stored it.
TEST_F(SavedGameFormat, ANewPlayerIsWrittenAtOnce) {
    const Json root = Json::Parse(Stored());
    const auto printed = [&](std::string_view key) { return Require(root.Find(key)).Print(); };

    EXPECT_EQ(printed("meta"),
              R"({"version":"1", "date":"2027-03-02 09:00", "uploaddate":"0001-01-01 00:00", "app-version":")" +
                  PX::Application::ViewVersionToString() + R"(", "environment":"Production"})");
    // The login and save times equal the date in meta, so all three must come from the same clock
    // reading.
    EXPECT_EQ(printed("user"), R"({"platform":"AOSGooglePlay", "gamecenter":{}, "playfab":{}, "language":"None", )"
                               R"("logindate":"2027-03-02 09:00", "savedate":"2027-03-02 09:00"})");
    EXPECT_THAT(printed("userGame"), testing::StartsWith(R"({"simplebool":"4", "possessions":{"possessions":[ "0", )"));
    EXPECT_THAT(printed("userGame"), testing::EndsWith(R"("tutorial":"0"})"));
    EXPECT_EQ(
        printed("hero"),
        R"([ {"number":"1", "lv":"1", "adv":"0", "equips":[ "0,0", "1,0", "2,0", "3,0", "4,0" ], "costume":"1"} ])");
    EXPECT_EQ(printed("costume"), R"([ {"id":"1", "lock":"True", "cond":"0", "lv":"1", "advlv":"0"} ])");
    EXPECT_EQ(printed("activehero"), R"("Vidadez")");
    // A player without ghosts gets null here and not an empty list, so reading has to accept null
    // in place of a list.
    EXPECT_EQ(printed("ghost"), "null");
}

TEST_F(SavedGameFormat, TheFullestGameTakesAFractionOfWhatALoadReads) {
    PlayToTheEnd(game_.Db());
    game_.Logic().SaveUserIngameData(true);
    // The file has to stay below a tenth of the limit. Multiplying the size avoids the rounding
    // that dividing the limit would bring.
    EXPECT_LT(std::filesystem::file_size(PX::IO::AppDataFilePath(SaveFile::Name)) * 10, SaveFile::MaxBytes);
}

TEST_F(SavedGameFormat, EveryRecordHasItsKeysInOrder) {
    PlayToTheEnd(game_.Db());
    game_.Logic().SaveUserIngameData(true);
    const Json root = Json::Parse(Stored());

    // Rows are compared by position and keys letter for letter, capitals included. A renamed key
    // would be a missing one to a game saved earlier, and missing keys are filled with defaults
    // without being refused.
    const std::pair<std::string, std::string_view> records[] = {
        {"meta", "version date uploaddate app-version environment"},
        {"user", "platform gamecenter playfab language logindate savedate"},
        {"userGame", "simplebool possessions chargecandy tutorial"},
        {"logbuyshopnonecash", "time reward"},
        {"buyshopproduct", "number count"},
        {"activeitem", "num cnt"},
        {"buytimelimitproduct", "product time"},
        {"dailyadsrewards", "id count time"},
        {"activehero", ""},
        {"hero", "number lv adv equips costume"},
        {"ghost", "number cnt"},
        {"collection", "group active lv"},
        {"fightnormal", "chapter stage acckill accfight rewardhighest startstage"},
        {"fightselectplay", "part chapter reward remain charge acckill accfight"},
        {"passinfo", "group paidrewardlist freerewardlist"},
        {"idlereward", "group Index ghosts golds jewels skein ads"},
        {"equipItem", "id mId lv count"},
        {"achievement", "type count reward"},
        {"attandance", "time group num"},
        {"gaugeevent", "starttime logintime rewards currentpoint index queststatus completequests"},
        {"itemguarantee", "count id"},
        {"ghostguarantee", "count id"},
        {"levelpackage", "id count"},
        {"commonitems", "num cnt"},
        {"capturereward", "rewards count time version"},
        {"bossmode", "season chapter stage maxhp hp today todayad end"},
        {"mysterybox", "phase box acquire"},
        {"usecoupon", ""},
        {"exchangeItem", "group count"},
        {"storymode", "chapter stage clear story"},
        {"costume", "id lock cond lv advlv"},
        {"fightdefence", "season enddate updatetime stage remain acckill accfight mission missionreward"},
        {"defenceboard", "ver stage kill reservedstage reservedkillnum update reset confirm rewardversion"},
        {"timebuff", "id time paid"},
    };
    // Has to stop the test on a mismatch, because the loop indexes the children by row and would
    // run past the end of a shorter list. It also catches a new record that has no row here.
    ASSERT_EQ(root.Children().size(), std::size(records));
    for (std::size_t i = 0; i < std::size(records); ++i) {
        const JsonChild& stored = root.Children()[i];
        EXPECT_EQ(stored.Key, records[i].first);
        EXPECT_EQ(KeysOf(stored.Value), records[i].second) << stored.Key;
    }
}

TEST_F(SavedGameFormat, AGameIsLoadedUnchanged) {
    // The first round saves the new player, the second the same player after a late game, so both
    // sparse and full records make the trip.
    for (const bool isLateGame : {false, true}) {
        if (isLateGame) PlayToTheEnd(game_.Db());
        game_.Logic().SaveUserIngameData(true);
        const std::string saved = Stored();

        // Starts as true so that the false below proves the converter set it: text the game wrote
        // itself needs no mending.
        bool isMended = true;
        EXPECT_TRUE(ConvertUserDataFromJson(saved, "the file", &isMended));
        EXPECT_FALSE(isMended);
        game_.KillAndRelaunch();
        EXPECT_FALSE(game_.Logic().IsNewbiUser());
        EXPECT_EQ(game_.Db().ConvertUserDataToJsonOrNull(), saved);
    }
}

TEST_F(SavedGameFormat, MissingKeysTakeTheirDefaults) {
    // Leaves out nearly every record, gives an achievement only its type, and adds a key the game
    // does not know. None of this may make the result invalid.
    const auto db = ConvertUserDataFromJson(R"({"meta": {}, "achievement": [{"type": "3"}], "later": "1"})");
    ASSERT_TRUE(db && db->IsValid());
    EXPECT_TRUE(db->UserGameInfo.IsClearTutorial(TutorialDefFlags::ContentsView));
    // The default is -1 and not 0, so a plain zero-initialised field would be wrong here.
    EXPECT_EQ(db->Achievements.at(0)->RewardIndex, -1);
    EXPECT_THAT(ConvertUserDataToJsonOrNull(*db).value(), testing::HasSubstr(R"("possessions":{}, )"));
}

TEST_F(SavedGameFormat, WhatIsNoSavedGameIsRefused) {
    // Empty text is refused without an error. Had it logged one, the first round of the loop would
    // take two errors where it expects exactly one.
    EXPECT_FALSE(ConvertUserDataFromJson(""));
    for (const char* text : {"5", "[1]", "null", R"({"meta": )"}) {
        EXPECT_FALSE(ConvertUserDataFromJson(text)) << text;
        // No source name is passed, so the message falls back to naming the cloud save. Taking the
        // errors also empties the log for the next text.
        EXPECT_THAT(log_.TakeErrors(), testing::ElementsAre(testing::HasSubstr("the cloud save"))) << text;
    }
}

TEST_F(SavedGameFormat, TheShopLogKeepsItsNewestForty) {
    // The count doubles as a serial number: of 57 entries the oldest 17 go, so the first one left
    // carries 18.
    for (int i = 1; i <= 57; ++i) game_.Db().OnInsertLogBuyNoneCashShopProduct("p", {InGameRewardType::Gold, 0, i});
    game_.Relaunch();
    const auto& lines = game_.Db().Dbset().LogBuyNoneCashShopProducts;
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(lines.front().Reward.Count, 18);
}

// The text is a version, a space and a build number. Either part being higher makes it newer, even
// when the other is lower, and a trailing ".0" changes nothing. Empty text is not newer, but a
// build that is blank, has letters or is too large for a number counts as newer, so doubt falls on
// that side.
TEST(SavedGameHeader, ALaterBuildOrVersionOrOneThatCannotBeReadIsNewerAndAVersionAloneIsWeighedByItself) {
    const std::string ours(BuildSettings::Version);
    const int build = BuildSettings::BuildNumber;
    const std::pair<std::string, bool> cases[] = {
        {Format("{0} {1}", ours, build), false},
        {Format("{0} {1}", ours, build - 1), false},
        {Format("{0}.0 {1}", ours, build), false},
        {Format("0.9.12 {0}", build - 1), false},
        {"", false},
        {Format("{0} {1}", ours, build + 1), true},
        {Format("0.9.12 {0}", build + 1), true},
        {Format("99.0.00 {0}", build), true},
        {Format("99.0.00 {0}", build - 1), true},
        {Format("{0}.1 {1}", ours, build - 1), true},
        {"99.0.00", true},
        {"2.0.00", true},
        {ours, false},
        {"0.9.12", false},
        {"57", true},
        {Format("{0} x", ours), true},
        {Format("{0} {1}b", ours, build), true},
        {Format("{0} ", ours), true},
        {Format("{0} 99999999999", ours), true},
        {Format("{0}-beta {1}", ours, build), true},
        {Format("2.0 beta {0}", build), true},
        {Format(".1 {0}", build), true},
    };
    for (const auto& [text, isNewer] : cases) {
        // Only the version text is set, so the answer cannot depend on the dates or other header
        // fields.
        const PlayerDBSetMetaData meta{.AppVersion = text};
        EXPECT_EQ(meta.IsFromNewerBuild(), isNewer) << text;
    }
}

}  // namespace
}  // namespace Quondel
