/*
 * Checks the game's tables against each other and against the assets they name. The first fixture
 * parses the whole workbook and hands out Row views that point into it and carry the file and row
 * for a finding; small helpers select, group and measure rows, and the tests and the longer Check
 * methods are built from them. A second fixture seeds one fault at a time, runs one such method on
 * its own, expects its finding and puts the shipped tables back. The last test works mainly on the
 * loaded configuration, and looks up the text keys that its rows build.
 */
#include <map>
#include <set>
#include <span>

#include <gtest/gtest-spi.h>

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
#include "config/text/GameText.h"
#include "engine/animation/SkeletonData.h"
#include "engine/platform/Platform.h"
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
    // Points into the fixture's workbook_ and owns nothing. Assigning workbook_, as the seeded
    // tests do, leaves older rows dangling, so a check fetches its rows afresh and does not keep
    // them.
    const Json* Data;

    // A missing column gives a Row over one shared empty value, never a null pointer, so calls can
    // be chained without a test; the value is static so that the pointer stays good. Ask
    // Data->Find where a missing column must be told from an empty one. The result keeps this
    // row's Name, so a finding about something deep in a cell still leads to its row.
    Row At(std::string_view key) const {
        static const Json absent;
        const Json* child = Data->Find(key);
        return {{Name}, child ? child : &absent};
    }

    std::vector<Row> Items() const {
        std::vector<Row> items;
        // Only the values are kept: for an object, the keys of its members are lost here.
        for (const JsonChild& child : Data->Children()) items.push_back({{Name}, &child.Value});
        return items;
    }

    template <class T>
    T As() const {
        // Starting from T() gives a number a defined value even where the loader sets nothing.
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
    // The data comes from the one text that workbook_ is parsed from, but findings are filed under
    // the path of the table's own source file. The result also serves as a Place for complaints
    // about a table as a whole, where there is no row to name.
    Row Object(std::string_view table) const {
        return {{Format("source/workbook/{0}.json", table)}, &Require(workbook_.Find(table))};
    }

    // Returns the rows in which all the given columns match, or the whole table when no match is
    // given. Cells are compared as text, so the number 3 matches a cell that reads 3, and a flag
    // is matched by the word true. Write the match in the call itself: an initializer_list only
    // borrows its values, which are gone when that statement ends.
    Table Rows(std::string_view table, Match match = {}) const {
        Table rows;
        for (int number = 0; Row & row : Object(table).Items()) {
            // Counted before the filter, so that the number is the row's place in the file: if
            // only the third and fifth rows match, they are still called row 3 and row 5.
            ++number;
            if (!std::ranges::all_of(match, [&](const auto& c) { return row.Text(c.first) == ToString(c.second); }))
                continue;
            rows.push_back({row.In(Format("row {0}", number)), row.Data});
        }
        return rows;
    }

    // The finding is filed under the place that makes the reference, not under the table it refers
    // to. A ticket that names group 9 gives "GhostGachaConfig has no row with Group=9" at the
    // ticket's row.
    void NeedsRow(const Place& place, std::string_view table, Match match) const {
        std::string wanted;
        for (const auto& [column, value] : match) wanted += Format(" {0}={1}", column, ToString(value));
        place.Check(!Rows(table, match).empty(), Format("{0} has no row with{1}", table, wanted));
    }

    /// The rows by the value of one column.
    OrderedMap<std::string, Table> Groups(std::string_view table, std::string_view column) const {
        // A group comes into being with its first row, so none is empty. Callers that take
        // rows[0], rows.at(0) or rows.back() of a group rely on this.
        OrderedMap<std::string, Table> groups;
        for (const Row& row : Rows(table)) groups[row.Text(column)].push_back(row);
        return groups;
    }

    // The expected value moves on with each row, whether or not that row matched. From 1, the
    // values 1, 9, 3 give one finding, but 1, 2, 4, 5 give two, since everything after a gap is
    // off by one. A table without rows passes, so callers that need rows must ask for them
    // separately.
    static void CountsUp(const Table& rows, std::string_view column, int first) {
        for (const Row& row : rows)
            row.Check(row.Int(column) == first++, Format("{0} must count up without a gap", column));
    }

    // Tests each whole number from 1 to last against the ranges of all the rows, so the ranges may
    // overlap and stand in any order. With 1~50 and 61~80, the values 51 to 60 are each reported,
    // at the first row of the group. There must be at least one row, or at(0) throws.
    static void Covers(const Table& rows, std::string_view column, int last) {
        for (int value = 1; value <= last; ++value) {
            const auto holds = [&](const Row& row) { return row.At(column).As<IntRange>().Contains(value); };
            rows.at(0).Check(std::ranges::any_of(rows, holds), Format("no {0} of its group holds {1}", column, value));
        }
    }

    static void WeighsAHundred(const Table& rows, std::string_view column) {
        // A sum above 100 is accepted; only a shortfall is reported, at the group's last row. The
        // rows must not be empty, because back() needs one.
        float sum = 0;
        for (const Row& row : rows) sum += row.At(column).As<float>();
        rows.back().Check(sum >= 100, "its group weighs under 100, so a draw can miss");
    }

    void CheckReward(const Place& place, const InGameRewardInfo& reward) const {
        using enum InGameRewardType;
        // A failure here does not end the method, so a reward with a zero count still has its
        // identity looked up, and both faults show in one run.
        place.Check(reward.IsValid() && reward.Reward != GhostRandomS && reward.Reward != HeroChar && reward.Count > 0,
                    "a reward grants nothing");
        const int id = reward.Identity;
        // The kind of reward decides which table its identity must be found in. For the two random
        // kinds the identity is a draw group, not a single item. Kinds that fall to the default
        // have no identity to look up.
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
        // The row itself is visited before its contents, so visit is also called on arrays and
        // plain values and must cope with parts that have no columns. The parts carry the row's
        // name, as Items passes it on.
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
        // The kind column decides whether a spelling is in use, and a row that has several yields
        // a reward for each: with both FType and AType it gives two.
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
            // This bonus holds a reference in Param: the Id of a fight row. A LevelUpAdd other
            // than 0 is refused because that number has to stay the same at each level, while
            // SubParam holds the arrow's level.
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
            // Rows would take the members of a one-object table for rows of their own, so such a
            // table is wrapped as a single Row, named by its file without a row number.
            for (const Row& row : table.Value.Kind() == JsonKind::Array ? Rows(table.Key) : Table{Object(table.Key)})
                rows.push_back(row);
        }
        return rows;
    }

    // Takes the last row as the highest level, which holds because the hero test makes Level count
    // up through the table. The checks on level bands measure against this value.
    int TopHeroLevel() const { return Rows("VidadezLevel").back().Int("Level"); }

