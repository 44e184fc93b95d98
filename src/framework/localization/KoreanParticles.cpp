#include "framework/localization/KoreanParticles.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Quondel::PX {
namespace {

/// How the last syllable of a word ends, as far as the particles care.
enum class Ending { Vowel, Rieul, Consonant };

struct Pair {
    std::string_view Written;
    std::string_view AfterConsonant;
    std::string_view AfterVowel;
    std::string_view AfterRieul;
};

constexpr std::array Pairs{
    Pair{"이(가)", "이", "가", "이"}, Pair{"가(이)", "이", "가", "이"}, Pair{"을(를)", "을", "를", "을"},
    Pair{"를(을)", "을", "를", "을"}, Pair{"은(는)", "은", "는", "은"}, Pair{"는(은)", "은", "는", "은"},
    Pair{"과(와)", "과", "와", "과"}, Pair{"와(과)", "과", "와", "과"}, Pair{"(으)로", "으로", "로", "로"},
    Pair{"(이)", "이", "", "이"},
};

/// The last code point of a UTF-8 text, and where it starts.
std::optional<std::pair<char32_t, std::size_t>> LastCodePoint(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    const auto lead = static_cast<unsigned char>(text[start]);
    const std::size_t length = text.size() - start;
    char32_t point = 0;
    if (lead < 0x80 && length == 1) {
        point = lead;
    } else if ((lead & 0xE0) == 0xC0 && length == 2) {
        point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0 && length == 3) {
        point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0 && length == 4) {
        point = lead & 0x07;
    } else {
        return std::nullopt;
    }
    for (std::size_t i = start + 1; i < text.size(); ++i) point = (point << 6) | (text[i] & 0x3F);
    return std::pair{point, start};
}

std::optional<Ending> EndingOfHangul(char32_t syllable) {
    if (syllable < 0xAC00 || syllable > 0xD7A3) return std::nullopt;
    const int finalConsonant = static_cast<int>((syllable - 0xAC00) % 28);
    if (finalConsonant == 0) return Ending::Vowel;
    return finalConsonant == 8 ? Ending::Rieul : Ending::Consonant;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

/// A number as it is read: its last digit (영 일 이 삼 사 오 육 칠 팔 구), or the unit that its zeros make (십 백 천
/// 만).
std::optional<Ending> EndingOfNumber(std::string_view text) {
    std::string digits;
    bool afterPoint = false;
    for (const char c : text) {
        if (IsDigit(c)) {
            digits += c;
        } else if (c == '.') {
            afterPoint = true;
            digits.clear();
        } else if (c != ',') {
            digits.clear();
            afterPoint = false;
        }
    }
    if (digits.empty()) return std::nullopt;
    constexpr std::array<Ending, 10> byDigit{Ending::Consonant, Ending::Rieul, Ending::Vowel,     Ending::Consonant,
                                             Ending::Vowel,     Ending::Vowel, Ending::Consonant, Ending::Rieul,
                                             Ending::Rieul,     Ending::Vowel};
    const std::size_t lastNonZero = digits.find_last_not_of('0');
    // Digits after a point are read one by one, and so is a lone zero.
    if (afterPoint || lastNonZero == std::string::npos || lastNonZero + 1 == digits.size()) {
        return byDigit[static_cast<std::size_t>(digits.back() - '0')];
    }
    const std::size_t zeros = digits.size() - lastNonZero - 1;
    // 십, 백, 천, 만 and 억 all end in a consonant; 조 and beyond are not worth the trouble.
    if (zeros < 12) return Ending::Consonant;
    return std::nullopt;
}

/// A capital letter as it is named: 엘, 엠, 엔 and 알 end in a consonant, the rest in a vowel. A lower-case word is
/// read as a word, whose sound cannot be told.
std::optional<Ending> EndingOfLetter(std::string_view text) {
    const char last = text.back();
    if (!IsUpper(last)) return std::nullopt;
    if (text.size() > 1 && IsLower(text[text.size() - 2])) return std::nullopt;
    if (last == 'L' || last == 'R') return Ending::Rieul;
    if (last == 'M' || last == 'N') return Ending::Consonant;
    return Ending::Vowel;
}

std::optional<Ending> EndingOf(std::string_view word) {
    const auto last = LastCodePoint(word);
    if (!last) return std::nullopt;
    if (const auto hangul = EndingOfHangul(last->first)) return hangul;
    if (last->first >= 0x80) return std::nullopt;
    const char c = static_cast<char>(last->first);
    if (IsDigit(c)) return EndingOfNumber(word);
    if (IsUpper(c) || IsLower(c)) return EndingOfLetter(word);
    return std::nullopt;
}

std::string_view Choose(const Pair& pair, Ending ending) {
    switch (ending) {
        case Ending::Vowel: return pair.AfterVowel;
        case Ending::Rieul: return pair.AfterRieul;
        case Ending::Consonant: return pair.AfterConsonant;
    }
    return pair.Written;
}

/// What fills the place between braces, or nothing when the item does not name an argument.
std::optional<std::string> FillOf(std::string_view item, std::span<const FormatArg> args) {
    const std::size_t colon = item.find(':');
    const std::string_view number = item.substr(0, colon);
    if (number.empty() || number.size() > 4) return std::nullopt;
    std::size_t index = 0;
    for (const char c : number) {
        if (!IsDigit(c)) return std::nullopt;
        index = index * 10 + static_cast<std::size_t>(c - '0');
    }
    if (index >= args.size()) return std::nullopt;
    return ToString(args[index], colon == std::string_view::npos ? "" : item.substr(colon + 1));
}

/// The format with each pair that follows a place replaced by the form that suits the place's filling.
std::string ChooseParticles(std::string_view format, std::span<const FormatArg> args) {
    std::string text;
    std::string_view rest = format;
    for (std::size_t at; (at = rest.find('{')) != std::string_view::npos;) {
        text += rest.substr(0, at);
        rest.remove_prefix(at);
        if (rest.starts_with("{{")) {
            text += "{{";
            rest.remove_prefix(2);
            continue;
        }
        const std::size_t end = rest.find('}');
        if (end == std::string_view::npos) break;  // the formatting reports it
        const std::string_view item = rest.substr(1, end - 1);
        text += rest.substr(0, end + 1);
        rest.remove_prefix(end + 1);
        for (const Pair& pair : Pairs) {
            if (!rest.starts_with(pair.Written)) continue;
            const auto fill = FillOf(item, args);
            const auto ending = fill ? EndingOf(*fill) : std::nullopt;
            if (ending) {
                text += Choose(pair, *ending);
                rest.remove_prefix(pair.Written.size());
            }
            break;
        }
    }
    text += rest;
    return text;
}

}  // namespace

std::string FormatTranslatedList(std::string_view format, std::span<const FormatArg> args) {
    if (format.find('(') == std::string_view::npos) return FormatList(format, args);
    return FormatList(ChooseParticles(format, args), args);
}

}  // namespace Quondel::PX
