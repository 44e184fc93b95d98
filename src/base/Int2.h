/*
 * Arithmetic on pairs of integers, done part by part and returning new pairs, with a hash so that
 * they can key unordered containers. The named directions have y pointing up, and the rotations
 * agree with them.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "base/Math.h"

namespace Quondel {

/// A pair of integers, such as a cell of a grid.
struct Int2 {
    int X = 0;
    int Y = 0;

    static constexpr Int2 Zero() { return {0, 0}; }
    static constexpr Int2 One() { return {1, 1}; }
    static constexpr Int2 Left() { return {-1, 0}; }
    static constexpr Int2 Right() { return {1, 0}; }
    static constexpr Int2 Up() { return {0, 1}; }
    static constexpr Int2 Down() { return {0, -1}; }

    /// Cuts towards zero.
    static Int2 FromVector(Vec2 vector) { return {Saturate<int>(vector.x), Saturate<int>(vector.y)}; }
    /// Reads "(3,4)", with or without the parentheses.
    static Int2 Parse(std::string_view text, Int2 fallback);

    Vec2 ToVector() const { return Vec2(X, Y); }
    /// "(3,4)".
    std::string ToString() const;

    // Counts a diagonal step as one: (3,-4) gives 4, where ManhattanDistance gives 7.
    int ChebyshevDistance() const { return std::max(std::abs(X), std::abs(Y)); }
    int ManhattanDistance() const { return std::abs(X) + std::abs(Y); }
    constexpr int Area() const { return X * Y; }
    // A quarter turn anticlockwise: Right (1,0) becomes (0,1), which is Up. RotateRight undoes it.
    constexpr Int2 RotateLeft() const { return {-Y, X}; }
    constexpr Int2 RotateRight() const { return {Y, -X}; }

    constexpr Int2 operator-() const { return {-X, -Y}; }
    constexpr Int2 operator+(Int2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Int2 operator-(Int2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Int2 operator*(Int2 other) const { return {X * other.X, Y * other.Y}; }
    // Division cuts towards zero and the remainder takes the sign of the dividend: (-3,3) by (2,2)
    // gives (-1,1) for both. Neither part of the divisor may be zero.
    constexpr Int2 operator/(Int2 other) const { return {X / other.X, Y / other.Y}; }
    constexpr Int2 operator%(Int2 other) const { return {X % other.X, Y % other.Y}; }
    constexpr Int2 operator*(int factor) const { return {X * factor, Y * factor}; }
    constexpr Int2 operator/(int divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Int2 operator%(int divisor) const { return {X % divisor, Y % divisor}; }
    friend constexpr Int2 operator*(int factor, Int2 pair) { return pair * factor; }
    bool operator==(const Int2&) const = default;
};

}  // namespace Quondel

template <>
struct std::hash<Quondel::Int2> {
    std::size_t operator()(Quondel::Int2 pair) const {
        // Converting before the multiplication keeps it unsigned, so negative parts wrap in a
        // defined way. (3,4) gives 95 and so does (26,3); equality tells them apart.
        return static_cast<std::size_t>(pair.Y) * 23 + static_cast<std::size_t>(pair.X);
    }
};
