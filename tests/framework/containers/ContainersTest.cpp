/*
 * Pins down how the keyed lists, callback lists and random helpers treat duplicates, holes, empty
 * input and edits made during a walk. The keyed lists are filled with small shared records, and
 * comparing the pointers shows which of two records with the same key was kept. Callback tests add
 * up amounts or write a trace to show who was called. Random tests use fixed seeds, so their
 * results repeat.
 */
#include <set>

#include <gmock/gmock.h>

#include "framework/containers/CallbacksContainer.h"
#include "framework/containers/ContainerExtension.h"
#include "framework/containers/IndexList.h"
#include "framework/containers/IndexListSimple.h"
#include "framework/containers/Indexer.h"
#include "framework/containers/ListIndexer.h"
#include "support/LogCapture.h"

namespace Quondel::PX::UTIL {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The smallest record the keyed lists accept: they find it through Key().
struct Row {
    int Id = 0;
    int Key() const { return Id; }
};

// Each call makes new records, so two with the same id are still different pointers.
std::vector<std::shared_ptr<const Row>> Rows(std::initializer_list<int> ids) {
    std::vector<std::shared_ptr<const Row>> rows;
    for (const int id : ids) rows.push_back(std::make_shared<Row>(id));
    return rows;
}

std::vector<int> Ids(const auto& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row->Id);
    return ids;
}

TEST(ListIndexer, EditsTheBoundListAndFillsHolesFromItsEnd) {
    auto rows = Rows({1, 2, 3, 4});
    ListIndexer<const Row> index;
    index.Create(rows);
    // The last record moves into the gap: 1 2 3 4 becomes 1 4 3, and key 4 is now found at
    // position 1. The edits reach rows itself, because the index is bound to that vector and holds
    // no list of its own.
    EXPECT_TRUE(index.Delete(2));
    EXPECT_EQ(index.GetValue(4), rows[1]);
    EXPECT_TRUE(index.Delete(rows.back()));
    EXPECT_FALSE(index.Delete(3));
    // Refused because key 4 is still listed, even though this is another record.
    EXPECT_FALSE(index.Add(std::make_shared<Row>(4)));
    EXPECT_TRUE(index.Add(std::make_shared<Row>(2)));
    EXPECT_THAT(Ids(rows), ElementsAre(1, 4, 2));

    // Files the record under key 7; its old key 1 then finds nothing.
    EXPECT_TRUE(index.Swap(rows[0], 7));
    EXPECT_EQ(index.GetValue(7), rows[0]);
    EXPECT_FALSE(index.GetValue(1));
}

TEST(ListIndexer, RefusesRepeatedKeysAndIsEmptyWhileUnbound) {
    auto rows = Rows({1, 2, 2});
    ListIndexer<const Row> index;
    EXPECT_THAT([&] { index.Create(rows); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("key is already")));

    ListIndexer<const Row> copy = index;
    // Without a bound list, lookups give null and edits return false, even for a record whose key
    // is free.
    EXPECT_FALSE(copy.GetValue(1) || copy.GetAt(0) || copy.Delete(1) || copy.Add(rows[0]));
}

TEST(IndexList, KeepsTheFirstOfAKeyAndAWalkSkipsWhatMovesIntoAHole) {
    const auto rows = Rows({1, 2, 1, 3});
    IndexList<const Row> list;
    EXPECT_EQ(list.Create(rows).GetValue(1), rows[0]);
    // The list holds 1 2 3, the second 1 having been dropped. Deleting 1 moves 3 into position 0,
    // the walk goes on to position 1 and deletes 2, and so 3 is never visited.
    list.ForEach([&](const auto& row) { list.Delete(row); });
    EXPECT_THAT(Ids(list), ElementsAre(3));
}

TEST(IndexList, AnUpdateAddsANewKeyAndKeepsTheRecordOfAKnownOne) {
    const auto rows = Rows({1, 2, 1});
    IndexList<const Row> list;
    list.Update(rows[0]);
    list.Update(rows[1]);
    // Key 1 is known, so the list keeps rows[0]. HasValue goes by key as well and therefore
    // answers true for rows[2], which was not stored.
    list.Update(rows[2]);
    EXPECT_THAT(Ids(list), ElementsAre(1, 2));
    EXPECT_EQ(list.GetValue(1), rows[0]);
    EXPECT_TRUE(list.HasValue(rows[2])) << "a record of a listed key";
    EXPECT_FALSE(list.HasValue(Rows({3})[0]));
}

