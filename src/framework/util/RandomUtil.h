#pragma once

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "base/Random.h"

namespace Quondel::RandomUtil {

/// Shuffles the elements from `start` up to but not including `end`, as far as the list has them.
template <class T>
void Shuffle(std::vector<T>& list, int start, int end, Random& random = Random::Current()) {
    const auto size = static_cast<int>(list.size());
    start = std::max(start, 0);
    end = std::min(end, size);
    if (end <= start || end - start < 2) return;

    const int count = end - start;
    for (int i = 0; i < count; ++i) {
        if (const int j = random.Int(i, count); j != i) std::swap(list[start + i], list[start + j]);
    }
}

template <class T>
void Shuffle(std::vector<T>& list, Random& random = Random::Current()) {
    Shuffle(list, 0, static_cast<int>(list.size()), random);
}

template <class T>
std::vector<T> ToShuffle(std::vector<T> list, Random& random = Random::Current()) {
    Shuffle(list, random);
    return list;
}

/// The numbers from 0 to count - 1 in a random order.
inline std::vector<int> ShuffleList(int count, Random& random = Random::Current()) {
    std::vector<int> numbers(std::max(count, 0));
    std::iota(numbers.begin(), numbers.end(), 0);
    return ToShuffle(std::move(numbers), random);
}

/// 0 when the list is empty.
inline int Pick(const std::vector<int>& list) {
    return list.empty() ? 0 : list[Random::Current().Int(0, static_cast<int>(list.size()))];
}

/// The first with the given probability, otherwise the second.
template <class T>
T Pick2(float probability, T first, T second) {
    return Random::Current().Float(0, 1) < probability ? first : second;
}

}  // namespace Quondel::RandomUtil