public:
    // The checks that a seeded workbook runs on its own.

    /// The slots open in their order, the first from the start, and every one at a level the hero can reach.
    void CheckSlots() const {
        const Row hero = Rows("HeroConfig").at(0);
        const std::vector<int> levels = hero.At("SlotOpenLevel").As<std::vector<int>>();
        // Leaves before front() and back() are used on a list of the wrong length.
        if (!hero.Check(levels.size() == 5, "there are five slots")) return;
        hero.Check(levels.front() == 1 && std::ranges::is_sorted(levels) && levels.back() <= TopHeroLevel(),
                   "SlotOpenLevel must rise from 1 and stay within the hero's levels");
    }

    /// The hero's damage rises with its level a little at a time, as the economy's curve is paced: it never falls,
    /// and no level adds more than a fifth to the one before (or 1, for the smallest numbers).
    void CheckHeroDamage() const {
        const Table levels = Rows("VidadezLevel");
        // Starts at the second row, as each is compared with the one before; with no rows or a
        // single one the loop does not run.
        for (std::size_t i = 1; i < levels.size(); ++i) {
            const int before = levels[i - 1].Int("Damage");
            const int after = levels[i].Int("Damage");
            levels[i].Check(after >= before, "the hero's Damage falls from the level before");
            // The division drops the remainder, and the 1 keeps small values from being stuck.
            // From 4, a fifth is 0, so 5 passes and 6 does not; from 50, a fifth is 10, so 60
            // passes and 61 does not.
            levels[i].Check(after - before <= std::max(1, before / 5),
                            "the hero's Damage rises by more than a fifth over the level before");
        }
    }

    /// Every new player is given the default costume, and wears it: it needs a number and the first hero.
    void CheckDefaultCostume() const {
        const Row hero = Rows("HeroConfig").at(0);
        const Table defaults = Rows("HeroCostumeItemConfig", {{"Default", "true"}, {"HeroId", hero.Text("Hero")}});
        hero.Check(!defaults.empty(), "the hero has no default costume");
        // Goes over the default costumes of all heroes, not just those of the first hero found
        // above.
        for (const Row& costume : Rows("HeroCostumeItemConfig", {{"Default", "true"}}))
            costume.Check(costume.Int("Index") >= 1, "a default costume needs an Index of 1 or more");
    }

    /// Each weapon composes into a higher grade of its arrow, except the top grade, which composes into nothing and
    /// shows only its count. Every level below its limit is paid for in hammers.
    void CheckWeaponLadders() const {
        // Holds the highest LevelLimit of any weapon of an arrow. It must be complete before the
        // second loop, which judges the arrow's levels by it.
        std::map<int, int> levelLimits;
        for (const Row& weapon : Rows("EquipItemInfoBaseConfig")) {
            // The map creates the entry at 0 on first sight. This stands ahead of the top-grade
            // branch, whose continue would otherwise leave the limits of those weapons out.
            int& limit = levelLimits[weapon.Int("ArrowId")];
            limit = std::max(limit, weapon.Int("LevelLimit"));
            const auto grade = weapon.At("Grade").As<EquipItemGradePosition>();
            const int target = weapon.Int("UpgradeItemId");
            const int count = weapon.Int("UpgradeItemCount");
            if (grade == EquipItemGradePosition::Legendary) {
                weapon.Check(target == -1 && count == 0, "the top grade has UpgradeItemId -1 and UpgradeItemCount 0");
                continue;
            }
            // Filtering by ArrowId as well means that a target of another arrow finds no row, and
            // is reported like a target that does not exist.
            const Table next = Rows("EquipItemInfoBaseConfig", {{"Id", target}, {"ArrowId", weapon.Int("ArrowId")}});
            // The emptiness test must stay ahead of next[0]. The grade comparison uses the order
            // of the enum's values.
            weapon.Check(
                target > 0 && count > 0 && !next.empty() && next[0].At("Grade").As<EquipItemGradePosition>() > grade,
                "below the top grade, a weapon composes into a higher grade of its arrow");
        }
        for (const Row& level : Rows("EquipItemLevelUpPropertyConfig")) {
            // If an arrow's weapons have limits 30 and 50, the rows for levels 1 to 49 must cost
            // hammers, and those from 50 on are passed over, since no weapon goes beyond. An arrow
            // without a weapon has the limit 0 here.
            if (level.Int("Level") >= levelLimits[level.Int("ArrowId")]) continue;
            level.Check(level.Text("PossessionType") == "Hammer" && level.Int("LevelUpCost") > 0,
                        "a weapon level costs hammers");
        }
    }

    /// A locked costume that is neither sold nor won by defeating ghosts shows the text of its own number, whose key
    /// is built as the kill-monster text is: that number is taken.
    void CheckCostumeConditions() const {
        const int killMonster = ToNumber(AchievementType::KillMonster);
        for (const Row& costume : Rows("HeroCostumeItemConfig")) {
            const int index = costume.Int("Index");
            const Table unlock = Rows("HeroCostumeUnlockConfig", {{"Index", index}});
            // A costume without an unlock row is simply no quest; the emptiness test also protects
            // unlock[0].
            const bool isQuest = !unlock.empty() &&
                                 unlock[0].At("UnlockCondition").As<AchievementType>() == AchievementType::KillMonster;
            const bool isSold = costume.Int("ShopProductNumber") >= 1 &&
                                costume.At("SellingTime").As<DateTime>() < DateTime(2026, 6, 1);
            // Any one of the three reasons is enough to let a costume keep the contested Index, so
            // only the remaining costumes are compared with it.
            if (costume.Text("Default") == "true" || isQuest || isSold) continue;
            costume.Check(index != killMonster, "this Index would show the kill-monster text: unlock it by kills");
        }
        for (const Row& unlock : Rows("HeroCostumeUnlockConfig")) {
            // The reverse direction: an unlock row whose costume does not exist would not be met
            // in the loop above, which starts from the costumes.
            NeedsRow(unlock, "HeroCostumeItemConfig", {{"Index", unlock.Int("Index")}});
            unlock.Check(unlock.Int("UnlockAmount") > 0, "it needs an UnlockAmount");
        }
    }

    /// What the shop offers: offers listed as time-limited, draws whose first reward is the draw, packages without
    /// draws at distinct levels, daily gifts by their own group at every level, tickets that name a draw, and a
    /// guarantee for each counter that the shop shows.
    void CheckShop() const {
        const auto isDraw = [](std::string_view kind) {
            return kind == "GhostRandomAll" || kind == "RandomEquipItem" || kind == "EquipRandomItemAllOne";
        };
        for (const Row& offer : Rows("ShopProductTimeLimitConfig")) {
            // An offer whose product does not exist passes here, as the inner loop has nothing to
            // run on; the test that calls CheckShop asks for the product itself.
            for (const Row& product : Rows("ShopProductConfig", {{"Product", offer.Int("Product")}})) {
                offer.Check(std::ranges::any_of(product.List("Category"),
                                                [](const Row& place) { return place.Data->Text() == "TimeLimit"; }),
                            "its product is not listed in place TimeLimit");
            }
        }
        for (const Row& product : Rows("ShopProductConfig")) {
            const Table kinds = product.List("ItemPos");
            // Starts at 1 because a draw is allowed in the first position: a draw followed by gold
            // passes, gold followed by a draw is reported.
            for (std::size_t index = 1; index < kinds.size(); ++index)
                product.Check(!isDraw(kinds[index].Data->Text()), "a draw must be the product's first reward");
        }
        // insert tells whether the level was new, so the second package of a level is the one
        // reported, not the first.
        std::set<int> levels;
        for (const Row& package : Rows("LevelingPackageConfig")) {
            package.Check(levels.insert(package.Int("Level")).second, "two packages share a Level");
            for (const Row& product : Rows("ShopProductConfig", {{"Product", package.Int("ProductNum")}})) {
                package.Check(std::ranges::none_of(product.List("ItemPos"),
                                                   [&](const Row& kind) { return isDraw(kind.Data->Text()); }),
                              "a package holds no draw");
            }
        }
        for (const Row& gift : Rows("DailyAdsRewardsConfig")) {
            gift.Check(gift.Int("UniqueNum") == gift.Int("RewardGroup"), "its RewardGroup must be its UniqueNum");
            // Looked up by RewardGroup even when the test above has just failed, so the bands that
            // are judged are those that the row names.
            const Table bands = Rows("DailyAdsLevelByRewardsConfig", {{"Group", gift.Int("RewardGroup")}});
            // Covers needs at least one row, so it runs only when the test for rewards has passed.
            if (gift.Check(!bands.empty(), "it has no rewards")) Covers(bands, "LevelRange", TopHeroLevel());
        }
        for (const Row& item : Rows("InGameCommonItemConfig")) {
            const std::string kind = item.Text("ItemType");
            if (kind == "EquipItemNormalTicket") {
                NeedsRow(item, "EquipItemGachaConfig", {{"Group", IntParseToString(item.Text("Parameter"))}});
            } else if (kind == "GhostNormalTicket") {
                NeedsRow(item, "GhostGachaConfig", {{"Group", IntParseToString(item.Text("Parameter"))}});
            }
        }
        // The two counters are fixed here and not read from a table. There is no row to blame for
        // a missing guarantee, so the guarantee table itself is named as the place.
        for (const int group : {1, 2}) {
            NeedsRow(Object("EquipItemGuaranteeConfig"), "EquipItemGuaranteeConfig", {{"Id", group}});
            NeedsRow(Object("GhostGuaranteeConfig"), "GhostGuaranteeConfig", {{"Id", group}});
        }
    }

    /// The capture gauge has a length, a reward group for each tier's count, each group once, and rewards for every
    /// hero level in each.
    void CheckCaptureGauge() const {
        const Row gauge = Object("GhostCaptureRewardInfo");
        const auto needs = gauge.At("NeedGauge").As<std::vector<int>>();
        const auto groups = gauge.At("RewardGroup").As<std::vector<int>>();
        gauge.Check(gauge.Int("MaxGaugeCount") > 0, "MaxGaugeCount must be above 0");
        // The two lists are read side by side: the position in NeedGauge is the tier, and the same
        // position in RewardGroup is what it pays.
        gauge.Check(!groups.empty() && needs.size() == groups.size(), "NeedGauge and RewardGroup differ in length");
        // The parentheses matter: from two iterators in braces, set would be deduced as a set of
        // iterators, not of numbers. The list 1, 2, 3, 3, 5 becomes a set of four and is reported.
        gauge.Check(std::set(groups.begin(), groups.end()).size() == groups.size(), "a RewardGroup is listed twice");
        for (const int group : groups) {
            const Table rows = Rows("GhostCaptureRewardsConfig", {{"Group", group}});
            // An empty group is reported by its number, and Covers, which cannot take an empty
            // table, is left out for it.
            if (gauge.Check(!rows.empty(), Format("RewardGroup {0} has no rewards", group)))
                Covers(rows, "LevelRange", TopHeroLevel());
        }
    }

    /// An event with a gauge opens one quest group a day from its first, and its steps rise to the gauge's end; its
    /// quests end, and its rewards may be claimed for as long at least. Any other event has the one group 1.
    void CheckEvents() const {
        for (const Row& event : Rows("EventConfig")) {
            const int id = event.Int("Id");
            const Table groups = Rows("EventQuestGroupConfig", {{"EventIndex", id}});
            const Table steps = Rows("EventRewardConfig", {{"EventIndex", id}});
            // Having reward steps is what marks an event as one with a gauge. Without them the
            // rest of the loop does not apply, so the event is done after its single group has
            // been tested.
            if (steps.empty()) {
                event.Check(groups.size() == 1 && groups[0].Int("Group") == 1,
                            "an event without a gauge has group 1 only");
                continue;
            }
            event.Check(event.Int("ProgressTime") > 0 && event.Int("RewardAvaliableTime") >= event.Int("ProgressTime"),
                        "a gauge event needs a ProgressTime above 0, and a RewardAvaliableTime no shorter");
            CountsUp(groups, "Group", 1);
            // Days are counted from 0 and groups from 1: group 1 opens on day 0, and group 3 on
            // day 2.
            for (const Row& group : groups)
                group.Check(group.Int("OpenDay") == group.Int("Group") - 1, "a group opens on OpenDay = Group - 1");
            // Starting from 0 also makes the first step ask for at least one point. Two steps with
            // equal points are reported at the second.
            int previous = 0;
            for (const Row& step : steps) {
                step.Check(step.Int("RequirePoint") > previous, "RequirePoint must rise from step to step");
                previous = step.Int("RequirePoint");
            }
        }
    }

    /// A collection is of grade C, B, A or S, has no more ghosts than a card of the ghost page shows, and each grade's
    /// levels count up from 1.
    void CheckCollections() const {
        constexpr int CardCells = 4;
        for (const Row& collection : Rows("GhostCollectionConfig")) {
            using enum GradePosition;
            const auto grade = collection.At("Grade").As<GradePosition>();
            collection.Check(grade == C || grade == B || grade == A || grade == S, "its Grade must be C, B, A or S");
            // The ghosts are counted by their Group column, so moving a ghost to another
            // collection can break this rule in a collection whose own row did not change.
            collection.Check(std::ssize(Rows("GhostConfig", {{"Group", collection.Int("Group")}})) <= CardCells,
                             "more ghosts than a card shows");
        }
        // Each grade has its own run of levels, so the count starts again at 1 for each of them.
        for (const auto& [grade, rows] : Groups("GhostCollectionLevelUpConfig", "Grade")) CountsUp(rows, "Level", 1);
    }

    /// A ladder belongs to a normal chapter; its rivals are passed in ID order at rising stages of that chapter, and
    /// stand from the bottom of the ladder to its top.
    void CheckLadders() const {
        for (const auto& [group, rows] : Groups("SingleStageRankingRewardConfig", "Group")) {
            CountsUp(rows, "ID", 1);
            // The stage of the rival before, which starts at 0 for each ladder, so that the first
            // rival may stand at stage 1 or later.
            int stage = 0;
            for (const Row& row : rows) {
                // With five rivals, ID 1 has rank 5 and ID 5 has rank 1. The formula leans on the
                // IDs counting up from 1, which is tested just before.
                row.Check(row.Int("Rank") == std::ssize(rows) + 1 - row.Int("ID"), "ranks count down to 1");
                // exchange yields the stage of the row before and stores this one. When the
                // chapter does not match, the && stops first and the stored stage stays as it was,
                // so the next row is compared with the last rival of the right chapter.
                row.Check(
                    row.Int("Chapter") == row.Int("Group") && row.Int("Stage") > std::exchange(stage, row.Int("Stage")),
                    "a rival stands at a later stage of its group's chapter than the one before");
                // The result is dropped because the call is made for the error that a missing icon
                // logs. The other icon calls whose results are not used serve the same end.
                GameResources::Instance()->GetSingleStageGhostIcon(row.Int("GhostID"));
            }
            NeedsRow(rows[0], "NormalChapterConfig", {{"Chapter", rows[0].Int("Group")}});
        }
    }

    /// A pass's steps count up from 1 in the order the dialog lists them, its season exists, and each step asks for
    /// progress in a mode: a hero level is never a pass's goal.
    void CheckPasses() const {
        for (const auto& [group, rows] : Groups("PassRewardConfig", "Group")) {
            CountsUp(rows, "Index", 1);
            // The season is asked for once per group, at its first row, and not again for each
            // step.
            NeedsRow(rows[0], "PassConfig", {{"Group", group}});
            for (const Row& row : rows) {
                // None is refused along with HeroLevel, so a step without a readable goal does not
                // slip through as one of a mode.
                const auto type = row.At("ConditionType").As<PassConditionType>();
                row.Check(type != PassConditionType::HeroLevel && type != PassConditionType::None,
                          "a pass step asks for a stage of a mode");
            }
        }
    }

    /// Each achievement's steps rise in Index, as the list shows them, and each has a target to reach.
    void CheckAchievements() const {
        for (const auto& [type, rows] : Groups("AchievementConfig", "ConditionType")) {
            // Starts at the lowest int because the first step may have any Index; only the order
            // among the steps of one type counts.
            int previous = std::numeric_limits<int>::min();
            for (const Row& row : rows) {
                row.Check(row.Int("Index") > std::exchange(previous, row.Int("Index")), "its steps must rise in Index");
                // The text is put through the configuration's own ConditionParm, so that the
                // target tested here is read by the same rules as the one in the loaded
                // configuration. Both fields are set before the call.
                AchievementConfig step;
                step.AchievementType = row.At("ConditionType").As<AchievementType>();
                step.Condition = row.Text("ConditionParm");
                row.Check(step.ConditionParm() > 0, "its ConditionParm must be above 0");
            }
        }
    }

