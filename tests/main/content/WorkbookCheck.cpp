#include <set>

#include "base/Json.h"
#include "base/Parse.h"
#include "base/Range.h"
#include "base/Text.h"
#include "config/GameDataLogic.h"
#include "config/equipment/AttributeText.h"
#include "config/resources/GameResources.h"
#include "config/rewards/InGameRewardInfo.h"
#include "config/rewards/RewardUtil.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/animation/SkeletonData.h"
#include "engine/render/Sprite.h"
#include "framework/json/JsonReader.h"
#include "main/content/ContentCheck.h"
#include "main/content/Findings.h"

// The rules are checked on the tables as they are written, so that every error can name its file and row. Unknown
// keys are refused by the configuration's own tests.

namespace Quondel {
namespace {

/// A row of a table, or something inside one.
struct Row : Place {
    const Json* Data;

    Row At(std::string_view key) const {
        static const Json absent;
        const Json* child = Data->Find(key);
        return {{Name}, child ? child : &absent};
    }

    std::vector<Row> Items() const {
        std::vector<Row> items;
        for (const JsonChild& child : Data->Children()) items.push_back({{Name}, &child.Value});
        return items;
    }

    template <class T>
    T As() const {
        T value = T();
        PX::JsonIO::JsonReader::LoadObject(*Data, value);
        return value;
    }

    std::string Text(std::string_view key) const { return At(key).Data->Text(); }
    int Int(std::string_view key) const { return At(key).As<int>(); }
    std::vector<Row> List(std::string_view key) const { return At(key).Items(); }
};

using Table = std::vector<Row>;
/// Columns, and the values that they must have.
using Match = std::initializer_list<std::pair<std::string_view, FormatArg>>;

class WorkbookCheck : public ContentCheck {
protected:
    Row Object(std::string_view table) const {
        return {{Format("source/workbook/{0}.json", table)}, &Require(workbook_.Find(table))};
    }

    Table Rows(std::string_view table, Match match = {}) const {
        Table rows;
        for (int number = 0; Row & row : Object(table).Items()) {
            ++number;
            if (!std::ranges::all_of(match, [&](const auto& c) { return row.Text(c.first) == ToString(c.second); }))
                continue;
            rows.push_back({row.In(Format("row {0}", number)), row.Data});
        }
        return rows;
    }

    void NeedsRow(const Place& place, std::string_view table, Match match) const {
        std::string wanted;
        for (const auto& [column, value] : match) wanted += Format(" {0}={1}", column, ToString(value));
        place.Check(!Rows(table, match).empty(), Format("{0} has no row with{1}", table, wanted));
    }

    /// The rows by the value of one column.
    OrderedMap<std::string, Table> Groups(std::string_view table, std::string_view column) const {
        OrderedMap<std::string, Table> groups;
        for (const Row& row : Rows(table)) groups[row.Text(column)].push_back(row);
        return groups;
    }

    static void CountsUp(const Table& rows, std::string_view column, int first) {
        for (const Row& row : rows)
            row.Check(row.Int(column) == first++, Format("{0} must count up without a gap", column));
    }

    static void Covers(const Table& rows, std::string_view column, int last) {
        for (int value = 1; value <= last; ++value) {
            const auto holds = [&](const Row& row) { return row.At(column).As<IntRange>().Contains(value); };
            rows.at(0).Check(std::ranges::any_of(rows, holds), Format("no {0} of its group holds {1}", column, value));
        }
    }

    static void WeighsAHundred(const Table& rows, std::string_view column) {
        float sum = 0;
        for (const Row& row : rows) sum += row.At(column).As<float>();
        rows.back().Check(sum >= 100, "its group weighs under 100, so a draw can miss");
    }

