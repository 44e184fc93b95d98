#pragma once

#include <memory>

#include "base/Random.h"
#include "config/workbook/Rows.h"

namespace Quondel::inline Datastructure {

/// From 0 to 100, both possible.
inline float RollPercent() {
    return Random::Current().Float(0, 100);
}

/// The first eligible row at which the running sum of weights reaches the roll; null when the roll passes them all.
template <class Row, class Predicate>
std::shared_ptr<const Row> RowAtRoll(const Rows<const Row>& rows, float Row::*weight, float roll,
                                     Predicate isEligible) {
    float sum = 0;
    for (const auto& row : rows) {
        sum += (*row).*weight;
        if (roll <= sum && isEligible(row)) return row;
    }
    return nullptr;
}

template <class Row>
std::shared_ptr<const Row> RowAtRoll(const Rows<const Row>& rows, float Row::*weight, float roll) {
    return RowAtRoll(rows, weight, roll, [](const auto&) { return true; });
}

}  // namespace Quondel::inline Datastructure
