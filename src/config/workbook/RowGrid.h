#pragma once

#include <memory>
#include <stdexcept>

#include "base/Format.h"
#include "base/OrderedMap.h"
#include "base/TypeName.h"
#include "config/workbook/Rows.h"

namespace Quondel::inline Datastructure {

/// Rows by a number of theirs, in file order.
template <class Row>
using RowMap = OrderedMap<int, std::shared_ptr<const Row>>;

/// Finds rows by two numbers, such as a chapter and a stage. Groups, and the rows in each, keep file order.
template <class Row>
class RowGrid {
public:
    /// Answers false, and keeps the earlier row, when the place is taken.
    bool TryAdd(int group, int key, std::shared_ptr<const Row> row) { return groups_[group].Add(key, std::move(row)); }

    /// Raises std::invalid_argument when the place is taken.
    void Add(int group, int key, std::shared_ptr<const Row> row) {
        if (TryAdd(group, key, std::move(row))) return;
        throw std::invalid_argument(
            Format("{0}: key {1} is repeated in group {2}", ShortTypeName(typeid(Row)), key, group));
    }

    const RowMap<Row>* FindGroup(int group) const { return groups_.Find(group); }

    std::shared_ptr<const Row> Find(int group, int key) const {
        const RowMap<Row>* rows = FindGroup(group);
        return rows ? rows->Get(key) : nullptr;
    }

    /// The group's row with the highest key, wherever it stands in the file.
    std::shared_ptr<const Row> FindHighest(int group) const {
        const RowMap<Row>* rows = FindGroup(group);
        return rows ? std::ranges::max_element(*rows, {}, &RowMap<Row>::Entry::first)->second : nullptr;
    }

    /// Walks pairs of a group's number and its rows.
    auto begin() const { return groups_.begin(); }
    auto end() const { return groups_.end(); }

private:
    OrderedMap<int, RowMap<Row>> groups_;
};

}  // namespace Quondel::inline Datastructure
