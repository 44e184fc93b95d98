#include "playerdata/records/PlayerGameDbSet.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "base/Log.h"
#include "base/Text.h"
#include "config/Const_Values.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"
#include "framework/json/WriteBack.h"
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

using PX::JsonIO::WriteBackDifference;
using PX::JsonIO::JsonReader::UnknownKeys;
using PX::JsonIO::JsonReader::UnreadValue;
using PX::JsonIO::JsonReader::UnreadValues;

/// A handful says what went wrong; a file full of them need not fill the log.
template <class Item, class Describe>
void LogEach(const std::vector<Item>& items, std::string_view source, Describe describe) {
    constexpr std::size_t Named = 10;
    for (std::size_t i = 0; i < std::min(items.size(), Named); ++i) Log::Warning("{0}", describe(items[i]));
    if (items.size() > Named)
        Log::Warning("The saved game {0} holds {1} more such things", source, items.size() - Named);
}

void LogMendedValues(const UnreadValues& unread, const UnknownKeys& unknownKeys,
                     const std::vector<std::string>& repeatedKeys, const std::vector<WriteBackDifference>& differences,
                     std::string_view source) {
    LogEach(unread, source, [&](const UnreadValue& value) {
        if (!value.KindWanted.empty())
            return Format(
                "The saved game {0} holds {1} at {2}, where {3} belongs: it is played as it would be without it",
                source, Excerpt(value.Text), value.Path, value.KindWanted);
        return value.NamesNoMember
                   ? Format(
                         "The saved game {0} holds '{1}' at {2}, which names nothing that this build knows: it is "
                         "played as it would be without it",
                         source, Excerpt(value.Text), value.Path)
                   : Format(
                         "The saved game {0} holds '{1}' at {2}, which does not read as its kind: it is taken as "
                         "0, the earliest date, or the nearest value that the kind holds",
                         source, Excerpt(value.Text), value.Path);
    });
    LogEach(unknownKeys, source, [&](const std::string& path) {
        return Format("The saved game {0} holds {1}, which this build does not know: it is left out", source,
                      Excerpt(path));
    });
    LogEach(repeatedKeys, source, [&](const std::string& key) {
        return Format("The saved game {0} gives the key '{1}' more than once: all but the last are left out", source,
                      Excerpt(key));
    });
    LogEach(differences, source, [&](const WriteBackDifference& difference) {
        if (difference.Written.empty())
            return Format(
                "The saved game {0} holds {1} at {2}, which the game would not write back: it is played "
                "without it",
                source, Excerpt(difference.Held), difference.Path);
        return Format("The saved game {0} holds {1} at {2}, which the game would write back as {3}: it is played so",
                      source, Excerpt(difference.Held), difference.Path, Excerpt(difference.Written));
    });
}

/// The places where the game, once read, would write back what the file did not hold, less those named already.
std::vector<WriteBackDifference> WriteBackDifferences(const Json& root, const PlayerGameDbSet& db,
                                                      const UnreadValues& unread, const UnknownKeys& unknownKeys) {
    std::vector<WriteBackDifference> differences =
        PX::JsonIO::WriteBackDifferences(root, PX::JsonIO::JsonWriter::ToJson(db));
    std::erase_if(differences, [&](const WriteBackDifference& difference) {
        const auto isAbove = [&](std::string_view place) { return PX::JsonIO::IsAtOrBelow(difference.Path, place); };
        return std::ranges::any_of(unread, isAbove, &UnreadValue::Path) || std::ranges::any_of(unknownKeys, isAbove);
    });
    return differences;
}

/// The oldest rows of a shop's log longer than the game keeps, which it drops as it takes the game up.
std::vector<WriteBackDifference> DroppedShopLogRows(const Json& root, const PlayerGameDbSet& db) {
    std::vector<WriteBackDifference> dropped;
    const Json* log = root.Find("logbuyshopnonecash");
    if (!log || log->Kind() != JsonKind::Array) return dropped;
    const std::ptrdiff_t count =
        std::min(std::ssize(db.LogBuyNoneCashShopProducts) - ShopLogLength, std::ssize(log->Children()));
    for (std::ptrdiff_t i = 0; i < count; ++i)
        dropped.push_back({Format("logbuyshopnonecash[{0}]", i), log->Children()[i].Value.Print(), ""});
    return dropped;
}

/// Takes the marked elements out of a list, in their order, and leaves the others in theirs. A whole list of them
/// takes no longer than one.
std::vector<Json> TakeMarked(Json& list, const std::vector<bool>& isMarked) {
    std::vector<Json> left, taken;
    for (std::size_t i = list.Children().size(); i-- > 0;) (isMarked[i] ? taken : left).push_back(list.TakeChild(i));
    std::ranges::reverse(taken);
    for (auto element = left.rbegin(); element != left.rend(); ++element) list.Append(std::move(*element));
    return taken;
}

