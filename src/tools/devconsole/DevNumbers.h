#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>

#include "base/Text.h"

namespace Quondel::DevNumbers {

/// A whole decimal number as a developer types it: blanks around it and a sign are fine, anything else is not.
template <std::integral T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Quondel::DevNumbers
