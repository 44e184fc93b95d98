/*
 * Checks when a workbook text is refused and what the shop, attendance, coupon, exchange, tutorial
 * and notice lookups answer once one is loaded. A refused load leaves its reason in LoadingError
 * and normally in the log, while LoadTables serves the cases that need just a few rows. Random
 * picks and notices depend on a source of chance or a clock that the test sets up beforehand. The
 * last case reads a version document by itself, without a workbook.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/VersionChecksum.h"
#include "config/shop/AttendanceRewardConfig.h"
#include "config/workbook/GameConfigLoader.h"
#include "config/workbook/GameConfigLookups.h"
#include "framework/json/JsonReader.h"
#include "support/FakeConfigContext.h"
#include "support/LogCapture.h"
#include "support/TestWorkbook.h"

namespace Quondel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Each refusal is logged as an error with its reason, and a text that does not parse on one line with the file that it
// was read from, as the other readers log theirs; an empty text logs nothing.
TEST(GameConfigLoader, SaysWhyAWorkbookIsRefused) {
    using Lines = testing::Matcher<std::vector<std::string>>;
    const Lines unparsed =
        ElementsAre(AllOf(StartsWith("msg=[data/gameconfig: "), EndsWith("], trace=[data/gameconfig]")));
    const auto reason = [](std::string text) -> Lines { return ElementsAre(std::move(text)); };
    // Error need only be part of LoadingError, while Logged must match all lines of the log. Text
    // after a complete object fails to parse, but a bare null parses and is refused with its own
    // reason.
    const struct {
        std::string Text;
        std::string Error;
        Lines Logged;
        bool HasDigest = false;
    } cases[] = {
        {"", "null text!", IsEmpty()},
        {"{", "error! data/gameconfig: ", unparsed},
        {R"({"ConfigInfo": {"Version": 1}} x)", "error! data/gameconfig: ", unparsed},
        {"null", "Parsing error!", reason("Parsing error!")},
        {R"({"meta": {}})", "GameConfigLoader: ConfigInfo is Null !! ",
         reason("GameConfigLoader: ConfigInfo is Null !! ")},
        {R"({"ConfigInfo": {}})", "GameConfigLoader: model version is not correct! 0",
         reason("GameConfigLoader: model version is not correct! 0")},
        {R"({"ConfigInfo": {"Version": 2}})", "GameConfigLoader: model version is not correct! 2",
         reason("GameConfigLoader: model version is not correct! 2")},
        {WorkbookWith(R"("ShopProductConfig": [{"PriceUnit": "Shells"}])"), "ShopProductConfig",
         ElementsAre(HasSubstr("ShopProductConfig"))},
        {WorkbookWith(R"("ShopProductConfig": [{}, null])"), "ShopProductConfig[1] is null",
         ElementsAre(HasSubstr("ShopProductConfig[1] is null"))},
        {WorkbookWith(R"("InGameActiveItemConfig": [{"ItemNumber": 3}, {"ItemNumber": 3}])"), "InGameActiveItemConfig",
         ElementsAre(HasSubstr("InGameActiveItemConfig")), true},
    };
    for (const auto& [text, error, logged, hasDigest] : cases) {
        SCOPED_TRACE(text);
        LogCapture log;
        GameConfigs configs;
        EXPECT_FALSE(GameConfigLoader::LoadFromString(text, configs));
        EXPECT_THAT(configs.LoadingError, HasSubstr(error));
        // The digest is set once the tables have been read and before repeated keys are found. A
        // bad value inside a row therefore leaves it empty, and the repeated item number leaves
        // its 32 characters in place.
        EXPECT_EQ(configs.ConfigsHash.size(), hasDigest ? 32u : 0u);
        EXPECT_THAT(log.TakeErrors(), logged);
    }
}

TEST(Shop, FoldsItsParallelListsIntoRewards) {
    LogCapture log;
    const GameConfigLookups data = LoadTables(R"("ShopProductConfig": [
        {"Product": 1, "ItemPos": ["PossessionJewel", "Ghost"], "ItemNumber": [0, 12], "ItemCount": [500, 1]},
        {"Product": 2, "ItemPos": ["EquipRandomItemAllOne", "Ghost"], "ItemNumber": [4, 5], "ItemCount": [10]}])");

    using enum InGameRewardType;
    // Entry i of the three lists makes reward i: PossessionJewel, 0 and 500 become 500 jewels.
    EXPECT_THAT(data.FindShopProduct(1)->ContainItems,
                ElementsAre(InGameRewardInfo{Jewel, 0, 500}, InGameRewardInfo{Ghost, 12, 1}));
    // Items are counted from 0, so 2 lies past the end and gives an invalid reward instead of
    // failing.
    EXPECT_FALSE(data.FindShopProduct(1)->GetContainItem(2).IsValid());
    // Product 2 has two positions and two numbers but one count. The entry without a count is
    // dropped and the error names the product.
    EXPECT_THAT(data.FindShopProduct(2)->ContainItems, ElementsAre(InGameRewardInfo{RandomEquipItem, 4, 10}));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("ShopProductConfig 2")));
}

TEST(Shop, PicksAnyOtherProductOfAPlace) {
    const GameConfigLookups data = LoadTables(R"("ShopProductConfig": [
        {"Product": 1, "Category": ["Default", "TimeLimit"]}, {"Product": 2, "Category": ["Default"]},
        {"Product": 3, "Category": ["Default"]}, {"Product": 4}])");
    const ShopProductConfigManagement& shop = data.ShopProducManagement();

    // The fixed seed makes the forty draws repeat from run to run. The set drops repeats and
    // sorts, so the check does not depend on the order of the draws.
    Random random(1);
    const Random::Use use(random);
    std::set<int> picked;
    for (int i = 0; i < 40; ++i) picked.insert(shop.PickRandom(ShopPlaceCategory::Default, 2)->Product);
    // The second argument of PickRandom is the product to leave out. Product 4 names no category
    // and is not offered here.
    EXPECT_THAT(picked, ElementsAre(1, 3));
    EXPECT_EQ(shop.PickRandom(ShopPlaceCategory::TimeLimit, 9)->Product, 1);
    // Product 1 is the only one in this place, so leaving it out leaves nothing to pick.
    EXPECT_FALSE(shop.PickRandom(ShopPlaceCategory::TimeLimit, 1));
    EXPECT_FALSE(shop.PickRandom(ShopPlaceCategory::GrowthPackage, 9));
}

TEST(Attendance, TakesTheLastBandOfALevelOrElseTheFirst) {
    AttendanceRewardConfig day;
    // A day without bands gives an invalid reward.
    EXPECT_FALSE(day.Reward(1).IsValid());
    for (const IntRange levels : {IntRange{1, 10}, IntRange{11, 20}, IntRange{18, 25}}) {
        // The upper end of the band doubles as its count, so the count shows which band was
        // chosen.
        const AttendanceRewardGroupConfig band{0, levels, {InGameRewardType::Gold, 0, levels.Max}};
        day.RewardConfig.push_back(std::make_shared<AttendanceRewardGroupConfig>(band));
    }
    EXPECT_EQ(day.Reward(15).Count, 20);
    // Level 19 lies in both 11 to 20 and 18 to 25, and the later band wins. Level 30 lies in none
    // and falls back to the first band, with its count of 10.
    EXPECT_EQ(day.Reward(19).Count, 25);
    EXPECT_EQ(day.Reward(30).Count, 10);
}

TEST(Lookups, FindCouponsByTheirLowerCaseCode) {
    const GameConfigLookups data =
        LoadTables(R"("IngameCouponRewardConfig": [{"Type": 1}, {"Type": 2, "Code": "BOO"}])");
    // The code is kept in lower case but the argument is compared as it is, so a caller has to
    // lower what the player typed before asking.
    EXPECT_EQ(data.FindIngameCouponRewardConfig("boo")->Type, 2);
    EXPECT_FALSE(data.FindIngameCouponRewardConfig("BOO"));
    EXPECT_FALSE(data.FindIngameCouponRewardConfig(""));
}

TEST(Lookups, FindExchangeOffersAndTutorialSteps) {
    const GameConfigLookups data = LoadTables(R"(
        "ItemExchangeListConfig": [{"Index": 7, "Group": 1, "PriceType": "CommonItem", "PriceIdentity": 3,
            "PriceCount": 20, "RewardType": "EquipItemRandomRare+", "RewardCount": 1}, {"Index": 8, "Group": 2}],
        "TutorialConfigs": [{"Type": "WeaponViewSeconds", "Condition": "FirstLobby|WeaponViewFirst"}])");

    const auto offer = data.FindItemExchangeListConfig(7);
    EXPECT_EQ(offer->Price, (InGamePriceInfo{InGamePriceType::CommonItem, 3, 20}));
    // The plus sign in the text stands for the Plus at the end of the member's name, and the
    // identity left out of the row becomes 0.
    EXPECT_EQ(offer->Reward, (InGameRewardInfo{InGameRewardType::EquipItemRandomRarePlus, 0, 1}));
    EXPECT_THAT(data.FindItemExchangeListConfigs(1), ElementsAre(offer));
    // An unknown group gives an empty list, so callers can loop over it without a check.
    EXPECT_THAT(data.FindItemExchangeListConfigs(3), IsEmpty());
    // The condition joins two flags with a bar; the result 6 has two bits set, 2 and 4. The
    // workbook's "WeaponViewSeconds" is read as the member WeaponViewSecond.
    EXPECT_EQ(ToNumber(data.FindTutorialConfig(TutorialDefFlags::WeaponViewSecond)->ConditionFlags), 6);
}

TEST(Lookups, FindANoticeOnlyWhileItRuns) {
    const GameConfigLookups data = LoadTables(R"("NoticePopupOpenSystemConfig": [
        {"PopupName": "Fair", "StartTime": "2027-03-01 00:00", "EndTime": "2027-03-08 00:00"}])");
    const DateTime start(2027, 3, 1), end(2027, 3, 8);
    const TimeSpan tick(1);
    FakeConfigContext context;
    // Both ends belong to the running time: one tick before the start or after the end is already
    // outside.
    for (const auto& [time, runs] : {std::pair{start - tick, false}, {start, true}, {end, true}, {end + tick, false}}) {
        context.Time = time;
        EXPECT_EQ(data.FindNoticePopupSystemConfig("Fair") != nullptr, runs) << time.ToString();
        // The name must match in case even while the notice runs.
        EXPECT_FALSE(data.FindNoticePopupSystemConfig("fair"));
    }
}

TEST(VersionChecksum, IsValidOnlyWithABuildNumber) {
    using PX::JsonIO::JsonReader::ReadFromString;
    EXPECT_FALSE(ReadFromString<VersionChecksum>("{}")->IsValid());
    const auto document = ReadFromString<VersionChecksum>(R"({"AOSV": 36, "DMAVAOS": 40})");
    // AOSV is the build number here; without it the document still reads but is not valid.
    EXPECT_TRUE(document->IsValid());
    EXPECT_EQ(document->DefencePlayAvailableVersion(), 40);
    // The text names no start date, so this is the default.
    EXPECT_EQ(document->BossModeStartDateTime, DateTime(2023, 3, 16));
}

}  // namespace
}  // namespace Quondel
