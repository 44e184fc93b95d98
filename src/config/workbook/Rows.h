#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace Quondel {

/// A table of records, in file order. Rows are shared because screens and fights outlive a reload or an edit.
template <class Row>
using Rows = std::vector<std::shared_ptr<Row>>;

/// A list that a record may lack, which is not the same as an empty one.
template <class Row>
using OptionalRows = std::optional<Rows<Row>>;

/// The rows of a list that may be absent; none for an absent one.
template <class Row>
const Rows<Row>& RowsOrNone(const OptionalRows<Row>& rows) {
    static const Rows<Row> none;
    return rows ? *rows : none;
}

/// The first row that matches, or null.
template <class Row, class Predicate>
std::shared_ptr<Row> FindRow(const Rows<Row>& rows, Predicate matches) {
    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return matches(*row); });
    return found == rows.end() ? nullptr : *found;
}

/// The first row whose member has the value, or null.
template <class Row, class Member, class Owner, class Value>
std::shared_ptr<Row> FindRow(const Rows<Row>& rows, Member Owner::*member, const Value& value) {
    return FindRow(rows, [&](const Row& row) { return row.*member == value; });
}

/// Every row that matches, in order.
template <class Row, class Predicate>
Rows<Row> FilterRows(const Rows<Row>& rows, Predicate matches) {
    Rows<Row> found;
    std::ranges::copy_if(rows, std::back_inserter(found), [&](const auto& row) { return matches(*row); });
    return found;
}

/// Every row whose member has the value, in order.
template <class Row, class Member, class Owner, class Value>
Rows<Row> FilterRows(const Rows<Row>& rows, Member Owner::*member, const Value& value) {
    return FilterRows(rows, [&](const Row& row) { return row.*member == value; });
}

}  // namespace Quondel
