#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>
#include <type_traits>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Quondel {

/// Both start as zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

/// Not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * fraction;
}

/// The ease of every UI fade: 3x² − 2x³ of the clamped fraction.
constexpr float SmoothStep(float fraction) {
    const float x = Clamp01(fraction);
    return x * x * (3 - 2 * x);
}

/// Turns a vector anticlockwise.
inline Vec2 Rotated(Vec2 vector, float degrees) {
    const float sin = std::sin(Radians(degrees));
    const float cos = std::cos(Radians(degrees));
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

/// Narrows a number without overflow: a fraction is cut towards zero, the rest is clamped, and NaN is 0.
template <std::integral Integer, class Number>
constexpr Integer Saturate(Number value) {
    using Limits = std::numeric_limits<Integer>;
    if constexpr (std::floating_point<Number>) {
        if (value != value) return 0;
        if (value <= static_cast<Number>(Limits::min())) return Limits::min();
        if (value >= static_cast<Number>(Limits::max())) return Limits::max();
    } else {
        if (std::cmp_less(value, Limits::min())) return Limits::min();
        if (std::cmp_greater(value, Limits::max())) return Limits::max();
    }
    return static_cast<Integer>(value);
}

template <std::signed_integral Integer>
constexpr Integer SaturatingAdd(Integer a, Integer b) {
    using Limits = std::numeric_limits<Integer>;
    Integer sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? Limits::max() : Limits::min()) : sum;
}

/// `total += amount` for a counter that must not wrap.
template <std::signed_integral Integer>
constexpr void AddSaturating(Integer& total, std::type_identity_t<Integer> amount) {
    total = SaturatingAdd(total, amount);
}

/// An upright rectangle, y up.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return Max - Min; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vec2 Centre() const { return (Min + Max) / 2.0f; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    /// The point that lies a fraction of the way across: (0, 0) is Min, (1, 1) is Max.
    Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};

/// Straight (not premultiplied) colour, each channel 0 to 1. White by default, since most colours are tints.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator+(const Color& c) const { return {R + c.R, G + c.G, B + c.B, A + c.A}; }
    constexpr Color operator-(const Color& c) const { return {R - c.R, G - c.G, B - c.B, A - c.A}; }
    constexpr Color operator*(const Color& c) const { return {R * c.R, G * c.G, B * c.B, A * c.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    bool operator==(const Color&) const = default;
};

}  // namespace Quondel
