#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <ranges>
#include <utility>
#include <vector>

#include "base/Random.h"

namespace Quondel::PX::UTIL {

/// Walks a list that the action may change. An element added meanwhile is visited; one that moves into a place
/// already passed is not. The action is handed a copy, which outlasts the element's removal.
template <class List, class Function>
void ForEach(const List& list, Function&& action) {
    for (std::size_t i = 0; i < std::size(list); ++i) {
        auto element = list[i];
        action(element);
    }
}

/// A position in a list that is not empty. A list of one takes no draw.
inline std::size_t RandomPosition(std::size_t count) {
    return count > 1 ? static_cast<std::size_t>(Random::Current().Long(0, static_cast<std::int64_t>(count))) : 0;
}

/// A default value when the list is empty.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> PickRandom(const List& list) {
    if (std::empty(list)) return {};
    return list[RandomPosition(std::size(list))];
}

/// Like PickRandom, but takes the element out.
template <class T>
T PickupRandom(std::vector<T>& list) {
    if (list.empty()) return {};
    const auto place = list.begin() + static_cast<std::ptrdiff_t>(RandomPosition(list.size()));
    T picked = std::move(*place);
    list.erase(place);
    return picked;
}

/// From source up to but not including max; source when the two are equal.
inline int RandomLengthAsMax(int source, int max) {
    return Random::Current().Int(source, max);
}

/// From min up to but not including source; source when the two are equal.
inline int RandomLengthAsMin(int source, int min) {
    return min == source ? source : Random::Current().Int(min, source);
}

/// The same elements in a random order.
template <class T>
std::vector<T> Randomize(std::vector<T> list) {
    using Keyed = std::pair<int, T>;
    std::vector<Keyed> keyed;
    for (T& element : list) {
        keyed.emplace_back(Random::Current().Int(0, std::numeric_limits<int>::max()), std::move(element));
    }
    std::ranges::stable_sort(keyed, {}, &Keyed::first);
    std::ranges::move(keyed | std::views::values, list.begin());
    return list;
}

}  // namespace Quondel::PX::UTIL