protected:
    // Holds all the tables as one object keyed by table name. It is not const because the seeded
    // fixture swaps in altered copies. GoogleTest builds a new fixture for each test, so a change
    // made in one test does not reach another.
    Json workbook_ = Json::Parse(Require(Resources::Load<TextResource>("data/gameconfig")).Text);
    const std::shared_ptr<FightCommonChapterConfigDirector> chapters_ =
        FightStageConfigIOExtention::ReadChapterConfigsFile(false);
};

TEST_F(WorkbookCheck, EveryRewardExistsAndEveryWindowStaysOpen) {
    for (const Row& row : AllRows()) {
        // Covers the whole workbook, so a reward added to a new table is checked without a change
        // here, provided that its columns use one of the spellings in RewardsOf.
        CheckInside(row);
        for (const char* start : {"Start", "StartTime", "AvailableTime", "SeasonStartTime"}) {
            // This runs on rows without such a column too, and a missing value must then pass as
            // an early time. A new start column has to be added to the list above, or it is not
            // looked at.
            row.Check(row.At(start).As<DateTime>() < DateTime(2026, 6, 1), "it must have started");
        }
        for (const char* end : {"End", "EndTime"}) {
            // Here the column's presence is tested first: most tables have no end, and a row
            // without one is not required to have it.
            if (row.Data->Find(end)) row.Check(row.At(end).As<DateTime>().Year() >= 2099, "it must stay open");
        }
    }
}

