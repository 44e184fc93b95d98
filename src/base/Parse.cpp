/*
 * Turns text into numbers. A bare number usually goes straight to std::from_chars. What that
 * refuses goes to a scanner, which strips sign, currency, grouping and exponent down to a Numeral;
 * this is written out plainly and handed to from_chars again, which checks the range of the target
 * type. The clamped variant scans a refused text once more, to tell a malformed one from one out
 * of range.
 */
#include "base/Parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>

#include "base/Text.h"

namespace Quondel {
namespace {

constexpr std::string_view CurrencySign = "¤";

/// A number freed of its dressing: Digits times 10 to the power of Exponent.
struct Numeral {
    bool IsNegative = false;
    std::string Digits;  // neither starts nor ends with a zero
    // Negative for decimals: "0.05" is Digits "5" with Exponent -2. Zero has empty Digits,
    // whatever stands here.
    std::int64_t Exponent = 0;
};

// Eats rest_ from the front; the text is well formed when nothing remains. Serves one Scan, which
// moves its result out.
class NumeralScanner {
public:
    NumeralScanner(std::string_view text, NumberStyle style) : rest_(Trim(text)), style_(style) {}

    std::optional<Numeral> Scan() {
        TakeCurrency();
        const bool enclosed = IsPermissive() && Take("(");
        // Parentheses stand in for a sign, so "(5)" gives -5 and "(-5)" is refused.
        const bool hasSign = enclosed || TakeSign();
        TakeCurrency();
        if (!TakeDigits()) return std::nullopt;
        // An e must bring digits: "2e" is refused whole, not read as 2.
        if (style_ != NumberStyle::Integer && (Take("e") || Take("E")) && !TakeExponent()) return std::nullopt;
        TakeCurrency();
        if (enclosed && !Take(")")) return std::nullopt;
        // Tried only without a leading sign, since TakeSign overwrites IsNegative: "5-" reads as
        // -5, while "-5-" is refused.
        if (IsPermissive() && !hasSign) TakeSign();
        TakeCurrency();
        if (!rest_.empty()) return std::nullopt;

        numeral_.IsNegative |= enclosed;
        // Without this, ValueOf would take "2.00", which is 200 with exponent -2, for a fraction;
        // stripped, it is 2 with exponent 0.
        for (; numeral_.Digits.ends_with('0'); ++numeral_.Exponent) numeral_.Digits.pop_back();
        return std::move(numeral_);
    }

private:
    bool IsPermissive() const { return style_ == NumberStyle::Permissive; }
    bool AtDigit() const { return !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9'; }

    bool Take(std::string_view token) {
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    bool TakeSign() {
        numeral_.IsNegative = Take("-");
        return numeral_.IsNegative || Take("+");
    }

    /// At most one sign, with any white space around it.
    void TakeCurrency() {
        if (!IsPermissive()) return;
        rest_ = Trim(rest_);
        hasCurrency_ = hasCurrency_ || Take(CurrencySign);
        rest_ = Trim(rest_);
    }

    // Counts the leading zeros that it leaves out of Digits, so that "0" still passes as a number
    // and "0.05" has two decimals.
    int TakeRun() {
        int count = 0;
        for (; AtDigit(); rest_.remove_prefix(1), ++count) {
            if (rest_[0] != '0' || !numeral_.Digits.empty()) numeral_.Digits += rest_[0];
        }
        return count;
    }

    bool TakeDigits() {
        // Group sizes are not checked: "1,000" and "10,00" both give 1000. Either side of the
        // point may lack digits, as in "5." or ".5", but not both.
        const int whole = TakeRun();
        while (whole > 0 && IsPermissive() && Take(",")) TakeRun();
        const int decimals = style_ != NumberStyle::Integer && Take(".") ? TakeRun() : 0;
        numeral_.Exponent = -decimals;
        return whole > 0 || decimals > 0;
    }

    bool TakeExponent() {
        constexpr int BeyondAnyNumber = 100'000'000;
        const bool negative = Take("-");
        if (!negative) Take("+");
        if (!AtDigit()) return false;
        int exponent = 0;
        // Capping at each digit keeps the next step near a billion at most, within an int.
        for (; AtDigit(); rest_.remove_prefix(1)) exponent = std::min(exponent * 10 + rest_[0] - '0', BeyondAnyNumber);
        numeral_.Exponent += negative ? -exponent : exponent;
        return true;
    }

    std::string_view rest_;
    NumberStyle style_;
    Numeral numeral_;
    bool hasCurrency_ = false;
};

template <class T>
std::optional<T> FromChars(std::string_view text) {
    T value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ValueOf(const Numeral& numeral) {
    if (numeral.Digits.empty()) return 0;
    std::string text = (numeral.IsNegative ? "-" : "") + numeral.Digits;
    if constexpr (std::integral<T>) {
        // With trailing zeros gone, a negative exponent is a true fraction. One above digits10
        // cannot fit: for int16 that is 5, so at least 100000. Checking first also bounds the
        // zeros appended.
        if (numeral.Exponent < 0 || numeral.Exponent > std::numeric_limits<T>::digits10) return std::nullopt;
        return FromChars<T>(text.append(numeral.Exponent, '0'));
    } else {
        const auto value = FromChars<T>(text + 'e' + std::to_string(numeral.Exponent));
        // from_chars reports too large and too small alike. "1e-400" has 1 - 400 < 0 and reads as
        // 0; "1e400" stays none.
        const bool tooSmall = !value && std::ssize(numeral.Digits) + numeral.Exponent < 0;
        return tooSmall ? std::optional<T>(0) : value;
    }
}

}  // namespace

template <class T>
std::optional<T> ParseNumber(std::string_view text, NumberStyle style) {
    // Nearly every text is a bare number, which needs no scanning.
    if (std::integral<T> || style != NumberStyle::Integer) {
        // from_chars takes "inf" and "nan" for floats; isfinite sends them on to the scanner,
        // which refuses them.
        if (const auto value = FromChars<T>(text); value && std::isfinite(*value)) return value;
    }
    const std::optional<Numeral> numeral = NumeralScanner(text, style).Scan();
    return numeral ? ValueOf<T>(*numeral) : std::nullopt;
}

// For int16, "40000" gives 32767; for uint32, "-5" gives 0.
template <class T>
std::optional<T> ParseNumberClamped(std::string_view text, NumberStyle style) {
    if (const std::optional<T> value = ParseNumber<T>(text, style)) return value;
    const std::optional<Numeral> numeral = NumeralScanner(text, style).Scan();
    if (!numeral || numeral->Digits.empty()) return std::nullopt;
    if (std::integral<T> && numeral->Exponent < 0) return std::nullopt;
    // Too small a float already reads as zero, so what is left is too large.
    return numeral->IsNegative ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
}

// The templates are defined in this file, so a further T needs a line in both groups before it
// links.
template std::optional<std::int16_t> ParseNumber(std::string_view, NumberStyle);
template std::optional<std::int32_t> ParseNumber(std::string_view, NumberStyle);
template std::optional<std::int64_t> ParseNumber(std::string_view, NumberStyle);
template std::optional<std::uint32_t> ParseNumber(std::string_view, NumberStyle);
template std::optional<std::uint64_t> ParseNumber(std::string_view, NumberStyle);
template std::optional<float> ParseNumber(std::string_view, NumberStyle);
template std::optional<double> ParseNumber(std::string_view, NumberStyle);
template std::optional<std::int16_t> ParseNumberClamped(std::string_view, NumberStyle);
template std::optional<std::int32_t> ParseNumberClamped(std::string_view, NumberStyle);
template std::optional<std::int64_t> ParseNumberClamped(std::string_view, NumberStyle);
template std::optional<std::uint32_t> ParseNumberClamped(std::string_view, NumberStyle);
template std::optional<std::uint64_t> ParseNumberClamped(std::string_view, NumberStyle);
template std::optional<float> ParseNumberClamped(std::string_view, NumberStyle);
template std::optional<double> ParseNumberClamped(std::string_view, NumberStyle);

}  // namespace Quondel
