#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Quondel {

/// Why a line of a script failed.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads one line of a script from left to right. What is missing or malformed raises PlayError.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    bool IsAtEnd() const { return rest_.empty(); }
    /// Up to the next blank, or between double quotes.
    std::string Word();
    /// Finite.
    float Number();
    float NumberOr(float fallback) { return IsAtEnd() ? fallback : Number(); }
    /// All that is left, which may be in double quotes.
    std::string Rest();
    /// All that is left, as a line of its own.
    ScriptLine RestAsLine() { return ScriptLine(std::exchange(rest_, {})); }
    void ExpectEnd() const;

private:
    std::string_view rest_;
};

}  // namespace Quondel