TEST_F(WorkbookCheck, TheHeroAndCostumesHaveAllTheirLevelsAndLooks) {
    // Levels start at 0 in this table, so a level stands one row further down than its number:
    // level 30 is row 31.
    CountsUp(Rows("VidadezLevel"), "Level", 0);
    for (const Row& level : Rows("VidadezLevel")) {
        level.Check(level.Int("Speed") > 0 && level.Int("Damage") > 0, "it needs Speed and Damage");
        // BulletLv is padded to three digits: 7 asks for Sprite/Icon/Arrow/01/007.
        level.NeedsResource<Sprite>(Format("Sprite/Icon/Arrow/01/{0:D3}", level.Int("BulletLv")));
        GameResources::Instance()->GetGradePosition(level.At("Grade").As<GradePosition>());
    }
    CheckSlots();
    CheckHeroDamage();

    CountsUp(Rows("BaseArrowAdvanceLevelConfig"), "Level", 0);
    for (const Row& row : Rows("BaseArrowAdvanceLevelConfig")) {
        GameResources::Instance()->GetBaseArrowAdvanceLevelIcon(row.Int("VisualPhase"));
    }
    // Ordinary costume levels start at 1, but the advance levels below start at 0, so the two
    // tables need different first values.
    for (const auto& [group, rows] : Groups("HeroCostumeLevelUpConfig", "Group")) CountsUp(rows, "Level", 1);
    for (const auto& [group, rows] : Groups("HeroCostumeAdvanceLevelUpConfig", "Group")) {
        CountsUp(rows, "Level", 0);
        for (const Row& row : rows) GameResources::Instance()->GetCostumeAdvanceLevelIcon(row.Int("VisualPhase"));
    }

    CheckDefaultCostume();
    CheckCostumeConditions();
    for (const Row& costume : Rows("HeroCostumeItemConfig")) {
        // The costume is drawn on two skeletons, one of them for the interface, and its skin must
        // exist in both.
        for (const bool ui : {false, true}) {
            costume.Check(GameResources::GetHeroSkeletonAsset(1, ui)->FindSkin(costume.Text("SkinName")),
                          "no such skin");
        }
        NeedsRow(costume, "HeroCostumeLevelUpConfig", {{"Group", costume.Int("LevelUpGroup")}});
        NeedsRow(costume, "HeroCostumeAdvanceLevelUpConfig", {{"Group", costume.Int("AdvLevelUpGroup")}});
        // A product number of 0 or less means that the costume is not sold through a product, so
        // there is nothing to look up.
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
        // Exactly one row is asked for: none would leave fight[0] below without a row, and two
        // would make the weapon's values ambiguous. On a failure the rest of this weapon's tests
        // are left out.
        if (!weapon.Check(weapon.Int("Id") > 0 && fight.size() == 1, "it needs one fight row of its Id and ArrowId"))
            continue;

        const Table levels = Rows("EquipItemLevelFightPropertyConfig", {{"ArrowId", arrow}});
        const Table costs = Rows("EquipItemLevelUpPropertyConfig", {{"ArrowId", arrow}});
        // The property table and the cost table of the arrow must each run from 1 without a gap
        // and reach the weapon's limit. With LevelLimit 30, a table of 29 rows is too short, and
        // one of 40 is accepted.
        for (const Table& rows : {levels, costs}) {
            CountsUp(rows, "Level", 1);
            weapon.Check(std::ssize(rows) >= weapon.Int("LevelLimit"), "a level table stops short of its LevelLimit");
        }
        for (const Row& level : levels) {
            // The level's values are matched to the weapon's by position, so the two lists must
            // have the same length.
            level.Check(level.List("Param").size() == fight[0].List("Param").size(),
                        "Param differs in length from the weapon's");
        }
        if (const int target = weapon.Int("UpgradeItemId"); target > 0) {
            NeedsRow(weapon, "EquipItemInfoBaseConfig", {{"Id", target}, {"ArrowId", arrow}});
            // insert stands first, so the target is recorded even when the count is missing. A
            // second weapon that composes into the same target is reported, which keeps each step
            // of a ladder to one source.
            weapon.Check(targets.insert(target).second && weapon.Int("UpgradeItemCount") > 0,
                         "one source, with a count, for each target");
        }
        GameResources::Instance()->GetEquipItemIconImage(arrow);
        GameResources::Instance()->GetEquipItemBgImage(weapon.At("Grade").As<EquipItemGradePosition>());
    }
    CheckWeaponLadders();
}

TEST_F(WorkbookCheck, EveryGhostHasItsCollectionNameAndPictures) {
    for (const Row& ghost : Rows("GhostConfig")) {
        NeedsRow(ghost, "GhostCollectionConfig", {{"Group", ghost.Int("Group")}});
        ghost.Check(GameResources::LoadSDGhostSkeletonDataAsset(ghost.Int("ResNum")) != nullptr, "it has no skeleton");
        GameResources::Instance()->GetGhostIcon(ghost.Int("UniqueNumber"));
    }
    for (const Row& collection : Rows("GhostCollectionConfig")) {
        // Level 1 is the entry to the grade's ladder; CheckCollections asks that the levels run on
        // from there, but it starts from the level table and would not notice a grade that has no
        // rows.
        NeedsRow(collection, "GhostCollectionLevelUpConfig", {{"Grade", collection.Text("Grade")}, {"Level", 1}});
        GameResources::Instance()->GetGhostLockIcon(collection.At("Grade").As<GradePosition>());
        GameResources::Instance()->GetGhostNewIcon(collection.At("Grade").As<GradePosition>());
    }
}

