#pragma once

#include <optional>
#include <string_view>

namespace Quondel {

/// What a number's text may hold besides digits and surrounding white space.
enum class NumberStyle {
    /// A leading sign.
    Integer,
    /// Also a decimal point and an exponent.
    Float,
    /// Also a trailing sign, enclosing parentheses, group separators and the currency sign.
    Permissive,
};

/// Reads a number free of locale; none when the text is malformed or the value does not fit. An integer type takes a
/// fraction only when it is zero. T is a 16-, 32- or 64-bit integer, float or double.
template <class T>
std::optional<T> ParseNumber(std::string_view text, NumberStyle style);

/// As ParseNumber, but a well-formed number beyond the type's range gives the nearest value that it holds. An integer
/// type still refuses a fraction.
template <class T>
std::optional<T> ParseNumberClamped(std::string_view text, NumberStyle style);

inline std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text, NumberStyle::Integer);
}

inline std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text, NumberStyle::Float);
}

}  // namespace Quondel
