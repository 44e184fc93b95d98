/*
 * Fills the numbered items of a format text, such as {0:F2}, from a list of arguments. FormatList
 * copies the literal text and hands what stands between braces to FormatItem, which picks the
 * argument and passes it with its specifier to ToString, where a visitor renders it by the type it
 * holds. Finite reals, and integers with a decimal specifier, become a Decimal first, so that
 * rounding, padding and grouping work on digits. Bad braces, argument numbers and number
 * specifiers raise FormatError.
 */
#include "base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace Quondel {
namespace {

// Significant digits kept of each type. A float arrives widened to double, where 0.1f is
// 0.100000001490116; seven digits bring it back to 0.1.
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

/// A number as decimal digits, so that it rounds as a reader would round it: 0.15 goes up, whatever its bits say.
class Decimal {
public:
    explicit Decimal(std::integral auto value) : digits_(fmt::format_int(value).str()) {
        TakeSign();
        // Counted once the sign is gone and before the zeros go: -1200 gives point_ 4, then the
        // digits "12".
        point_ = Length();
        DropTrailingZeros();
    }

    Decimal(double value, int significantDigits) : digits_(fmt::format("{:.{}e}", value, significantDigits - 1)) {
        TakeSign();
        const std::size_t exponentAt = digits_.find('e');
        point_ = std::stoi(digits_.substr(exponentAt + 1)) + 1;
        // With the sign gone, index 1 is the decimal point: "1.234500e+03" leaves "1234500" and
        // point_ 4.
        digits_.erase(exponentAt).erase(1, 1);
        DropTrailingZeros();
    }

    /// Plain for exponents from -5 up to below `exponentLimit`, otherwise as in "1.5E+07".
    std::string General(int exponentLimit) const {
        const int exponent = point_ - 1;
        if (exponent >= -5 && exponent < exponentLimit) return Fixed(1, std::max(Length() - point_, 0));
        Decimal mantissa = *this;
        mantissa.point_ = 1;
        return fmt::format("{}E{:+03}", mantissa.Fixed(1, Length() - 1), exponent);
    }

    std::string Fixed(int wholeDigits, int decimals, bool grouped = false) const {
        const Decimal rounded = Rounded(decimals);
        // A negative number that rounds to zero loses its sign: -0.001 with two decimals is
        // "0.00".
        std::string text = negative_ && !rounded.digits_.empty() ? "-" : "";
        for (int place = std::max(rounded.point_, wholeDigits) - 1; place >= -decimals; --place) {
            if (place == -1) text += '.';
            text += rounded.DigitAt(place);
            if (grouped && place > 0 && place % 3 == 0) text += ',';
        }
        return text;
    }

private:
    int Length() const { return static_cast<int>(digits_.size()); }

    /// The digit that stands for 10 to the power of `place`.
    char DigitAt(int place) const {
        const int index = point_ - 1 - place;
        return index >= 0 && index < Length() ? digits_[index] : '0';
    }

    // Cuts after the last decimal kept and rounds half away from zero, by the first digit dropped
    // alone.
    Decimal Rounded(int decimals) const {
        Decimal result = *this;
        result.digits_.resize(std::clamp(point_ + decimals, 0, Length()));
        if (DigitAt(-decimals - 1) < '5') return result;

        // Nines at the end carry: 9.97 to one decimal is cut to "99", which empties, so it becomes
        // "1" with point_ raised from 1 to 2, or 10.0. The digits are also empty when the first
        // one is dropped, as in 0.5 to no decimals, which gives 1 the same way.
        result.digits_.erase(result.digits_.find_last_not_of('9') + 1);
        if (result.digits_.empty()) {
            result.digits_ = "1";
            ++result.point_;
        } else {
            ++result.digits_.back();
        }
        return result;
    }

    void TakeSign() {
        negative_ = digits_.starts_with('-');
        if (negative_) digits_.erase(0, 1);
    }

    void DropTrailingZeros() { digits_.erase(digits_.find_last_not_of('0') + 1); }