    void CheckReward(const Place& place, const InGameRewardInfo& reward) const {
        using enum InGameRewardType;
        place.Check(reward.IsValid() && reward.Reward != GhostRandomS && reward.Reward != HeroChar && reward.Count > 0,
                    "a reward grants nothing");
        const int id = reward.Identity;
        switch (reward.Reward) {
            case Ghost: NeedsRow(place, "GhostConfig", {{"UniqueNumber", id}}); break;
            case GhostRandomAll: NeedsRow(place, "GhostGachaConfig", {{"Group", id}}); break;
            case RandomEquipItem: NeedsRow(place, "EquipItemGachaConfig", {{"Group", id}}); break;
            case CommonItem: NeedsRow(place, "InGameCommonItemConfig", {{"ItemNumber", id}}); break;
            case EquipItem: NeedsRow(place, "EquipItemInfoBaseConfig", {{"Id", id}}); break;
            case HeroCostume: NeedsRow(place, "HeroCostumeItemConfig", {{"Index", id}}); break;
            case FightInstantBuffTicket: NeedsRow(place, "FightInstantBuffConfig", {{"Index", id}}); break;
            default: break;
        }
        if (reward.Reward == EquipItem || reward.Reward == HeroCostume || reward.Reward == FightInstantBuffTicket) {
            place.Check(reward.Count == 1, "this kind of reward comes one at a time");
        }
        GameResources::Instance()->GetRewardIcon(reward);  // a missing icon is a logged error
    }

    /// The row and everything inside it, however deep.
    static void ForEachInside(const Row& row, const auto& visit) {
        visit(row);
        for (const Row& child : row.Items()) ForEachInside(child, visit);
    }

    /// The rewards that a row or a part of one grants, however they are written.
    static std::vector<InGameRewardInfo> RewardsOf(const Row& row) {
        constexpr const char* Spellings[][3] = {{"reward", "Identity", "count"},
                                                {"RewardType", "RewardIdentity", "RewardCount"},
                                                {"FType", "FIdentity", "FCount"},
                                                {"AType", "AIdentity", "ACount"}};
        std::vector<InGameRewardInfo> rewards;
        for (const auto& [kind, identity, count] : Spellings) {
            if (row.Data->Find(kind))
                rewards.push_back({row.At(kind).As<InGameRewardType>(), row.Int(identity), row.Int(count)});
        }
        return rewards;
    }

    /// Checks the rewards and special arrows in a row, however deep they lie.
    void CheckInside(const Row& row) const {
        ForEachInside(row, [this](const Row& part) {
            for (const InGameRewardInfo& reward : RewardsOf(part)) CheckReward(part, reward);
            if (part.Text("Id") == "AddSpecialArrow") {
                NeedsRow(part, "EquipItemFightConfig", {{"Id", part.Int("Param")}});
                part.Check(part.Int("LevelUpAdd") == 0 && part.Int("SubParam") >= 1,
                           "a special arrow has a fixed id and a level");
            }
        });
    }

    /// Every row of every table; a table that is one object is its only row.
    Table AllRows() const {
        Table rows;
        for (const JsonChild& table : workbook_.Children()) {
            for (const Row& row : table.Value.Kind() == JsonKind::Array ? Rows(table.Key) : Table{Object(table.Key)})
                rows.push_back(row);
        }
        return rows;
    }

    int TopHeroLevel() const { return Rows("VidadezLevel").back().Int("Level"); }

