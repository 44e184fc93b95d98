#pragma once

#include <cmath>
#include <cstdint>

#include "base/Math.h"

namespace Quondel::MathUtil {

/// Unlike std::clamp, it allows min above max, and then tests min first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}

// The products are 32-bit floats on purpose: prices and damage depend on how they round.

/// Rounds down: 50 % of -199 is -100.
inline int PercentToInt(int value, float percent) {
    return Saturate<int>(std::floor(static_cast<float>(value) * percent / 100));
}

/// Cuts towards zero: 50 % of -199 is -99.
constexpr std::int64_t PercentToLong(std::int64_t value, float percent) {
    return Saturate<std::int64_t>(static_cast<float>(value) * percent) / 100;
}

constexpr std::uint64_t PercentToUlong(std::uint64_t value, float percent) {
    return Saturate<std::uint64_t>(static_cast<float>(value) * percent) / 100;
}

}  // namespace Quondel::MathUtil
