#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "base/Format.h"
#include "base/Math.h"
#include "base/Random.h"

namespace Quondel {

/// The numbers from Min to Max, both included. Nothing puts the two in order.
template <class T>
struct Range {
    T Min = 0;
    T Max = 0;

    constexpr bool Contains(T value) const { return value >= Min && value <= Max; }
    /// 0 for a value inside.
    constexpr T DistanceTo(T value) const { return value < Min ? Min - value : value > Max ? value - Max : 0; }

    /// Min, without a draw, unless Max lies above it.
    T RandomPick(Random& random = Random::Current()) const {
        if (Max <= Min) return Min;
        if constexpr (std::integral<T>) {
            return static_cast<T>(random.Long(Min, SaturatingAdd<std::int64_t>(Max, 1)));
        } else {
            return random.Float(Min, Max);
        }
    }

    std::string ToString() const { return Format(std::integral<T> ? "[{0}..{1}]" : "[{0}, {1}]", Min, Max); }
    bool operator==(const Range&) const = default;
};

using IntRange = Range<int>;
using LongRange = Range<std::int64_t>;
using FloatRange = Range<float>;

}  // namespace Quondel
