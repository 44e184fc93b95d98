/*
 * Cuts a line into arguments from the left: the unread remainder is a view that shrinks with each
 * read, so the text behind it must outlive the ScriptLine.
 */
#include "playtest/ScriptLine.h"

#include <cmath>
#include <utility>

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace Quondel {

ScriptLine::ScriptLine(std::string_view text) : rest_(Trim(text)) {
    if (rest_.starts_with('#')) rest_ = {};
}

std::string ScriptLine::Word() {
    if (IsAtEnd()) throw PlayError("an argument is missing");
    const bool quoted = rest_.starts_with('"');
    if (quoted) rest_.remove_prefix(1);
    const std::size_t end = rest_.find_first_of(quoted ? "\"" : " \t");
    if (quoted && end == std::string_view::npos) throw PlayError("a quote is not closed");

    std::string word(rest_.substr(0, end));
    // Trimmed again, so that trailing blanks count as the end of the line.
    rest_ = end == std::string_view::npos ? std::string_view() : Trim(rest_.substr(end + 1));
    return word;
}

float ScriptLine::Number() {
    const std::string word = Word();
    const std::optional<float> number = ParseFloat(word);
    if (!number || !std::isfinite(*number)) throw PlayError(Format("\"{0}\" is not a number", word));
    return *number;
}

std::string ScriptLine::Rest() {
    // Unquoted text keeps its inner blanks. Quoted text goes through Word, which leaves anything
    // after the closing quote for ExpectEnd to refuse.
    return IsAtEnd() || rest_.starts_with('"') ? Word() : std::string(std::exchange(rest_, {}));
}

void ScriptLine::ExpectEnd() const {
    if (!IsAtEnd()) throw PlayError(Format("\"{0}\" is one argument too many", rest_));
}

}  // namespace Quondel