TEST(IndexListSimple, KeepsItsOrder) {
    IndexListSimpleT<int, std::shared_ptr<const Row>> list;
    for (const auto& row : Rows({5, 3, 9, 8, 9})) list.Add(row->Id, row);
    // Closes the gap by shifting, not by moving the last record: 5 3 9 8 becomes 5 9 8. The second
    // 9 was ignored when added.
    EXPECT_TRUE(list.Delete(3));
    EXPECT_THAT(Ids(list), ElementsAre(5, 9, 8));
    EXPECT_FALSE(list.GetValue(3) || list.GetAt(3));
}

TEST(Indexer, LogsARepeatedKey) {
    LogCapture log;
    const auto rows = Rows({1, 1});
    Indexer<const Row> index;
    index.AddValues(rows);
    EXPECT_EQ(index.GetValue(1), rows[0]);
    // The error names the record type and the repeated key; the first record stays in place.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("error Indexer AddValue!!!Row=1"));
}

struct Listener : Tracked {
    int Total = 0;
    void Count() { ++Total; }
    void Add(int amount) { Total += amount; }
};

TEST(CallbacksContainer, OnlyTheVoidOneKeepsDuplicates) {
    Listener listener;
    CallbacksVoidContainer plain;
    CallbacksContainer<int> valued;
    CallbacksInterfaceContainer<Listener> listeners;
    for (int i = 0; i < 3; ++i) {
        plain.AddCallbackTarget({&listener, &Listener::Count});
        valued.AddCallbackTarget({&listener, &Listener::Add});
        listeners.AddCallbackTarget(listener);
    }
    plain.RemoveCallbackTarget({&listener, &Listener::Count});
    plain.OnFire();
    valued.OnFire(10);
    listeners.ForEach([](Listener& each) { each.Add(100); });
    // Three plain entries less the one removed give 2, the valued container calls its single entry
    // once for 10, and the listener is visited once for 100: 112 in all.
    EXPECT_EQ(listener.Total, 112);
}

TEST(CallbacksContainer, FiresOverTheLiveList) {
    CallbacksVoidContainer callbacks;
    std::string trace;
    // Needs a name so that it can remove itself. Its removal shifts "next" to position 0 while the
    // walk moves on to position 1, where the callback just added runs; "next" is skipped until the
    // second firing.
    Action once = [&] {
        callbacks.RemoveCallbackTarget(once);
        callbacks.AddCallbackTarget([&] { trace += "added "; });
    };
    callbacks.AddCallbackTarget(once);
    callbacks.AddCallbackTarget([&] { trace += "next "; });
    callbacks.OnFire();
    EXPECT_EQ(trace, "added ");
    callbacks.OnFire();
    EXPECT_EQ(trace, "added next added ");
}

TEST(ContainerExtension, PicksDrawOnlyWhenThereIsAChoice) {
    Random random(1);
    const Random::Use use(random);
    EXPECT_EQ(PickRandom(std::vector<int>()), 0);
    EXPECT_EQ(PickRandom(std::array{7}), 7);
    // Equal to the first draw of a fresh generator with the same seed, which proves that the empty
    // and the one-element pick drew nothing.
    EXPECT_EQ(random.Int(0, 1 << 30), Random(1).Int(0, 1 << 30));

    const std::vector all{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> list = Randomize(all);
    EXPECT_NE(list, all);
    // PickupRandom takes the element out of the list, so putting it back restores the same eight
    // values.
    list.push_back(PickupRandom(list));
    EXPECT_THAT(list, testing::UnorderedElementsAreArray(all));
}

TEST(ContainerExtension, RandomLengthsStayOnTheirSideOfTheSource) {
    Random random(3);
    const Random::Use use(random);
    std::set<int> above, below;
    // Enough draws for each possible length to turn up, so the sets show the full ranges: 4 up to
    // but not including 8, and 1 up to but not including 4.
    for (int draw = 0; draw < 200; ++draw) {
        above.insert(RandomLengthAsMax(4, 8));
        below.insert(RandomLengthAsMin(4, 1));
    }
    EXPECT_THAT(above, ElementsAre(4, 5, 6, 7));
    EXPECT_THAT(below, ElementsAre(1, 2, 3));
    EXPECT_EQ(RandomLengthAsMax(6, 6), 6);
    EXPECT_EQ(RandomLengthAsMin(6, 6), 6);
}

}  // namespace
}  // namespace Quondel::PX::UTIL