TEST_F(WorkbookCheck, TheCaptureGaugeAndTheCollectionsAreWhole) {
    CheckCaptureGauge();
    CheckCollections();
}

TEST_F(WorkbookCheck, EveryAchievementStepHasATargetInItsPlace) {
    CheckAchievements();
}

TEST_F(WorkbookCheck, NoDrawCanMiss) {
    const char* const draws[][3] = {{"EquipItemGachaConfig", "EquipItemInfoBaseConfig", "Id"},
                                    {"GhostGachaConfig", "GhostConfig", "UniqueNumber"}};
    for (const auto& [draw, table, column] : draws) {
        // Percent is summed within each draw group. The weights can add up while a row points at
        // an item that does not exist, so the next loop tests the items separately.
        for (const auto& [group, rows] : Groups(draw, "Group")) WeighsAHundred(rows, "Percent");
        for (const Row& row : Rows(draw)) NeedsRow(row, table, {{column, row.Int("Number")}});
    }
    // Grouped by the band as it is written, so two rows count as one group only when their
    // LevelRange text is the same.
    for (const auto& [band, rows] : Groups("LobbyIdleRewardConfig", "LevelRange")) WeighsAHundred(rows, "DropPercent");
    // Group is a position in the DropLimit list counted from 1: with three limits, the groups 1, 2
    // and 3 are allowed, and 0 and 4 are not.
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
    // Covers is run on each group by itself, so one group's bands cannot hide a gap in another's.
    for (const auto& [table, column] : banded) {
        for (const auto& [group, rows] : Groups(table, column)) Covers(rows, "LevelRange", TopHeroLevel());
    }
    for (const auto& [group, days] : Groups("AttendanceRewardConfig", "Group")) {
        // The days of each attendance group count up from 1, and each day must name a reward
        // group; that those groups serve all hero levels is tested by the loop above.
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
    // Chapters come from the chapter list and not from a table row, so findings about them are
    // filed under that file.
    const Place list{"Levels/Fight/ChapterConfg.json"};
    for (const auto& [mode, table] : tables) {
        for (const auto& chapter : chapters_->Chapters(mode)) {
            const Table rows = Rows(table, {{"Chapter", chapter->ChapterNumber}});
            // This and the count below work together: rows that count up from 1 and are as many as
            // MaxStageCount are exactly the stages 1 to MaxStageCount. Either test alone would let
            // a missing last stage or a doubled one through.
            CountsUp(rows, "Stage", 1);
            list.Check(std::ssize(rows) == chapter->MaxStageCount, Format("{0} has another count of stages", table));
        }
    }
    for (const auto& chapter : chapters_->Chapters(FightNormal)) {
        // Each stage of a normal chapter must fall in the StageRange of some row, so the ranges
        // are measured up to the chapter's last stage and not up to a hero level.
        Covers(Rows("LobbyMainGhostConfig", {{"Chapter", chapter->ChapterNumber}}), "StageRange",
               chapter->MaxStageCount);
        NeedsRow(list, "PassConfig", {{"Group", chapter->ChapterNumber}});
    }
    // ChapterNum runs on through the whole table, while Index starts again at 1 in each part, so
    // the two are counted separately.
    CountsUp(Rows("ChallangeChapterConfig"), "ChapterNum", 1);
    for (const auto& [part, rows] : Groups("ChallangeChapterConfig", "PartNum")) {
        CountsUp(rows, "Index", 1);
        NeedsRow(rows[0], "ChallangePartConfig", {{"PartNum", part}});
        for (const Row& row : rows) {
            // The challenge chapters are matched from the table to the stage files, the reverse of
            // the loop over the other modes.
            row.Check(
                chapters_->FindChapter(FightChallenge, row.Int("ChapterNum")) && !row.List("FirstRewards").empty(),
                "it needs stage files and first rewards");
        }
    }
}

TEST_F(WorkbookCheck, RanksLaddersMissionsAndPassesRunWithoutGaps) {
    float reached = 0;
    for (const Row& rank : Rows("StageRankConfig")) {
        // Each band must begin exactly where the one before ended, and the first at 0: 0 to 30 and
        // then 30 to 60 passes, while 0 to 30 and then 31 to 60 is reported. exchange stands left
        // of the &&, so the end is carried on even when the row fails.
        const auto band = rank.At("Time").As<FloatRange>();
        rank.Check(band.Min == std::exchange(reached, band.Max) && rank.Int("PassCount") >= 1,
                   "a gap, or no PassCount");
        NeedsRow(rank, "FightNormalInstantPropertyConfig", {{"Group", rank.Int("PropertyGroup")}});
    }
    CheckLadders();
    // Missions of each group are counted by themselves, from 1.
    for (const auto& [group, rows] : Groups("DefenceModeMissionConfig", "Group")) CountsUp(rows, "Index", 1);
    CheckPasses();
}

TEST_F(WorkbookCheck, StoriesRiseInPlayOrderAndEveryLineCanBeSpoken) {
    // Shared by all the stages, as the stories are numbered through the whole mode: a stage's
    // start story must come after the clear story of an earlier stage, and before its own.
    int last = 0;
    for (const Row& stage : Rows("StoryModeStageConfig")) {
        for (const int story : {stage.Int("StartStory"), stage.Int("ClearStory")}) {
            // A number of 0 or less stands for no story, and must not touch last, or the next real
            // story would be compared with it.
            if (story <= 0) continue;
            stage.Check(std::exchange(last, story) < story, "story numbers must rise");
            NeedsRow(stage, "StoryModeStageStoryConfig", {{"UniqueNum", story}});
        }
    }
    for (const Row& line : Rows("StoryModeStageStoryConfig")) {
        line.NeedsText(Format("storymode/story/{0}/{1}", line.Int("UniqueNum"), line.Int("Sequence")));
        // A line without a speaker needs its text but no skeleton, so the text is asked for first.
        if (line.Int("NpcNum") <= 0) continue;
        const auto speaker = GameResources::LoadSDGhostSkeletonDataAsset(line.Int("NpcNum"));
        // The pointer is tested ahead of the animation, so an unknown speaker is a finding and not
        // a crash.
        line.Check(speaker && speaker->FindAnimation(line.Text("NpcAnimation")), "no such speaker or animation");
    }
}

TEST_F(WorkbookCheck, EveryQuestCountsAndEveryBoxHasAPrice) {
    for (const Row& quest : Rows("EventQuestConfig")) {
        const Table group =
            Rows("EventQuestGroupConfig", {{"EventIndex", quest.Int("EventIndex")}, {"Group", quest.Int("Group")}});
        // A quest whose group does not exist gets an empty list, so it is reported by the check
        // below in place of reading group[0].
        const auto listed =
            group.empty() ? std::vector<std::string>() : group[0].At("Conditions").As<std::vector<std::string>>();
        quest.Check(std::ranges::count(listed, quest.Text("Condition")) && quest.Int("ConditionAmount") > 0,
                    "its group must list its condition, and it needs an amount");
        NeedsRow(quest, "EventConfig", {{"Id", quest.Int("EventIndex")}});
    }
    for (const auto& [event, rows] : Groups("EventRewardConfig", "EventIndex")) CountsUp(rows, "Index", 1);
    CheckEvents();
    for (const Row& event : Rows("EventConfig")) GameResources::Instance()->GetEventQuestIconImage(event.Int("Id"));

    const Row system = Object("MysteryBoxSystemConfig");
    // Both columns must match in the same row: the item used has to exist and also be of the key's
    // type.
    NeedsRow(system, "InGameCommonItemConfig", {{"ItemNumber", system.Int("UseItem")}, {"ItemType", "MysteryBoxKey"}});
    for (const Row& box : Rows("MysteryBoxConfig")) {
        const auto prices = box.At("Price").As<std::vector<int>>();
        // The price list must have one entry for each phase. The length is compared first, so that
        // the smallest price is not sought in a list of the wrong length.
        box.Check(std::ssize(prices) == system.Int("Phase") && std::ranges::min(prices) > 0,
                  "it needs a price in every phase");
        NeedsRow(box, "MysteryBoxGroupConfig", {{"Group", box.Int("Group")}});
        GameResources::Instance()->GetMysteryBoxIcon(box.Int("UniqueNum"));
    }
}

TEST_F(WorkbookCheck, TheChallengeAndBossModesCanBeEnteredAndPaidFor) {
    const Row app = Object("ConfigInfo");
    const auto prices = app.At("FightChallengeModeChargeJewelAmount").As<std::vector<int>>();
    // The emptiness test must come first, because ranges::min needs at least one element.
    app.Check(!prices.empty() && std::ranges::min(prices) > 0, "a challenge play needs a price to be bought");
    // The board names its key by this item's text.
    const Row system = Object("MysteryBoxSystemConfig");
    system.Check(system.Int("UseItem") == 10001, "the key is common item 10001");
    const Row boss = Object("BossModeConfig");
    boss.Check(boss.At("StartTime").As<DateTime>() <= Platform::Current().Now(), "the boss mode must have started");
}

TEST_F(WorkbookCheck, TheShopSellsWhatItLists) {
    // In each of these tables, one entry is spread over three lists and read by position: three
    // kinds need three numbers and three counts, or an entry is left without one of them.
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
        // The package's Count has to equal the Duplicate of the very product that it sells, so
        // both are matched in one row.
        NeedsRow(row, "ShopProductConfig", {{"Product", row.Int("ProductNum")}, {"Duplicate", row.Int("Count")}});
    }
    for (const Row& item : Rows("InGameCommonItemConfig"))
        GameResources::Instance()->GetCommonItemIcon(item.Int("ItemNumber"));
    for (const Row& offer : Rows("ItemExchangeListConfig"))
        offer.Check(offer.Int("ExchangeCount") != 0, "unlimited is -1");
    for (const Row& coupon : Rows("IngameCouponRewardConfig")) {
        // A code is equal to its lower-case form only when it has no capitals, so one capital
        // letter is enough for a finding.
        coupon.Check(coupon.Text("Code") == ToLower(coupon.Text("Code")), "codes are in lower case");
    }
    CheckShop();
}