/// Says why a row is left out; a file full of them need not fill the log.
class LeftOutRows {
public:
    explicit LeftOutRows(std::string_view source) : source_(source) {}
    ~LeftOutRows() {
        if (count_ > Named)
            Log::Warning("The saved game {0} holds {1} more rows that are left out", source_, count_ - Named);
    }

    void Tell(std::string_view at, std::string_view why) {
        if (++count_ > Named) return;
        Log::Warning("The saved game {0} holds a row at {1} that {2}: it is kept in the file, but left out of play",
                     source_, at, why);
    }

private:
    static constexpr std::size_t Named = 10;
    std::string_view source_;
    std::size_t count_ = 0;
};

/// Where a node lies in the tree: its parent and its place there, and the outermost list that holds it, if any.
struct Place {
    const Json* Parent = nullptr;
    std::size_t Index = 0;
    std::size_t Depth = 0;
    const Json* List = nullptr;
    std::size_t Row = 0;
    std::string ListPath;
};

/// Finds the places of the wanted paths, which are written as the mapper writes them: "hero[2]/lv".
void FindPlaces(const Json& node, const std::string& path, const Place& within,
                const std::unordered_set<std::string>& wanted, std::unordered_map<std::string, Place>& found) {
    for (std::size_t index = 0; index < node.Children().size(); ++index) {
        const JsonChild& child = node.Children()[index];
        const bool isList = node.Kind() == JsonKind::Array;
        const std::string childPath = isList         ? Format("{0}[{1}]", path, index)
                                      : path.empty() ? child.Key
                                                     : path + '/' + child.Key;
        Place place{&node, index, within.Depth + 1, within.List, within.Row, within.ListPath};
        if (isList && !within.List) {
            place.List = &node;
            place.Row = index;
            place.ListPath = path;
        }
        if (wanted.contains(childPath)) found.emplace(childPath, place);
        FindPlaces(child.Value, childPath, place, wanted, found);
    }
}

/// Takes out of the tree each row of a list that holds a number naming no member of its kind, and keeps it. Such a
/// value outside any list is taken out alone, so that the game plays as if it were missing.
void TakeOutWhatNamesNothing(Json& root, const UnreadValues& unread, std::vector<PlayerGameDbSet::KeptRow>& kept,
                             LeftOutRows& leftOut) {
    std::unordered_set<std::string> wanted;
    for (const UnreadValue& value : unread) {
        if (value.NamesNoMember) wanted.insert(value.Path);
    }
    std::unordered_map<std::string, Place> places;
    FindPlaces(root, "", Place{}, wanted, places);

    // Alone, the deepest first and the last first in each parent, so that no place moves before it is taken.
    std::map<std::tuple<std::size_t, const Json*, std::size_t>, std::string, std::greater<>> alone;
    std::map<const Json*, std::pair<std::string, std::vector<bool>>> lists;
    for (const auto& [path, place] : places) {
        if (place.List) {
            auto& [listPath, isMarked] = lists[place.List];
            listPath = place.ListPath;
            isMarked.resize(place.List->Children().size());
            isMarked[place.Row] = true;
        } else {
            alone.try_emplace({place.Depth, place.Parent, place.Index}, path);
        }
    }
    for (const auto& [list, marks] : lists) {
        const auto& [listPath, isMarked] = marks;
        for (std::size_t row = 0; row < isMarked.size(); ++row) {
            if (isMarked[row]) leftOut.Tell(Format("{0}[{1}]", listPath, row), "names what this build does not know");
        }
        for (Json& row : TakeMarked(*const_cast<Json*>(list), isMarked)) kept.push_back({listPath, std::move(row)});
    }
    for (const auto& [at, path] : alone) const_cast<Json*>(std::get<1>(at))->TakeChild(std::get<2>(at));
}

/// A row that is null, a record without members or another kind of value would be played as a made-up one.
bool IsNoRecord(const Json& list, std::string_view listPath, std::size_t index, LeftOutRows& leftOut) {
    const Json& row = list.Children()[index].Value;
    const bool isEmpty = row.IsNull() || (row.Kind() == JsonKind::Object && row.Children().empty());
    if (row.Kind() == JsonKind::Object && !isEmpty) return false;
    leftOut.Tell(Format("{0}[{1}]", listPath, index), isEmpty ? "is empty" : "is no record");
    return true;
}

