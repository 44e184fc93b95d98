#pragma once

#include <algorithm>
#include <vector>

#include "base/Int2.h"

// The saved game stores its small sets and maps as plain lists.

namespace Quondel::inline NetDatastructure {

inline bool Holds(const std::vector<int>& set, int number) {
    return std::ranges::find(set, number) != set.end();
}

/// False when it is there already.
inline bool AddOnce(std::vector<int>& set, int number) {
    if (Holds(set, number)) return false;
    set.push_back(number);
    return true;
}

/// The Y of the first pair with that X, which is added at 0 when there is none.
inline int& PairedWith(std::vector<Int2>& pairs, int x) {
    const auto found = std::ranges::find(pairs, x, &Int2::X);
    return (found != pairs.end() ? *found : pairs.emplace_back(Int2{x, 0})).Y;
}

}  // namespace Quondel::inline NetDatastructure