/// The shipped workbook with a fault seeded into one row, to show that a check finds it.
class SeededWorkbook : public WorkbookCheck {
protected:
    /// Sets a column of the first row of a table whose `key` column reads `value`, or of a table that is one object.
    /// The column holds JSON.
    void Seed(std::string_view table, std::string_view key, std::string_view value, std::string_view column,
              std::string_view json) {
        // Builds a whole new workbook beside the old one, keeping tables and rows in their order
        // so that the row numbers in findings stay the same. workbook_ must not be assigned before
        // the loop is over, as the loop walks its children.
        Json seeded = Json::Object();
        bool isSeeded = false;
        for (const JsonChild& child : workbook_.Children()) {
            if (child.Key != table) {
                seeded.Set(child.Key, child.Value);
                continue;
            }
            // Such a table is changed directly; key and value are not looked at.
            if (child.Value.Kind() == JsonKind::Object) {  // a table of one row, which has no key
                Json row = child.Value;
                row.Set(column, Json::Parse(json));
                seeded.Set(child.Key, std::move(row));
                isSeeded = true;
                continue;
            }
            Json rows = Json::Array();
            for (const JsonChild& original : child.Value.Children()) {
                Json row = original.Value;
                const Json* cell = row.Find(key);
                // Only the first matching row is changed, and rows without the column are passed
                // over. The cell is read before Set, so the column that picks the row may be the
                // one that is overwritten.
                if (!isSeeded && cell && cell->Text() == value) {
                    row.Set(column, Json::Parse(json));
                    isSeeded = true;
                }
                rows.Append(std::move(row));
            }
            seeded.Set(child.Key, std::move(rows));
        }
        // A seed that fits no row fails the test here and leaves workbook_ as it was. ASSERT
        // returns from the function, which is why Seed returns nothing.
        ASSERT_TRUE(isSeeded) << table << " has no row with " << key << "=" << value;
        workbook_ = std::move(seeded);
    }

    using Check = void (WorkbookCheck::*)() const;

    /// A fault, the check that must find it, and a part of what it must say.
    struct SeededFault {
        const char* Table;
        const char* Key;
        const char* Value;
        const char* Column;
        // Parsed as JSON, so a string needs its own quotes inside the literal: 43 is a number, but
        // Gold has to be written as "\"Gold\"".
        const char* Json;
        // The checks have to be public for this: a derived class may not form a pointer to a
        // protected member by naming it through the base, as &WorkbookCheck::CheckSlots does.
        Check Runs;
        // Matched as a part of the message, so it may leave out the row or the end of the
        // sentence.
        const char* Finding;
    };

    /// Each check is clean on the shipped workbook, and finds its fault once that is seeded.
    void ExpectEachFound(std::span<const SeededFault> faults) {
        // Kept as a full copy, because Seed replaces the workbook and each fault has to start from
        // the shipped tables.
        const Json shipped = workbook_;
        for (const SeededFault& fault : faults) {
            SCOPED_TRACE(fault.Finding);
            // Running the check before the fault is seeded shows that the finding comes from the
            // seed, and that the fault before it was fully undone.
            EXPECT_THAT(FindingsOf(fault.Runs), testing::IsEmpty());
            Seed(fault.Table, fault.Key, fault.Value, fault.Column, fault.Json);
            // Other findings beside the expected one are allowed, since one fault can break
            // several rules, or several rows.
            EXPECT_THAT(FindingsOf(fault.Runs), testing::Contains(testing::HasSubstr(fault.Finding)));
            workbook_ = shipped;
        }
    }

    /// What a check reports, one message a finding.
    std::vector<std::string> FindingsOf(void (WorkbookCheck::*check)() const) const {
        // Collects the failures that the check reports, in place of letting them fail the running
        // test.
        testing::TestPartResultArray results;
        {
            // Failures are diverted for as long as this object lives. The inner block ends that
            // before the method returns, so that the caller's own expectations reach the real
            // reporter again. Only failures raised on this thread are caught.
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            (this->*check)();
        }
        std::vector<std::string> messages;
        for (int index = 0; index < results.size(); ++index)
            messages.emplace_back(results.GetTestPartResult(index).message());
        return messages;
    }
};