/// Takes the marked rows out of a list and out of the tree, and keeps their text.
template <class Row>
void TakeOut(std::vector<Row>& rows, Json& list, std::string_view listPath, const std::vector<bool>& isMarked,
             std::vector<PlayerGameDbSet::KeptRow>& kept) {
    if (std::ranges::find(isMarked, true) == isMarked.end()) return;
    for (Json& row : TakeMarked(list, isMarked)) kept.push_back({std::string(listPath), std::move(row)});
    std::size_t used = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!isMarked[i]) rows[used++] = std::move(rows[i]);
    }
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(used), rows.end());
}

/// The node at a path of keys, such as "idlereward/ghosts".
Json* FindByPath(Json& root, std::string_view path) {
    Json* node = &root;
    for (const std::string_view key : Split(path, '/')) {
        if (!(node = node->Find(key))) return nullptr;
    }
    return node;
}

/// Takes out of a list of records each one that is no record or repeats the key of one before it, and keeps its text.
template <class Record>
void TakeOutUnusableRows(Rows<Record>& rows, Json& root, std::string_view listPath,
                         std::vector<PlayerGameDbSet::KeptRow>& kept, LeftOutRows& leftOut) {
    Json* list = FindByPath(root, listPath);
    if (!list || list->Children().size() != rows.size()) return;
    std::unordered_set<decltype(std::declval<const Record&>().Key())> keys;
    std::vector<bool> isUnusable(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!IsNoRecord(*list, listPath, i, leftOut)) {
            if (keys.insert(rows[i]->Key()).second) continue;
            leftOut.Tell(Format("{0}[{1}]", listPath, i), Format("has the key {0} of an earlier row", rows[i]->Key()));
        }
        isUnusable[i] = true;
    }
    TakeOut(rows, *list, listPath, isUnusable, kept);
}

/// The same for a list whose records are held as values, which has no keys to repeat.
template <class Record>
void TakeOutUnusableRows(std::vector<Record>& rows, Json& root, std::string_view listPath,
                         std::vector<PlayerGameDbSet::KeptRow>& kept, LeftOutRows& leftOut) {
    Json* list = FindByPath(root, listPath);
    if (!list || list->Children().size() != rows.size()) return;
    std::vector<bool> isNoRecord(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) isNoRecord[i] = IsNoRecord(*list, listPath, i, leftOut);
    TakeOut(rows, *list, listPath, isNoRecord, kept);
}

void TakeOutUnusableRows(PlayerGameDbSet& db, Json& root, std::vector<PlayerGameDbSet::KeptRow>& kept,
                         LeftOutRows& leftOut) {
    const auto takeOut = [&](auto& rows, std::string_view key) { TakeOutUnusableRows(rows, root, key, kept, leftOut); };
    takeOut(db.BuyShopProducts, "buyshopproduct");
    takeOut(db.LogBuyNoneCashShopProducts, "logbuyshopnonecash");
    takeOut(db.ActiveItems, "activeitem");
    takeOut(db.BuyTimeLimitProducts, "buytimelimitproduct");
    takeOut(db.DailyAdsRewardsInfos, "dailyadsrewards");
    takeOut(db.Heros, "hero");
    takeOut(db.Ghosts, "ghost");
    takeOut(db.GhostCollection, "collection");
    takeOut(db.FightChallengeModeInfo, "fightselectplay");
    takeOut(db.PassInfo, "passinfo");
    takeOut(db.UserIdleReward.GhostRewards, "idlereward/ghosts");
    takeOut(db.EquipItems, "equipItem");
    takeOut(db.Achievements, "achievement");
    takeOut(db.GaugeEventInfo, "gaugeevent");
    takeOut(db.EquipItemGuaranteeInfo, "itemguarantee");
    takeOut(db.GhostGuaranteeInfo, "ghostguarantee");
    takeOut(db.UserLevelPackageInfo, "levelpackage");
    takeOut(db.CommonItems, "commonitems");
    takeOut(db.ExchangeItemInfo, "exchangeItem");
    takeOut(db.CostumeData, "costume");
    takeOut(db.FightInstantBuffInfo, "timebuff");
}

/// Puts the rows left out of play back at the end of their lists.
void PutBack(const std::vector<PlayerGameDbSet::KeptRow>& kept, Json& root) {
    for (const PlayerGameDbSet::KeptRow& row : kept) {
        Json* node = &root;
        for (const std::string_view key : Split(row.ListPath, '/')) {
            if (node->Kind() != JsonKind::Object) break;
            Json* next = node->Find(key);
            node = next && !next->IsNull() ? next : &node->Set(key, Json::Object());
        }
        if (node->Kind() == JsonKind::Object && node->Children().empty()) *node = Json::Array();
        if (node->Kind() == JsonKind::Array) node->Append(row.Row);
    }
}

