/*
 * Turns a text into characters with advances, colours and allowed break points, then cuts them
 * into lines. Set reads and measures the text when something has changed, and Wrap cuts again only
 * for a width other than the last. Lines are index ranges into the characters, and neither a line
 * feed nor the blanks at a wrap belong to one.
 */
#include "engine/text/TextLayout.h"

#include <charconv>

#include "base/Text.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace Quondel {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();

bool IsBlank(char32_t c) {
    return c == ' ' || c == U'\u3000';
}

/// Kana, kanji and their punctuation, which are written without blanks. Hangul has blanks, and breaks at them.
bool IsJapanese(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF01 && c <= 0xFF9F);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverFirst =
        U"、。，．・：；？！％ー〜～…‥）」』】〕〉》］｝々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;?!%)]"
        U"}”’";
    constexpr std::u32string_view NeverLast = U"（「『【〔〈《［｛([{“‘";
    // The order of these tests matters. A blank cannot start a line, so a run of blanks stays with
    // the word before it and the break comes after the last one.
    if (IsBlank(after)) return false;
    if (IsBlank(before)) return true;
    // Digits come before 'A', so "-5" keeps together while "well-known" may break.
    if (before == '-' && after >= 'A') return true;
    // A path breaks after each of its slashes; a fraction or a date such as "1/3" keeps together.
    if (before == '/' && (after < '0' || after > '9')) return true;
    if (!IsJapanese(before) && !IsJapanese(after)) return false;
    // One Japanese neighbour is enough for a break, unless the mark after it may not begin a line
    // or the one before may not end it.
    return NeverFirst.find(after) == NeverFirst.npos && NeverLast.find(before) == NeverLast.npos;
}

std::optional<Color> ParseTagColor(std::string_view value) {
    constexpr std::pair<std::string_view, std::string_view> Names[] = {
        {"white", "#FFFFFF"},  {"black", "#000000"},  {"grey", "#808080"},   {"red", "#FF0000"},
        {"green", "#008000"},  {"lime", "#00FF00"},   {"blue", "#0000FF"},   {"cyan", "#00FFFF"},
        {"yellow", "#FFFF00"}, {"orange", "#FFA500"}, {"magenta", "#FF00FF"}};
    for (const auto& [name, hex] : Names) {
        if (EqualsIgnoreCase(value, name)) value = hex;
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return {};

    Pixel pixel{.A = 255};
    std::uint8_t* const channels[] = {&pixel.R, &pixel.G, &pixel.B, &pixel.A};
    // The size halved counts the pairs of digits: 7 gives 3 and leaves alpha at 255, 9 gives 4.
    for (std::size_t i = 0; i < value.size() / 2; ++i) {
        const char* digits = value.data() + 1 + 2 * i;
        // Parsing stops at the first character that is no hex digit, so "1G" ends one short and is
        // refused.
        if (std::from_chars(digits, digits + 2, *channels[i], 16).ptr != digits + 2) return {};
    }
    return pixel.ToColor();
}

/// Takes a colour tag off the front of the text. Anything else is left to be shown as it is written.
bool PopTag(std::string_view& text, std::vector<Color>& open) {
    constexpr std::string_view Opening = "<color=";
    constexpr std::string_view Closing = "</color>";
    // Open colours form a stack, so tags nest. A closing tag with nothing open is shown as text.
    if (text.starts_with(Closing) && !open.empty()) {
        open.pop_back();
        text.remove_prefix(Closing.size());
        return true;
    }
    if (!text.starts_with(Opening)) return false;
    const std::size_t end = text.find('>');
    if (end == text.npos) return false;
    const std::optional<Color> color = ParseTagColor(text.substr(Opening.size(), end - Opening.size()));
    if (!color) return false;
    open.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

bool TextLayout::Set(const std::string& text, const std::shared_ptr<Font>& font, bool readTags) {
    if (text == text_ && font == font_ && readTags == readTags_) return false;
    text_ = text;
    font_ = font;
    readTags_ = readTags;
    // Without this, Wrap would return the old text's lines when asked for the same width.
    wrappedAt_.reset();
    ReadCharacters();
    Measure();
    return true;
}

void TextLayout::ReadCharacters() {
    characters_.clear();
    // Without a font there are no characters, and Wrap gives a single empty line.
    if (!font_) return;

    std::vector<Color> open;
    for (std::string_view rest = text_; !rest.empty();) {
        if (readTags_ && PopTag(rest, open)) continue;
        char32_t code = PopCodePoint(rest);
        if (code == '\t') code = ' ';
        if (code < ' ' && code != '\n') continue;

        Character character{.Code = code, .Advance = code == '\n' ? 0 : font_->Advance(code)};
        if (!open.empty()) character.Tint = open.back();
        if (!characters_.empty()) {
            Character& previous = characters_.back();
            character.MayStartLine = MayBreakBetween(previous.Code, code);
            // Kerning needs the following character, so it is added to the previous advance
            // afterwards. Spaces and line feeds take no part.
            if (previous.Code > ' ' && code > ' ') previous.Advance += font_->Kerning(previous.Code, code);
        }
        characters_.push_back(character);
    }
}

void TextLayout::Measure() {
    // An unbounded width breaks at line feeds only. Wrap gives at least one line, so there is a
    // maximum to take.
    naturalWidth_ = std::ranges::max(Wrap(Unbounded), {}, &Line::Width).Width;
    longestWord_ = 0;
    float word = 0;
    for (const Character& character : characters_) {
        // A word here is a stretch without an allowed break, so in Japanese text it can be a
        // single character.
        if (character.MayStartLine || character.Code == '\n') word = 0;
        if (!IsBlank(character.Code)) word += character.Advance;
        longestWord_ = std::max(longestWord_, word);
    }
}

std::span<const TextLayout::Line> TextLayout::Wrap(float width) {
    if (std::exchange(wrappedAt_, width) != width) {
        lines_.clear();
        // The end itself counts as a start, so an empty text has one line and "a\n" has two, the
        // second empty.
        for (int next = 0; next <= std::ssize(characters_);) lines_.push_back(TakeLine(next, width));
    }
    return lines_;
}

TextLayout::Line TextLayout::TakeLine(int& next, float width) const {
    constexpr float Slack = 0.01f;  // a text that is given its preferred width must not wrap over a rounding error
    Line line{next, next};
    // The line up to its last character that is not blank, which is what remains when it wraps.
    Line inked = line;
    std::optional<std::pair<Line, int>> lastBreak;

    for (; line.End < std::ssize(characters_) && characters_[line.End].Code != '\n'; ++line.End) {
        const Character& character = characters_[line.End];
        const bool hasInk = inked.End > inked.Begin;
        // Keeps the line as it would end here, along with the index where the next would begin.
        if (character.MayStartLine && hasInk) lastBreak = {inked, line.End};
        line.Width += character.Advance;
        if (IsBlank(character.Code)) continue;
        // A line takes at least one visible character, however narrow the width, or Wrap would not
        // advance.
        if (line.Width > width + Slack && hasInk) {
            // With advances of 1 and a width of 4, "ab cd" overflows at "d" and returns to the
            // break before "c": the line is "ab", and the next starts at index 3. Without a break,
            // the cut falls before the character that does not fit.
            std::tie(line, next) = lastBreak.value_or(std::pair(inked, line.End));
            return line;
        }
        inked = {line.Begin, line.End + 1, line.Width};
    }
    next = line.End + 1;
    // Blanks at the end are kept if they fit and dropped if they do not.
    return line.Width > width + Slack ? inked : line;
}

}  // namespace Quondel
