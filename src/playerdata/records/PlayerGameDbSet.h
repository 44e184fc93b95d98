#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "config/workbook/Rows.h"
#include "playerdata/records/DefenceRecords.h"
#include "playerdata/records/FightProgressRecords.h"
#include "playerdata/records/GhostRecords.h"
#include "playerdata/records/HeroRecords.h"
#include "playerdata/records/ItemRecords.h"
#include "playerdata/records/PlayerGameInfo.h"
#include "playerdata/records/PlayerInfo.h"
#include "playerdata/records/RewardRecords.h"
#include "playerdata/records/ShopRecords.h"
#include "playerdata/records/UserEquipItemData.h"
#include "playerdata/records/UserGaugeEventInfo.h"

namespace Quondel::inline NetDatastructure {

/// One player's saved game. The initial value of every member, here and in the records, is part of the format: it is
/// what a game saved without that key gets.
struct PlayerGameDbSet {
    PlayerDBSetMetaData MetaData;
    PlayerInfo UserInfo;
    PlayerGameInfo UserGameInfo;
    /// Newest last.
    std::vector<LogBuyShopNonCashProduct> LogBuyNoneCashShopProducts;
    Rows<BuyShopProductInfo> BuyShopProducts;
    Rows<UserActiveItemInfo> ActiveItems;
    Rows<BuyTimeLimitProduct> BuyTimeLimitProducts;
    Rows<DailyAdsRewardsInfo> DailyAdsRewardsInfos;
    HeroIds CurrentHero = HeroIds::Vidadez;
    Rows<UserHeroCharInfo> Heros;
    Rows<UserGhostCharInfo> Ghosts;
    Rows<UserGhostCollectionInfo> GhostCollection;
    UserFightNormalInfo FightNormalInfo;
    Rows<UserFightChallengeModeInfo> FightChallengeModeInfo;
    Rows<UserPassInfo> PassInfo;
    UserIdleRewardInfo UserIdleReward;
    Rows<UserEquipItemData> EquipItems;
    Rows<UserAchievementStatus> Achievements;
    UserAttendanceRewardInfo AttendanceReward;
    Rows<UserGaugeEventInfo> GaugeEventInfo;
    Rows<UserGuaranteeInfo> EquipItemGuaranteeInfo;
    Rows<UserGuaranteeInfo> GhostGuaranteeInfo;
    Rows<UserPackageInfo> UserLevelPackageInfo;
    Rows<UserCommonItemInfo> CommonItems;
    UserGhostCaptureRewardsInfo UserGhostCaptureInfo;
    UserBossModeInfo BossModeInfo;
    UserMysteryBoxInfo MysteryBoxInfo;
    /// The types of the coupons redeemed.
    std::vector<int> IngameUseCouponInfo;
    Rows<UserExchangeItemData> ExchangeItemInfo;
    UserStoryModeInfo StoryModeInfo;
    Rows<UserCostumeData> CostumeData;
    UserFightDefenceModeInfo FightDefenceInfo;
    UserFightDefenceLeaderboardInfo FightDefenceLeaderBoard;
    Rows<UserFightInstantBuffInfo> FightInstantBuffInfo;

    /// A row of the file that the game cannot use: null or no record, with the key of an earlier row of its list, or
    /// naming what this build does not know. It is left out of play, and written back as it was read, at the end of its
    /// list.
    struct KeptRow {
        /// Such as "costume" or "idlereward/ghosts".
        std::string ListPath;
        Json Row;
    };
    std::vector<KeptRow> KeptRows;

    bool IsValid() const { return MetaData.IsValid(); }

    /// Makes it a game that begins now, with the tutorial ahead.
    void OnProcNewbieUser();
    void OnProcBeforeUpload();
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    static void Describe(Fields<PlayerGameDbSet>& fields);
};

/// The game as its save holds it, unstamped, with the rows left out of play at the end of their lists. Raises JsonError
/// for a value that has no stored text.
Json ToJsonAsItStands(const PlayerGameDbSet& db);
/// Stamps the game with this time and build, and writes it. None, with a logged error, when that fails.
std::optional<std::string> ConvertUserDataToJsonOrNull(PlayerGameDbSet& db);
/// Null for an empty text and, with a logged error that names the source, for one that is no saved game. The caller
/// tests IsValid. A number, truth or date that does not read or is empty, a pair that does not read, a name that names
/// nothing outside a row and a part of another kind are logged with their keys, and make `isMended` true: the game
/// then differs from its text.
std::shared_ptr<PlayerGameDbSet> ConvertUserDataFromJson(std::string_view json,
                                                         std::string_view source = "the cloud save",
                                                         bool* isMended = nullptr);

}  // namespace Quondel::inline NetDatastructure