    const Json workbook_ = Json::Parse(Require(Resources::Load<TextResource>("data/gameconfig")).Text);
    const std::shared_ptr<FightCommonChapterConfigDirector> chapters_ =
        FightStageConfigIOExtention::ReadChapterConfigsFile(false);
};

TEST_F(WorkbookCheck, EveryRewardExistsAndEveryWindowStaysOpen) {
    for (const Row& row : AllRows()) {
        CheckInside(row);
        for (const char* start : {"Start", "StartTime", "AvailableTime", "SeasonStartTime"}) {
            row.Check(row.At(start).As<DateTime>() < DateTime(2026, 6, 1), "it must have started");
        }
        for (const char* end : {"End", "EndTime"}) {
            if (row.Data->Find(end)) row.Check(row.At(end).As<DateTime>().Year() >= 2099, "it must stay open");
        }
    }
}

TEST_F(WorkbookCheck, TheHeroAndCostumesHaveAllTheirLevelsAndLooks) {
    CountsUp(Rows("VidadezLevel"), "Level", 0);
    for (const Row& level : Rows("VidadezLevel")) {
        level.Check(level.Int("Speed") > 0 && level.Int("Damage") > 0, "it needs Speed and Damage");
        level.NeedsResource<Sprite>(Format("Sprite/Icon/Arrow/01/{0:D3}", level.Int("BulletLv")));
        GameResources::Instance()->GetGradePosition(level.At("Grade").As<GradePosition>());
    }
    const Row hero = Rows("HeroConfig").at(0);
    hero.Check(hero.List("SlotOpenLevel").size() == 5, "there are five slots");

    CountsUp(Rows("BaseArrowAdvanceLevelConfig"), "Level", 0);
    for (const Row& row : Rows("BaseArrowAdvanceLevelConfig")) {
        GameResources::Instance()->GetBaseArrowAdvanceLevelIcon(row.Int("VisualPhase"));
    }
    for (const auto& [group, rows] : Groups("HeroCostumeLevelUpConfig", "Group")) CountsUp(rows, "Level", 1);
    for (const auto& [group, rows] : Groups("HeroCostumeAdvanceLevelUpConfig", "Group")) {
        CountsUp(rows, "Level", 0);
        for (const Row& row : rows) GameResources::Instance()->GetCostumeAdvanceLevelIcon(row.Int("VisualPhase"));
    }

    NeedsRow(hero, "HeroCostumeItemConfig", {{"Default", "true"}});
    for (const Row& costume : Rows("HeroCostumeItemConfig")) {
        for (const bool ui : {false, true}) {
            costume.Check(GameResources::GetHeroSkeletonAsset(1, ui)->FindSkin(costume.Text("SkinName")),
                          "no such skin");
        }
        NeedsRow(costume, "HeroCostumeLevelUpConfig", {{"Group", costume.Int("LevelUpGroup")}});
        NeedsRow(costume, "HeroCostumeAdvanceLevelUpConfig", {{"Group", costume.Int("AdvLevelUpGroup")}});
        if (const int product = costume.Int("ShopProductNumber"); product > 0) {
            NeedsRow(costume, "ShopProductConfig", {{"Product", product}});
        }
        GameResources::Instance()->GetCostumeIconImage(costume.Int("Index"));
    }
}

TEST_F(WorkbookCheck, EveryWeaponCanBeFiredLevelledAndComposed) {
    std::set<int> targets;
    for (const Row& weapon : Rows("EquipItemInfoBaseConfig")) {
        const int arrow = weapon.Int("ArrowId");
        const Table fight = Rows("EquipItemFightConfig", {{"Id", weapon.Int("Id")}, {"ArrowId", arrow}});
        if (!weapon.Check(weapon.Int("Id") > 0 && fight.size() == 1, "it needs one fight row of its Id and ArrowId"))
            continue;

        const Table levels = Rows("EquipItemLevelFightPropertyConfig", {{"ArrowId", arrow}});
        const Table costs = Rows("EquipItemLevelUpPropertyConfig", {{"ArrowId", arrow}});
        for (const Table& rows : {levels, costs}) {
            CountsUp(rows, "Level", 1);
            weapon.Check(std::ssize(rows) >= weapon.Int("LevelLimit"), "a level table stops short of its LevelLimit");
        }
        for (const Row& level : levels) {
            level.Check(level.List("Param").size() == fight[0].List("Param").size(),
                        "Param differs in length from the weapon's");
        }
        if (const int target = weapon.Int("UpgradeItemId"); target > 0) {
            NeedsRow(weapon, "EquipItemInfoBaseConfig", {{"Id", target}, {"ArrowId", arrow}});
            weapon.Check(targets.insert(target).second && weapon.Int("UpgradeItemCount") > 0,
                         "one source, with a count, for each target");
        }
        GameResources::Instance()->GetEquipItemIconImage(arrow);
        GameResources::Instance()->GetEquipItemBgImage(weapon.At("Grade").As<EquipItemGradePosition>());
    }
}

TEST_F(WorkbookCheck, EveryGhostHasItsCollectionNameAndPictures) {
    for (const Row& ghost : Rows("GhostConfig")) {
        NeedsRow(ghost, "GhostCollectionConfig", {{"Group", ghost.Int("Group")}});
        ghost.Check(GameResources::LoadSDGhostSkeletonDataAsset(ghost.Int("ResNum")) != nullptr, "it has no skeleton");
        GameResources::Instance()->GetGhostIcon(ghost.Int("UniqueNumber"));
    }
    for (const Row& collection : Rows("GhostCollectionConfig")) {
        NeedsRow(collection, "GhostCollectionLevelUpConfig", {{"Grade", collection.Text("Grade")}, {"Level", 1}});
        GameResources::Instance()->GetGhostLockIcon(collection.At("Grade").As<GradePosition>());
        GameResources::Instance()->GetGhostNewIcon(collection.At("Grade").As<GradePosition>());
    }
}

TEST_F(WorkbookCheck, NoDrawCanMiss) {
    const char* const draws[][3] = {{"EquipItemGachaConfig", "EquipItemInfoBaseConfig", "Id"},
                                    {"GhostGachaConfig", "GhostConfig", "UniqueNumber"}};
    for (const auto& [draw, table, column] : draws) {
        for (const auto& [group, rows] : Groups(draw, "Group")) WeighsAHundred(rows, "Percent");
        for (const Row& row : Rows(draw)) NeedsRow(row, table, {{column, row.Int("Number")}});
    }
    for (const auto& [band, rows] : Groups("LobbyIdleRewardConfig", "LevelRange")) WeighsAHundred(rows, "DropPercent");
    const auto limits = std::ssize(Object("LobbyIdleRewardInfo").List("DropLimit"));
    for (const Row& row : Rows("LobbyIdleRewardConfig")) {
        row.Check(row.Int("Group") >= 1 && row.Int("Group") <= limits, "its Group has no DropLimit");
    }
}

TEST_F(WorkbookCheck, LevelBandsCoverEveryHeroLevel) {
    const std::pair<const char*, const char*> banded[] = {{"LobbyIdleRewardConfig", ""},
                                                          {"MysteryBoxGoldRewardLevelConfig", ""},
                                                          {"AttendanceRewardGroupConfig", "RewardGroup"},
                                                          {"DailyAdsLevelByRewardsConfig", "Group"},
                                                          {"GhostCaptureRewardsConfig", "Group"}};
    for (const auto& [table, column] : banded) {
        for (const auto& [group, rows] : Groups(table, column)) Covers(rows, "LevelRange", TopHeroLevel());
    }
    for (const auto& [group, days] : Groups("AttendanceRewardConfig", "Group")) {
        CountsUp(days, "GroupIndex", 1);
        for (const Row& day : days)
            NeedsRow(day, "AttendanceRewardGroupConfig", {{"RewardGroup", day.Int("RewardGroup")}});
    }
    for (const Row& entry : Rows("DailyAdsRewardsConfig")) {
        entry.Check(entry.Int("DailyLimit") >= 1 && entry.Int("RewardGroup") == entry.Int("UniqueNum"),
                    "it needs a DailyLimit, and its UniqueNum as RewardGroup");
    }
}

TEST_F(WorkbookCheck, EveryStageHasItsRows) {
    using enum FightPlayMode;
    const std::pair<FightPlayMode, const char*> tables[] = {{FightNormal, "NormalChapterConfig"},
                                                            {FightBoss, "BossModeStageConfig"},
                                                            {FightStoryMode, "StoryModeStageConfig"},
                                                            {FightDefence, "DefenceModeDropConfig"}};
    const Place list{"Levels/Fight/ChapterConfg.json"};
    for (const auto& [mode, table] : tables) {
        for (const auto& chapter : chapters_->Chapters(mode)) {
            const Table rows = Rows(table, {{"Chapter", chapter->ChapterNumber}});
            CountsUp(rows, "Stage", 1);
            list.Check(std::ssize(rows) == chapter->MaxStageCount, Format("{0} has another count of stages", table));
        }
    }
    for (const auto& chapter : chapters_->Chapters(FightNormal)) {
        Covers(Rows("LobbyMainGhostConfig", {{"Chapter", chapter->ChapterNumber}}), "StageRange",
               chapter->MaxStageCount);
        NeedsRow(list, "PassConfig", {{"Group", chapter->ChapterNumber}});
    }
    CountsUp(Rows("ChallangeChapterConfig"), "ChapterNum", 1);
    for (const auto& [part, rows] : Groups("ChallangeChapterConfig", "PartNum")) {
        CountsUp(rows, "Index", 1);
        NeedsRow(rows[0], "ChallangePartConfig", {{"PartNum", part}});
        for (const Row& row : rows) {
            row.Check(
                chapters_->FindChapter(FightChallenge, row.Int("ChapterNum")) && !row.List("FirstRewards").empty(),
                "it needs stage files and first rewards");
        }
    }
}

TEST_F(WorkbookCheck, RanksLaddersMissionsAndPassesRunWithoutGaps) {
    float reached = 0;
    for (const Row& rank : Rows("StageRankConfig")) {
        const auto band = rank.At("Time").As<FloatRange>();
        rank.Check(band.Min == std::exchange(reached, band.Max) && rank.Int("PassCount") >= 1,
                   "a gap, or no PassCount");
        NeedsRow(rank, "FightNormalInstantPropertyConfig", {{"Group", rank.Int("PropertyGroup")}});
    }
    for (const auto& [group, rows] : Groups("SingleStageRankingRewardConfig", "Group")) {
        CountsUp(rows, "ID", 1);
        for (const Row& row : rows) {
            row.Check(row.Int("Rank") == std::ssize(rows) + 1 - row.Int("ID"), "ranks count down to 1");
            GameResources::Instance()->GetSingleStageGhostIcon(row.Int("GhostID"));
        }
    }
    for (const auto& [group, rows] : Groups("DefenceModeMissionConfig", "Group")) CountsUp(rows, "Index", 1);
    for (const auto& [group, rows] : Groups("PassRewardConfig", "Group")) {
        CountsUp(rows, "Index", 1);
        NeedsRow(rows[0], "PassConfig", {{"Group", group}});
    }
}

TEST_F(WorkbookCheck, StoriesRiseInPlayOrderAndEveryLineCanBeSpoken) {
    int last = 0;
    for (const Row& stage : Rows("StoryModeStageConfig")) {
        for (const int story : {stage.Int("StartStory"), stage.Int("ClearStory")}) {
            if (story <= 0) continue;
            stage.Check(std::exchange(last, story) < story, "story numbers must rise");
            NeedsRow(stage, "StoryModeStageStoryConfig", {{"UniqueNum", story}});
        }
    }
    for (const Row& line : Rows("StoryModeStageStoryConfig")) {
        line.NeedsText(Format("storymode/story/{0}/{1}", line.Int("UniqueNum"), line.Int("Sequence")));
        if (line.Int("NpcNum") <= 0) continue;
        const auto speaker = GameResources::LoadSDGhostSkeletonDataAsset(line.Int("NpcNum"));
        line.Check(speaker && speaker->FindAnimation(line.Text("NpcAnimation")), "no such speaker or animation");
    }
}

TEST_F(WorkbookCheck, EveryQuestCountsAndEveryBoxHasAPrice) {
    for (const Row& quest : Rows("EventQuestConfig")) {
        const Table group =
            Rows("EventQuestGroupConfig", {{"EventIndex", quest.Int("EventIndex")}, {"Group", quest.Int("Group")}});
        const auto listed =
            group.empty() ? std::vector<std::string>() : group[0].At("Conditions").As<std::vector<std::string>>();
        quest.Check(std::ranges::count(listed, quest.Text("Condition")) && quest.Int("ConditionAmount") > 0,
                    "its group must list its condition, and it needs an amount");
        NeedsRow(quest, "EventConfig", {{"Id", quest.Int("EventIndex")}});
    }
    for (const auto& [event, rows] : Groups("EventRewardConfig", "EventIndex")) CountsUp(rows, "Index", 1);
    for (const Row& event : Rows("EventConfig")) GameResources::Instance()->GetEventQuestIconImage(event.Int("Id"));

    const Row system = Object("MysteryBoxSystemConfig");
    NeedsRow(system, "InGameCommonItemConfig", {{"ItemNumber", system.Int("UseItem")}, {"ItemType", "MysteryBoxKey"}});
    for (const Row& box : Rows("MysteryBoxConfig")) {
        const auto prices = box.At("Price").As<std::vector<int>>();
        box.Check(std::ssize(prices) == system.Int("Phase") && std::ranges::min(prices) > 0,
                  "it needs a price in every phase");
        NeedsRow(box, "MysteryBoxGroupConfig", {{"Group", box.Int("Group")}});
        GameResources::Instance()->GetMysteryBoxIcon(box.Int("UniqueNum"));
    }
}

TEST_F(WorkbookCheck, TheShopSellsWhatItLists) {
    const char* const parallel[][4] = {{"ShopProductConfig", "ItemPos", "ItemNumber", "ItemCount"},
                                       {"MysteryBoxGroupConfig", "Reward", "Identity", "CountRange"}};
    for (const auto& [table, a, b, c] : parallel) {
        for (const Row& row : Rows(table)) {
            row.Check(row.List(a).size() == row.List(b).size() && row.List(a).size() == row.List(c).size(),
                      "its three lists differ in length");
        }
    }
    for (const Row& row : Rows("ShopProductTimeLimitConfig"))
        NeedsRow(row, "ShopProductConfig", {{"Product", row.Int("Product")}});
    for (const Row& row : Rows("LevelingPackageConfig")) {
        NeedsRow(row, "ShopProductConfig", {{"Product", row.Int("ProductNum")}, {"Duplicate", row.Int("Count")}});
    }
    for (const Row& item : Rows("InGameCommonItemConfig"))
        GameResources::Instance()->GetCommonItemIcon(item.Int("ItemNumber"));
    for (const Row& offer : Rows("ItemExchangeListConfig"))
        offer.Check(offer.Int("ExchangeCount") != 0, "unlimited is -1");
    for (const Row& coupon : Rows("IngameCouponRewardConfig")) {
        coupon.Check(coupon.Text("Code") == ToLower(coupon.Text("Code")), "codes are in lower case");
    }
}

using Keys = std::vector<std::string>;

/// Adds the keys that each parsed row of a table builds, each with its row's place in the file.
template <class Row>
void AddKeys(std::vector<SourceName>& keys, std::string_view table, const Rows<Row>& rows, auto keysOf) {
    for (int number = 1; const auto& row : rows) {
        const std::string where = Format("source/workbook/{0}.json, row {1}", table, number++);
        for (std::string& key : keysOf(*row)) keys.push_back({where, std::move(key)});
    }
}

/// The standard wording of each of a row's bonuses.
Keys AttributeKeys(const std::vector<ItemAttribute>& attributes) {
    Keys keys;
    for (const ItemAttribute& attribute : attributes) keys.push_back(AttributeKey(attribute.Id));
    return keys;
}

TEST_F(WorkbookCheck, EveryKeyThatARowBuildsIsInEveryLanguage) {
    const GameConfigLookups& workbook = Require(GameDataLogic::Loaded());
    const auto& items = workbook.GameItemDirector();
    const auto& fight = workbook.FightModeConfigsManagement();
    std::vector<SourceName> keys;
    AddKeys(keys, "HeroConfig", fight.HeroConfigs,
            [](const auto& hero) { return Keys{HeroCharacterConfig::NameKey(hero.HeroNumber())}; });
    AddKeys(keys, "GhostConfig", workbook.GhostCollectionDirector().Ghosts,
            [](const auto& ghost) { return Keys{GhostConfig::NameKey(ghost.UniqueNumber)}; });
    AddKeys(keys, "GhostCollectionConfig", workbook.GhostCollectionDirector().GhostCollection, [](const auto& group) {
        Keys lines;
        for (int line = 1; line <= std::ssize(group.Attributes); ++line)
            lines.push_back(GhostCollectionConfig::AttributeKey(group.GroupNumber, line));
        return lines;
    });
    AddKeys(keys, "HeroCostumeItemConfig", items.HeroCostumeItemConfigs, [](const auto& costume) {
        Keys costumeKeys = AttributeKeys(costume.Attributes);
        costumeKeys.push_back(HeroCostumeItemConfig::NameKey(costume.Index));
        return costumeKeys;
    });
    AddKeys(keys, "HeroCostumeAdvanceLevelUpConfig", items.HeroCostumeAdvanceLevelUpConfigs, [](const auto& row) {
        return row.Level > 0 ? Keys{HeroCostumeAdvanceLevelUpConfig::AdvanceKey(row.ItemAttributeID)} : Keys{};
    });
    AddKeys(keys, "EquipItemInfoBaseConfig", items.EquipItemInfoBaseConfigs, [](const auto& weapon) {
        return Keys{SpecialArrowNameKey(weapon.ArrowId), SpecialArrowDescKey(weapon.ArrowId),
                    EquipItemGradeKey(weapon.Grade)};
    });
    // A bonus that adds a special arrow names it by its fight row.
    AddKeys(keys, "EquipItemFightConfig", items.FightEquipItemBaseConfigs,
            [](const auto& weapon) { return Keys{SpecialArrowNameKey(weapon.ArrowId)}; });
    AddKeys(keys, "SingleStageRankingRewardConfig", fight.SingleStageRankingRewardConfigList,
            [](const auto& row) { return Keys{SingleStageRankingRewardConfig::NameKey(row.GhostNumber)}; });
    AddKeys(keys, "InGameCommonItemConfig", workbook.InGameCommonItemConfigs(),
            [](const auto& item) { return Keys{InGameCommonItemConfig::NameKey(item.ItemNumber)}; });
    AddKeys(keys, "AchievementConfig", fight.AchievementConfigs,
            [](const auto& row) { return Keys{AchievementConfig::DescKey(row.AchievementType)}; });
    AddKeys(keys, "EventQuestConfig", workbook.EventQuestConfigManagement().EventQuestConfigs,
            [](const auto& quest) { return Keys{EventQuestConfig::ConditionKey(quest.Condition)}; });
    AddKeys(keys, "FightNormalInstantPropertyConfig", fight.FightNormalInstantPropertyConfigList, [](const auto& row) {
        using Bonus = FightInstantHeroPropertyInfo;
        Keys bonus{Bonus::DescKey(row.Attribute.Id)};
        if (row.Attribute.Id != ItemAttributeIDs::AddSpecialArrows) bonus.push_back(Bonus::NameKey(row.Attribute.Id));
        return bonus;
    });
    AddKeys(keys, "FightInstantBuffConfig", fight.FightInstantBuffConfigs,
            [](const auto& buff) { return AttributeKeys(buff.Attributes); });
    AddKeys(keys, "DefenceModeMissionConfig", workbook.DefenceModeConfigs().MissionConfigs, [](const auto& mission) {
        const std::string key = mission.MonsterNameKey();
        return key.empty() ? Keys{} : Keys{key};
    });
    AddKeys(keys, "ShopProductConfig", workbook.ShopProducManagement().Products(), [](const auto& product) {
        Keys places;
        for (const ShopPlaceCategory place : product.Category)
            places.push_back(ShopProductConfigManagement::PlaceNameKey(place));
        return places;
    });
    AddKeys(keys, "ItemExchangeListConfig", workbook.ItemExchangeListConfigs(),
            [](const auto& offer) { return Keys{ItemExchangeListConfig::DescKey(offer.Index)}; });
    for (const Row& row : AllRows()) {
        ForEachInside(row, [&](const Row& part) {
            for (const InGameRewardInfo& reward : RewardsOf(part)) {
                if (std::string key = RandomGradeNameKey(reward.Reward); !key.empty()) keys.push_back({part.Name, key});
            }
        });
    }
    Report(MissingTexts(keys, ShippedTexts()));
}

}  // namespace
}  // namespace Quondel
