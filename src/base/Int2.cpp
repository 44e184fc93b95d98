/*
 * Reads a pair of integers from text and prints one, answering the fallback when the comma is
 * missing or either half does not parse.
 */
#include "base/Int2.h"

#include "base/Format.h"
#include "base/Parse.h"

namespace Quondel {

Int2 Int2::Parse(std::string_view text, Int2 fallback) {
    // Text of parentheses alone has no such character, so capping npos at the size empties it.
    text.remove_prefix(std::min(text.find_first_not_of("()"), text.size()));
    text = text.substr(0, text.find_last_not_of("()") + 1);
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return fallback;
    const std::optional<int> x = ParseInt(text.substr(0, comma));
    const std::optional<int> y = ParseInt(text.substr(comma + 1));
    return x && y ? Int2{*x, *y} : fallback;
}

std::string Int2::ToString() const {
    return Format("({0},{1})", X, Y);
}

}  // namespace Quondel