    std::string digits_;  // empty for zero
    // Negative for small numbers and above the length for round ones: 0.015 is "15" with -1, 1200
    // is "12" with 4.
    int point_ = 0;       // how many of them stand before the decimal point
    bool negative_ = false;
};

// The whole text must be digits, from 0 to 255; empty text, a sign or a larger number gives none.
// This also bounds the width and the decimals that a specifier can ask for.
std::optional<int> ParseCount(std::string_view text) {
    std::uint8_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return count;
}

[[noreturn]] void ThrowBadSpecifier(std::string_view specifier) {
    throw FormatError(fmt::format("Bad format specifier '{}'", specifier));
}

/// The count that follows a specifier's letter.
int Precision(std::string_view specifier, int fallback) {
    if (specifier.size() == 1) return fallback;
    if (const auto count = ParseCount(specifier.substr(1))) return *count;
    ThrowBadSpecifier(specifier);
}

// The specifier must not be empty. One made of zeros alone sets the least count of whole digits: 7
// with "000" is "007".
std::string FormatNumber(const Decimal& number, std::string_view specifier) {
    const char letter = specifier.front();
    if (letter == 'F' || letter == 'f') return number.Fixed(1, Precision(specifier, 2));
    if (letter == 'N' || letter == 'n') return number.Fixed(1, Precision(specifier, 2), true);
    if (specifier.find_first_not_of('0') != std::string_view::npos) ThrowBadSpecifier(specifier);
    return number.Fixed(static_cast<int>(specifier.size()), 0);
}

// Booleans, texts and enum values ignore the specifier.
struct ValueFormatter {
    std::string_view Specifier;

    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(std::string_view value) const { return std::string(value); }
    std::string operator()(FormatArg::EnumValue value) const { return value.Info->NameOf(value.Number); }
    std::string operator()(float value) const { return Real(value, FloatDigits); }
    std::string operator()(double value) const { return Real(value, DoubleDigits); }

    std::string operator()(std::integral auto value) const {
        if (Specifier.empty()) return fmt::format_int(value).str();
        if (Specifier[0] == 'D' || Specifier[0] == 'd') {
            return Decimal(value).Fixed(std::max(Precision(Specifier, 1), 1), 0);
        }
        if (Specifier[0] == 'x') return fmt::format("{:0{}x}", value, Precision(Specifier, 1));
        return FormatNumber(Decimal(value), Specifier);
    }

    std::string Real(double value, int digits) const {
        // These go first because Decimal reads an exponent, which neither has.
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
        const Decimal number(value, digits);
        return Specifier.empty() ? number.General(digits) : FormatNumber(number, Specifier);
    }
};

/// `item` is what stands between the braces.
std::string FormatItem(std::string_view item, std::span<const FormatArg> args) {
    const std::size_t colon = item.find(':');
    const std::optional<int> index = ParseCount(item.substr(0, colon));
    if (!index || *index >= std::ssize(args)) throw FormatError(fmt::format("No argument for '{{{}}}'", item));
    return ToString(args[*index], colon == std::string_view::npos ? "" : item.substr(colon + 1));
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string text;
    std::string_view rest = format;
    for (std::size_t at; (at = rest.find_first_of("{}")) != std::string_view::npos;) {
        const char brace = rest[at];
        text += rest.substr(0, at);
        rest.remove_prefix(at + 1);
        // A doubled brace stands for itself, so "{{{0}}}" with 5 gives "{5}".
        if (rest.starts_with(brace)) {
            text += brace;
            rest.remove_prefix(1);
            continue;
        }
        // An item ends at the first closing brace, so a specifier cannot hold one.
        const std::size_t end = rest.find('}');
        if (brace == '}' || end == std::string_view::npos) {
            throw FormatError(fmt::format("Unmatched brace in '{}'", format));
        }
        text += FormatItem(rest.substr(0, end), args);
        rest.remove_prefix(end + 1);
    }
    text += rest;
    return text;
}

std::string ToString(const FormatArg& value, std::string_view specifier) {
    return std::visit(ValueFormatter{specifier}, value.Value);
}

}  // namespace Quondel