/// Progress that the rules could never have made would leave the player with no stage to play.
bool BringProgressIntoRange(UserFightNormalInfo& normal, std::string_view source) {
    const int chapter = std::clamp(normal.ChapterNumber, 1, Const_Values::MAX_CHAPTER_NORMAL);
    const int stage = std::max(normal.StageNumber, 1);
    if (chapter == normal.ChapterNumber && stage == normal.StageNumber) return false;
    Log::Warning(
        "The saved game {0} stands at chapter {1}, stage {2}, which the game never reaches: it goes on "
        "from chapter {3}, stage {4}",
        source, normal.ChapterNumber, normal.StageNumber, chapter, stage);
    normal.ChapterNumber = chapter;
    normal.StageNumber = stage;
    return true;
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

Json ToJsonAsItStands(const PlayerGameDbSet& db) {
    Json root = PX::JsonIO::JsonWriter::ToJson(db);
    PutBack(db.KeptRows, root);
    return root;
}

std::optional<std::string> ConvertUserDataToJsonOrNull(PlayerGameDbSet& db) {
    std::optional<std::string> json;
    Log::Guard("ConvertUserDataToJsonOrNull", [&] {
        db.OnBeforeSerialize();
        json = ToJsonAsItStands(db).Print();
    });
    return json;
}

std::shared_ptr<PlayerGameDbSet> ConvertUserDataFromJson(std::string_view json, std::string_view source,
                                                         bool* isMended) {
    if (json.empty()) return nullptr;
    auto db = std::make_shared<PlayerGameDbSet>();
    UnreadValues unread;
    UnknownKeys unknownKeys;
    std::vector<std::string> repeatedKeys;
    std::vector<WriteBackDifference> differences;
    const bool isRead = Log::Guard("ConvertUserDataFromJson", [&] {
        ReadingJsonOf(source, [&] {
            Json root = Json::Parse(json, &repeatedKeys);
            // The mapper would make a blank game of any other value.
            if (root.Kind() != JsonKind::Object) throw JsonError("A saved game must be a JSON object");
            // What lies inside a row left out of play stays in the file as it was read: it mends nothing, and is
            // not logged as if it did. So once rows are taken out the game is read again, and only that read is heard.
            Log::Hold read;
            UnreadValues alone;
            const auto readGame = [&] {
                read.Drop();
                unknownKeys.clear();
                unread = alone;
                db = std::make_shared<PlayerGameDbSet>();
                read.Keep([&] { PX::JsonIO::JsonReader::LoadObject(root, *db, &unknownKeys, &unread); });
            };
            readGame();
            std::vector<PlayerGameDbSet::KeptRow> kept;
            LeftOutRows leftOut(source);
            if (std::ranges::any_of(unread, &UnreadValue::NamesNoMember)) {
                TakeOutWhatNamesNothing(root, unread, kept, leftOut);
                std::ranges::copy_if(unread, std::back_inserter(alone), [](const UnreadValue& value) {
                    return value.NamesNoMember && value.Path.find('[') == std::string::npos;
                });
                readGame();
            }
            const std::size_t namedNothing = kept.size();
            TakeOutUnusableRows(*db, root, kept, leftOut);
            if (kept.size() > namedNothing) readGame();
            db->KeptRows = std::move(kept);
            // What the game would write back differently, the first save would put over the only copy of it; so it
            // would the rows that the game drops as it takes the game up, which are compared as rows left out.
            differences = DroppedShopLogRows(root, *db);
            std::ranges::move(WriteBackDifferences(root, *db, unread, unknownKeys), std::back_inserter(differences));
            db->OnAfterDeserialize();
        });
    });
    if (!isRead) return nullptr;
    // A format number that does not read is no sign of a newer format, nor of no saved game: it is taken for the one
    // that a game without it has.
    const bool isFormatUnread = std::ranges::find(unread, "meta/version", &UnreadValue::Path) != unread.end();
    if (isFormatUnread && db->MetaData.Version == 0) db->MetaData.Version = PlayerDBSetMetaData().Version;
    LogMendedValues(unread, unknownKeys, repeatedKeys, differences, source);
    const bool isOutOfRange = BringProgressIntoRange(db->FightNormalInfo, source);
    if (isMended)
        *isMended =
            !unread.empty() || !unknownKeys.empty() || !repeatedKeys.empty() || !differences.empty() || isOutOfRange;
    return db;
}

}  // namespace Quondel::inline NetDatastructure