TEST_F(SeededWorkbook, EachBreachOfTheHeroAndItsWeaponsIsFoundWithItsRow) {
    // Rows in the expected text are places in the file, so inserting a row in one of these tables
    // moves them. The two Damage seeds at level 30 also depend on the level before: 43 counts as a
    // fall and 60 as too steep only while level 29 has a Damage from 44 to 49.
    const SeededFault seeds[] = {
        {"HeroConfig", "Hero", "Vidadez", "SlotOpenLevel", "[1, 8, 18, 30]", &WorkbookCheck::CheckSlots,
         "HeroConfig.json, row 1: there are five slots"},
        {"HeroConfig", "Hero", "Vidadez", "SlotOpenLevel", "[2, 8, 18, 30, 45]", &WorkbookCheck::CheckSlots,
         "HeroConfig.json, row 1: SlotOpenLevel must rise from 1"},
        {"HeroConfig", "Hero", "Vidadez", "SlotOpenLevel", "[1, 18, 8, 30, 45]", &WorkbookCheck::CheckSlots,
         "SlotOpenLevel must rise from 1"},
        {"HeroConfig", "Hero", "Vidadez", "SlotOpenLevel", "[1, 8, 18, 30, 4500]", &WorkbookCheck::CheckSlots,
         "stay within the hero's levels"},
        {"VidadezLevel", "Level", "30", "Damage", "43", &WorkbookCheck::CheckHeroDamage,
         "VidadezLevel.json, row 31: the hero's Damage falls"},
        {"VidadezLevel", "Level", "30", "Damage", "60", &WorkbookCheck::CheckHeroDamage,
         "VidadezLevel.json, row 31: the hero's Damage rises by more than a fifth"},
        {"VidadezLevel", "Level", "2", "Damage", "15", &WorkbookCheck::CheckHeroDamage,
         "VidadezLevel.json, row 3: the hero's Damage rises by more than a fifth"},
        {"HeroCostumeItemConfig", "Index", "1", "Default", "false", &WorkbookCheck::CheckDefaultCostume,
         "HeroConfig.json, row 1: the hero has no default costume"},
        {"HeroCostumeItemConfig", "Index", "1", "Index", "0", &WorkbookCheck::CheckDefaultCostume,
         "HeroCostumeItemConfig.json, row 1: a default costume needs an Index"},
        {"EquipItemInfoBaseConfig", "Id", "108", "UpgradeItemCount", "-1", &WorkbookCheck::CheckWeaponLadders,
         "EquipItemInfoBaseConfig.json, row 8: the top grade has UpgradeItemId -1 and UpgradeItemCount 0"},
        {"EquipItemInfoBaseConfig", "Id", "107", "UpgradeItemId", "0", &WorkbookCheck::CheckWeaponLadders,
         "EquipItemInfoBaseConfig.json, row 7: below the top grade"},
        {"EquipItemInfoBaseConfig", "Id", "102", "UpgradeItemId", "101", &WorkbookCheck::CheckWeaponLadders,
         "EquipItemInfoBaseConfig.json, row 2: below the top grade"},
        {"EquipItemLevelUpPropertyConfig", "ArrowId", "0", "PossessionType", "\"Gold\"",
         &WorkbookCheck::CheckWeaponLadders,
         "EquipItemLevelUpPropertyConfig.json, row 1: a weapon level costs hammers"},
        {"HeroCostumeItemConfig", "Index", "3", "ShopProductNumber", "0", &WorkbookCheck::CheckCostumeConditions,
         "HeroCostumeItemConfig.json, row 3: this Index would show the kill-monster text"},
    };
    ExpectEachFound(seeds);
}

TEST_F(SeededWorkbook, EachBreachOfTheGhostTablesIsFoundWithItsRow) {
    constexpr Check Gauge = &WorkbookCheck::CheckCaptureGauge;
    constexpr Check Collections = &WorkbookCheck::CheckCollections;
    // The expected row need not be the seeded one. Cutting 51~80 to 51~60 leaves 61 open, which
    // Covers files under the first row of the group, and moving ghost 9 into group 1 is reported
    // at that collection's row.
    const SeededFault seeds[] = {
        {"GhostCaptureRewardInfo", "", "", "MaxGaugeCount", "0", Gauge,
         "GhostCaptureRewardInfo.json: MaxGaugeCount must be above 0"},
        {"GhostCaptureRewardInfo", "", "", "NeedGauge", "[20, 40, 60, 80]", Gauge, "differ in length"},
        {"GhostCaptureRewardInfo", "", "", "RewardGroup", "[1, 2, 3, 3, 5]", Gauge, "a RewardGroup is listed twice"},
        {"GhostCaptureRewardInfo", "", "", "RewardGroup", "[1, 2, 3, 4, 9]", Gauge, "RewardGroup 9 has no rewards"},
        {"GhostCaptureRewardsConfig", "LevelRange", "51~80", "LevelRange", "\"51~60\"", Gauge,
         "GhostCaptureRewardsConfig.json, row 4: no LevelRange of its group holds 61"},
        {"GhostCollectionConfig", "Group", "3", "Grade", "\"SS\"", Collections,
         "GhostCollectionConfig.json, row 3: its Grade must be C, B, A or S"},
        {"GhostConfig", "UniqueNumber", "9", "Group", "1", Collections,
         "GhostCollectionConfig.json, row 1: more ghosts than a card shows"},
        {"GhostCollectionLevelUpConfig", "Grade", "B", "Level", "0", Collections,
         "GhostCollectionLevelUpConfig.json, row 11: Level must count up"},
    };
    ExpectEachFound(seeds);
}

TEST_F(SeededWorkbook, EachBreachOfTheAchievementsIsFoundWithItsRow) {
    constexpr Check Achievements = &WorkbookCheck::CheckAchievements;
    // The last seed is text that is no number: it must not pass for a target, and ends in the same
    // finding as 0.
    const SeededFault seeds[] = {
        {"AchievementConfig", "Id", "3", "Index", "1", Achievements,
         "AchievementConfig.json, row 3: its steps must rise in Index"},
        {"AchievementConfig", "Id", "12", "ConditionParm", "\"0\"", Achievements,
         "AchievementConfig.json, row 12: its ConditionParm must be above 0"},
        {"AchievementConfig", "Id", "12", "ConditionParm", "\"many\"", Achievements, "ConditionParm must be above 0"},
    };
    ExpectEachFound(seeds);
}

TEST_F(SeededWorkbook, EachBreachOfTheLaddersIsFoundWithItsRow) {
    constexpr Check Ladders = &WorkbookCheck::CheckLadders;
    // The first seed disturbs only the order of the stages and the second only the rank, so each
    // rule is shown to work without the other.
    const SeededFault seeds[] = {
        {"SingleStageRankingRewardConfig", "ID", "3", "Stage", "3", Ladders,
         "SingleStageRankingRewardConfig.json, row 3: a rival stands at a later stage"},
        {"SingleStageRankingRewardConfig", "ID", "2", "Rank", "6", Ladders,
         "SingleStageRankingRewardConfig.json, row 2: ranks count down to 1"},
    };
    ExpectEachFound(seeds);
}

TEST_F(SeededWorkbook, EachBreachOfThePassesIsFoundWithItsRow) {
    constexpr Check Passes = &WorkbookCheck::CheckPasses;
    // The first matching row is the one changed, so each seed hits the first step of its pass: row
    // 31 for group 4 and row 11 for group 2.
    const SeededFault seeds[] = {
        {"PassRewardConfig", "Group", "4", "Index", "3", Passes,
         "PassRewardConfig.json, row 31: Index must count up without a gap"},
        {"PassRewardConfig", "Group", "2", "ConditionType", "\"HeroLevel\"", Passes,
         "PassRewardConfig.json, row 11: a pass step asks for a stage of a mode"},
    };
    ExpectEachFound(seeds);
}

