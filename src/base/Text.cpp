/*
 * Walks and edits UTF-8 text. PopCodePoint is the one decoder: counting, cutting and repair go
 * through it, so they agree on where a code point ends and count a malformed byte as one. The
 * functions that answer string_views point into the caller's text, which must outlive them.
 * Trimming and letter case touch ASCII bytes alone, which never occur inside a longer UTF-8
 * sequence.
 */
#include "base/Text.h"

#include <algorithm>
#include <bit>

#include "base/Format.h"

namespace Quondel {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
constexpr char32_t ReplacementCharacter = 0xFFFD;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A count of zero or less skips nothing.
std::string_view SkipCodePoints(std::string_view text, int count) {
    for (; count > 0 && !text.empty(); --count) PopCodePoint(text);
    return text;
}

}  // namespace

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::string_view SkipByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // An empty text gives one empty part, and "a," split at the comma gives "a" and "".
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    parts.push_back(text);
    return parts;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        words.push_back(text.substr(0, text.find_first_of(WhiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string result;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so that a part equal to the first still gets its
        // separator.
        if (&part != parts.data()) result += separator;
        result += part;
    }
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever. Inserted text is not searched again: "aa" to "b" turns
    // "aaa" into "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

char32_t PopCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Just the lead goes for now. When the sequence proves malformed, the next call starts at the
    // byte after it.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The lead's high ones count the bytes of the sequence: 0xE2 has three, so two trail. A stray
    // trailing byte has one, which gives 0 and is refused.
    const auto trailing = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (trailing < 1 || trailing > 3 || trailing > text.size()) return ReplacementCharacter;
    // Keeps the lead's payload bits. For E2 82 AC the value grows from 2 to 0x82 to 0x20AC.
    char32_t codePoint = lead & (0x3F >> trailing);
    for (const char next : text.substr(0, trailing)) {
        if ((next & 0xC0) != 0x80) return ReplacementCharacter;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    // Longer than it needs to be, a surrogate half, or past the last code point: strict readers refuse them all.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    if (codePoint < Smallest[trailing] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
        return ReplacementCharacter;
    }
    text.remove_prefix(trailing);
    return codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    const int trailing = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
    constexpr unsigned char Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    // The reverse of PopCodePoint: 0x20AC has two trailing bytes, so its lead is 0xE0 | 2.
    text += static_cast<char>(Leads[trailing] | codePoint >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3F));
}

std::string WellFormedUtf8(std::string_view text) {
    std::string wellFormed;
    // Enough for well-formed text; U+FFFD takes three bytes for one malformed byte, so the result
    // may outgrow this.
    wellFormed.reserve(text.size());
    while (!text.empty()) AppendCodePoint(wellFormed, PopCodePoint(text));
    return wellFormed;
}

int CodePointCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) PopCodePoint(text);
    return count;
}

std::string_view CodePointSubstring(std::string_view text, int start, int count) {
    text = SkipCodePoints(text, start);
    // What is left after `count` code points is the tail to cut.
    if (count >= 0) text.remove_suffix(SkipCodePoints(text, count).size());
    return text;
}

std::string Excerpt(std::string_view text) {
    constexpr int Longest = 60;
    const std::string_view start = CodePointSubstring(text, 0, Longest);
    if (start.size() == text.size()) return std::string(text);
    return Format("{0}... ({1} bytes)", start, text.size());
}

}  // namespace Quondel
