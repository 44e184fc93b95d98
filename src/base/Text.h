#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Letter case means ASCII letters only, whatever the locale.

namespace Quondel {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Without leading and trailing ASCII white space.
std::string_view Trim(std::string_view text);
/// Without the byte-order mark that some editors put first.
std::string_view SkipByteOrderMark(std::string_view text);
/// Every part, empty ones too.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The runs between white space.
std::vector<std::string_view> Words(std::string_view text);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Takes the first code point off a text that is not empty. A malformed byte reads as U+FFFD: one that begins no
/// sequence, or cannot end it, or begins an overlong one, a surrogate or one past U+10FFFF.
char32_t PopCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);
/// The text with U+FFFD for every malformed byte.
std::string WellFormedUtf8(std::string_view text);
int CodePointCount(std::string_view text);
/// Cuts by code points, and only as far as the text goes. A negative count takes all the rest.
std::string_view CodePointSubstring(std::string_view text, int start, int count = -1);

/// A text from outside as a log line or message may quote it: whole when it is short, otherwise its first 60 code
/// points followed by its length.
std::string Excerpt(std::string_view text);

}  // namespace Quondel
