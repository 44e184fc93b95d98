/*
 * Draws reproducible numbers, and keeps in `current` the source that the game draws from, which
 * Use swaps in and out.
 */
#include "base/Random.h"

#include <utility>

namespace Quondel {
namespace {
Random* current = nullptr;
}

Random& Random::Current() {
    static Random fallback(0);
    return current ? *current : fallback;
}

// Each Use restores what it found, so nested ones must end in reverse order.
Random::Use::Use(Random& source) : previous_(std::exchange(current, &source)) {}

Random::Use::~Use() {
    current = previous_;
}

std::int64_t Random::Long(std::int64_t min, std::int64_t max) {
    if (max <= min) return min;
    // Unsigned, so that a span wider than the signed range does not overflow.
    const std::uint64_t span = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + Next() % span);
}

float Random::Float(float min, float max) {
    constexpr float LargestOf24Bits = 0xFFFFFF;
    // The top 24 bits, which a float holds exactly.
    const float fraction = static_cast<float>(Next() >> 40) / LargestOf24Bits;
    return min + (max - min) * fraction;
}

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

}  // namespace Quondel
