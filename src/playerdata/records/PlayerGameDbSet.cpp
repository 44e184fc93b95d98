#include "playerdata/records/PlayerGameDbSet.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Text.h"
#include "config/Const_Values.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel::inline NetDatastructure {
namespace {

constexpr int ShopLogLength = 40;

void StampBuild(PlayerDBSetMetaData& meta) {
    meta.Version = Const_Values::USER_DBSET_VERSION;
    meta.AppVersion = PX::Application::ViewVersionToString();
}

void KeepNewest(std::vector<LogBuyShopNonCashProduct>& log) {
    if (std::ssize(log) > ShopLogLength) log.erase(log.begin(), log.end() - ShopLogLength);
}

/// A handful says what went wrong; a file full of them need not fill the log.
void LogUnreadValues(const PX::JsonIO::JsonReader::UnreadValues& unread, std::string_view source) {
    constexpr std::size_t Named = 10;
    for (std::size_t i = 0; i < std::min(unread.size(), Named); ++i) {
        Log::Warning(
            "The saved game {0} holds '{1}' at {2}, which does not read as its kind: it is taken as 0, or "
            "as the nearest value that the kind holds",
            source, Excerpt(unread[i].Text), unread[i].Path);
    }
    if (unread.size() > Named)
        Log::Warning("The saved game {0} holds {1} more such values", source, unread.size() - Named);
}

}  // namespace

void PlayerGameDbSet::OnProcNewbieUser() {
    UserInfo.LastActiveDate = TimeManager::Now();
    UserGameInfo.SetDefaultTutorial();
}

void PlayerGameDbSet::OnProcBeforeUpload() {
    MetaData.UploadDate = TimeManager::Now();
    StampBuild(MetaData);
}

void PlayerGameDbSet::OnBeforeSerialize() {
    MetaData.SaveDate = TimeManager::Now();
    StampBuild(MetaData);
    KeepNewest(LogBuyNoneCashShopProducts);
}

void PlayerGameDbSet::OnAfterDeserialize() {
    KeepNewest(LogBuyNoneCashShopProducts);
}

void PlayerGameDbSet::Describe(Fields<PlayerGameDbSet>& fields) {
    fields.Add("meta", &PlayerGameDbSet::MetaData);
    fields.Add("user", &PlayerGameDbSet::UserInfo);
    fields.Add("userGame", &PlayerGameDbSet::UserGameInfo);
    fields.Add("logbuyshopnonecash", &PlayerGameDbSet::LogBuyNoneCashShopProducts);
    fields.Add("buyshopproduct", &PlayerGameDbSet::BuyShopProducts);
    fields.Add("activeitem", &PlayerGameDbSet::ActiveItems);
    fields.Add("buytimelimitproduct", &PlayerGameDbSet::BuyTimeLimitProducts);
    fields.Add("dailyadsrewards", &PlayerGameDbSet::DailyAdsRewardsInfos);
    fields.Add("activehero", &PlayerGameDbSet::CurrentHero);
    fields.Add("hero", &PlayerGameDbSet::Heros);
    fields.Add("ghost", &PlayerGameDbSet::Ghosts);
    fields.Add("collection", &PlayerGameDbSet::GhostCollection);
    fields.Add("fightnormal", &PlayerGameDbSet::FightNormalInfo);
    fields.Add("fightselectplay", &PlayerGameDbSet::FightChallengeModeInfo);
    fields.Add("passinfo", &PlayerGameDbSet::PassInfo);
    fields.Add("idlereward", &PlayerGameDbSet::UserIdleReward);
    fields.Add("equipItem", &PlayerGameDbSet::EquipItems);
    fields.Add("achievement", &PlayerGameDbSet::Achievements);
    fields.Add("attandance", &PlayerGameDbSet::AttendanceReward);
    fields.Add("gaugeevent", &PlayerGameDbSet::GaugeEventInfo);
    fields.Add("itemguarantee", &PlayerGameDbSet::EquipItemGuaranteeInfo);
    fields.Add("ghostguarantee", &PlayerGameDbSet::GhostGuaranteeInfo);
    fields.Add("levelpackage", &PlayerGameDbSet::UserLevelPackageInfo);
    fields.Add("commonitems", &PlayerGameDbSet::CommonItems);
    fields.Add("capturereward", &PlayerGameDbSet::UserGhostCaptureInfo);
    fields.Add("bossmode", &PlayerGameDbSet::BossModeInfo);
    fields.Add("mysterybox", &PlayerGameDbSet::MysteryBoxInfo);
    fields.Add("usecoupon", &PlayerGameDbSet::IngameUseCouponInfo);
    fields.Add("exchangeItem", &PlayerGameDbSet::ExchangeItemInfo);
    fields.Add("storymode", &PlayerGameDbSet::StoryModeInfo);
    fields.Add("costume", &PlayerGameDbSet::CostumeData);
    fields.Add("fightdefence", &PlayerGameDbSet::FightDefenceInfo);
    fields.Add("defenceboard", &PlayerGameDbSet::FightDefenceLeaderBoard);
    fields.Add("timebuff", &PlayerGameDbSet::FightInstantBuffInfo);
}

std::optional<std::string> ConvertUserDataToJsonOrNull(PlayerGameDbSet& db) {
    std::optional<std::string> json;
    Log::Guard("ConvertUserDataToJsonOrNull", [&] {
        db.OnBeforeSerialize();
        json = PX::JsonIO::JsonWriter::WriteToString(db);
    });
    return json;
}

std::shared_ptr<PlayerGameDbSet> ConvertUserDataFromJson(std::string_view json, std::string_view source,
                                                         bool* isMended) {
    if (json.empty()) return nullptr;
    const auto db = std::make_shared<PlayerGameDbSet>();
    PX::JsonIO::JsonReader::UnreadValues unread;
    const bool isRead = Log::Guard("ConvertUserDataFromJson", [&] {
        ReadingJsonOf(source, [&] {
            const Json root = Json::Parse(json);
            // The mapper would make a blank game of any other value.
            if (root.Kind() != JsonKind::Object) throw JsonError("A saved game must be a JSON object");
            PX::JsonIO::JsonReader::LoadObject(root, *db, nullptr, &unread);
        });
        db->OnAfterDeserialize();
    });
    if (!isRead) return nullptr;
    LogUnreadValues(unread, source);
    if (isMended) *isMended = !unread.empty();
    return db;
}

}  // namespace Quondel::inline NetDatastructure