TEST_F(SeededWorkbook, EachBreachOfTheEventsIsFoundWithItsRow) {
    constexpr Check Events = &WorkbookCheck::CheckEvents;
    // Covers both kinds of event. The last seed leaves its event with a single group, but one that
    // is not group 1, so it shows that the number is tested along with the count.
    const SeededFault seeds[] = {
        {"EventQuestGroupConfig", "Id", "302", "OpenDay", "5", Events,
         "EventQuestGroupConfig.json, row 4: a group opens on OpenDay = Group - 1"},
        {"EventQuestGroupConfig", "Id", "303", "Group", "4", Events, "Group must count up without a gap"},
        {"EventRewardConfig", "Id", "302", "RequirePoint", "40", Events,
         "EventRewardConfig.json, row 2: RequirePoint must rise"},
        {"EventConfig", "Id", "3", "ProgressTime", "0", Events, "EventConfig.json, row 3: a gauge event needs"},
        {"EventConfig", "Id", "4", "RewardAvaliableTime", "700", Events, "EventConfig.json, row 4: a gauge event"},
        {"EventQuestGroupConfig", "Id", "601", "Group", "2", Events,
         "EventConfig.json, row 6: an event without a gauge has group 1 only"},
    };
    ExpectEachFound(seeds);
}

TEST_F(SeededWorkbook, EachBreachOfTheShopIsFoundWithItsRow) {
    // Like SeededFault but without the check to run, since all of these go to CheckShop. The raw
    // strings keep the JSON's own quotes readable: R"("9")" is the JSON string 9.
    const struct {
        const char* Table;
        const char* Key;
        const char* Value;
        const char* Column;
        const char* Json;
        const char* Finding;
    } seeds[] = {
        {"ShopProductConfig", "Product", "401", "Category", R"(["Default"])",
         "ShopProductTimeLimitConfig.json, row 1: its product is not listed in place TimeLimit"},
        {"ShopProductConfig", "Product", "301", "ItemPos", R"(["PossessionGold", "GhostRandomAll"])",
         "a draw must be the product's first reward"},
        {"ShopProductConfig", "Product", "501", "ItemPos",
         R"(["GhostRandomAll", "PossessionGold", "PossessionHammer"])",
         "LevelingPackageConfig.json, row 1: a package holds no draw"},
        {"LevelingPackageConfig", "Id", "2", "Level", "10",
         "LevelingPackageConfig.json, row 2: two packages share a Level"},
        {"DailyAdsRewardsConfig", "UniqueNum", "2", "RewardGroup", "3",
         "DailyAdsRewardsConfig.json, row 2: its RewardGroup must be its UniqueNum"},
        {"DailyAdsLevelByRewardsConfig", "LevelRange", "51~80", "LevelRange", R"("51~70")",
         "no LevelRange of its group holds 71"},
        {"InGameCommonItemConfig", "ItemNumber", "2", "Parameter", R"("9")",
         "InGameCommonItemConfig.json, row 2: GhostGachaConfig has no row with Group=9"},
        {"GhostGuaranteeConfig", "Id", "2", "Id", "7", "GhostGuaranteeConfig has no row with Id=2"},
    };
    // The same round as in ExpectEachFound: clean, seeded, found, restored. The restoring line
    // must stay last in the loop, or the next fault would start from an altered shop.
    const Json shipped = workbook_;
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.Finding);
        EXPECT_THAT(FindingsOf(&WorkbookCheck::CheckShop), testing::IsEmpty());
        Seed(seed.Table, seed.Key, seed.Value, seed.Column, seed.Json);
        EXPECT_THAT(FindingsOf(&WorkbookCheck::CheckShop), testing::Contains(testing::HasSubstr(seed.Finding)));
        workbook_ = shipped;
    }
}

using Keys = std::vector<std::string>;

/// Adds the keys that each parsed row of a table builds, each with its row's place in the file.
template <class Row>
void AddKeys(std::vector<SourceName>& keys, std::string_view table, const Rows<Row>& rows, auto keysOf) {
    // The number is raised for each row, including those that give no keys. It leads to the right
    // row only as long as the parsed rows stand in the file's order with none left out.
    for (int number = 1; const auto& row : rows) {
        const std::string where = Format("source/workbook/{0}.json, row {1}", table, number++);
        // keysOf must return its keys by value: they are moved out of that temporary list, which
        // lives until the loop ends.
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
    // The parsed configuration is used here and not the raw tables, because its classes build the
    // keys. A change to how a key is built is thus followed without a change in this test.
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
        // A costume needs the wording of its bonuses as well as its own name, so both go into one
        // list.
        Keys costumeKeys = AttributeKeys(costume.Attributes);
        costumeKeys.push_back(HeroCostumeItemConfig::NameKey(costume.Index));
        return costumeKeys;
    });
    AddKeys(keys, "HeroCostumeAdvanceLevelUpConfig", items.HeroCostumeAdvanceLevelUpConfigs, [](const auto& row) {
        // The rows at level 0 are the state before any advance and ask for no text.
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
        // A bonus that adds a special arrow has a description but no name of its own here; the
        // arrow's name is already asked for through its fight row.
        if (row.Attribute.Id != ItemAttributeIDs::AddSpecialArrows) bonus.push_back(Bonus::NameKey(row.Attribute.Id));
        return bonus;
    });
    AddKeys(keys, "FightInstantBuffConfig", fight.FightInstantBuffConfigs,
            [](const auto& buff) { return AttributeKeys(buff.Attributes); });
    AddKeys(keys, "DefenceModeMissionConfig", workbook.DefenceModeConfigs().MissionConfigs, [](const auto& mission) {
        // The key may come back empty, for a mission that names no monster; such a mission asks
        // for no text.
        const std::string key = mission.MonsterNameKey();
        return key.empty() ? Keys{} : Keys{key};
    });
    AddKeys(keys, "ShopProductConfig", workbook.ShopProducManagement().Products(), [](const auto& product) {
        Keys places;
        // A product listed in several places asks for the name of each place.
        for (const ShopPlaceCategory place : product.Category)
            places.push_back(ShopProductConfigManagement::PlaceNameKey(place));
        return places;
    });
    AddKeys(keys, "ChallangePartConfig", workbook.StageConfigsDirector().ChallengeModePartConfigs,
            [](const auto& part) { return Keys{ChallengeModePartConfig::NameKey(part.PartNum)}; });
    AddKeys(keys, "BossModeStageConfig", workbook.BossModeConfigs().StageConfigs,
            [](const auto& stage) { return Keys{BossModeConfigManagement::ChapterNameKey(stage.Chapter)}; });
    AddKeys(keys, "ItemExchangeListConfig", workbook.ItemExchangeListConfigs(),
            [](const auto& offer) { return Keys{ItemExchangeListConfig::DescKey(offer.Index)}; });
    // Rewards lie in many tables and at any depth, so they are gathered from the raw workbook as
    // CheckInside does it, and not table by table.
    for (const Row& row : AllRows()) {
        ForEachInside(row, [&](const Row& part) {
            for (const InGameRewardInfo& reward : RewardsOf(part)) {
                // An empty key means that this kind of reward has no grade name to show, so it is
                // not looked up.
                if (std::string key = RandomGradeNameKey(reward.Reward); !key.empty()) keys.push_back({part.Name, key});
            }
        });
    }
    // Reported once for all the tables, after the last key has been added; keys added below this
    // line would not be looked up.
    Report(MissingTexts(keys, ShippedTexts()));
}

}  // namespace
}  // namespace Quondel
