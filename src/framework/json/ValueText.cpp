/*
 * Converts single values between typed storage and text. ReadValueText and WriteValueText handle
 * enumerations through their member tables; for other kinds VisitScalar casts the untyped pointer
 * by ValueKind, and overloading then picks the matching Read or Write. The pointer must therefore
 * address a value of exactly that kind. A new scalar kind needs a case in VisitScalar and an
 * overload on both sides, because each case is compiled for reading and for writing.
 */
#include "framework/json/ValueText.h"

#include <algorithm>
#include <concepts>
#include <functional>

#include "base/DateTime.h"
#include "base/Int2.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "base/Range.h"
#include "base/Text.h"
#include "framework/io/Base64.h"

namespace Quondel::PX::JsonIO {
namespace {

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::same_as<T, bool>;

// Each scalar has a Read and a Write, side by side.

// A Read answers false when the text was malformed or empty and a stand-in was stored: that is worth telling whoever
// wrote it. Numbers, truths and dates say so; the other kinds raise, or say it themselves.

bool Read(std::string_view text, bool& value) {
    // The stored value and the answer differ in meaning: "False" stores false and answers true,
    // while "yes" stores false and answers false.
    value = EqualsIgnoreCase(text, "true");
    return value || EqualsIgnoreCase(text, "false");
}

/// A malformed or empty number is 0, and one beyond the type's range is the nearest value that it holds.
template <Number T>
bool Read(std::string_view text, T& value) {
    // The workbook's authors write "12%" and "1,250".
    constexpr NumberStyle Style = std::same_as<T, float> ? NumberStyle::Float : NumberStyle::Permissive;
    while (text.ends_with('%')) text.remove_suffix(1);
    // Lives outside the condition because text points into it until both parses below are done.
    std::string ungrouped;
    if (text.find(',') != std::string_view::npos) text = ungrouped = ReplaceAll(text, ",", "");
    if (const std::optional<T> number = ParseNumber<T>(text, Style)) {
        value = *number;
        return true;
    }
    // Reached for malformed and for out-of-range text alike: "40000" for a 16-bit integer stores
    // 32767, "abc" stores 0, and both answer false.
    value = ParseNumberClamped<T>(text, Style).value_or(0);
    return false;
}

template <class T>
requires std::is_arithmetic_v<T> std::string Write(T value) {
    // Takes bool as well, which Read handles in an overload of its own.
    return ToString(value);
}

bool Read(std::string_view text, std::string& value) {
    value = text;
    return true;
}

std::string Write(const std::string& value) {
    return value;
}

bool Read(std::string_view text, DateTime& value) {
    const std::optional<DateTime> time = DateTime::Parse(text);
    // An empty date is not logged, but it still answers false and stores the earliest date.
    if (!time && !text.empty()) Log::Error("ToDateTime ERROR={0}", Excerpt(text));
    value = time.value_or(DateTime::MinValue());
    return time.has_value();
}

std::string Write(DateTime value) {
    return value.ToString();
}

/// A text with nothing before a separator is two zeros.
template <class Pair, class T>
Pair ReadPair(std::string_view text, char separator, NumberStyle style) {
    const std::size_t at = text.find(separator);
    // A text without the separator takes this way out too, so "5" gives the default pair and
    // raises nothing. Only a text with something before the separator is parsed, and there both
    // halves must be numbers.
    if (at == 0 || at == std::string_view::npos) return {};
    const std::optional<T> first = ParseNumber<T>(text.substr(0, at), style);
    const std::optional<T> second = ParseNumber<T>(text.substr(at + 1), style);
    if (!first || !second) throw JsonError(Format("'{0}' is not two numbers", Excerpt(text)));
    return {*first, *second};
}

bool Read(std::string_view text, Int2& value) {
    // The assignment happens only after ReadPair returns, so a raise leaves the old value in
    // place.
    value = ReadPair<Int2, int>(text, ',', NumberStyle::Integer);
    return true;
}

std::string Write(Int2 value) {
    return Format("{0},{1}", value.X, value.Y);
}

template <class T>
bool Read(std::string_view text, Range<T>& value) {
    value = ReadPair<Range<T>, T>(text, '~', std::same_as<T, int> ? NumberStyle::Integer : NumberStyle::Permissive);
    return true;
}

template <class T>
std::string Write(Range<T> value) {
    return Format("{0}~{1}", value.Min, value.Max);
}

template <glm::length_t Length>
bool Read(std::string_view text, glm::vec<Length, float>& value) {
    value = {};
    // Filled apart from value so that a failure halfway leaves no mixed result: "1,x,3" stores the
    // zero vector, not 1,0,0. The answer is true even then, so a malformed vector is not reported
    // to the caller.
    glm::vec<Length, float> read;
    for (glm::length_t axis = 0; axis < Length; ++axis) {
        // The last axis takes all the remaining text, further commas included.
        const std::string_view part = axis + 1 < Length ? text.substr(0, text.find(',')) : text;
        const std::optional<float> number = ParseFloat(part);
        if (!number) return true;
        read[axis] = *number;
        // When no comma was left, part is the whole text and there is no separator to skip. The
        // minimum keeps the removal within the text: for "5" it removes 1 character, not 2, and
        // the next axis gets an empty text.
        text.remove_prefix(std::min(part.size() + 1, text.size()));
    }
    value = read;
    return true;
}

std::string Write(Vec2 value) {
    return Format("{0},{1}", value.x, value.y);
}

std::string Write(Vec3 value) {
    return Format("{0},{1},{2}", value.x, value.y, value.z);
}

bool Read(std::string_view text, Bytes& value) {
    const std::optional<std::string> bytes = IO::FromBase64(text);
    if (!bytes) throw JsonError("The text is not Base64");
    value.assign(bytes->begin(), bytes->end());
    return true;
}

std::string Write(const Bytes& value) {
    return IO::ToBase64({reinterpret_cast<const char*>(value.data()), value.size()});
}

/// Calls `use` with the value as its own type.
template <class Function>
auto VisitScalar(ValueKind kind, void* value, Function use) {
    // All the branches must return the same type, which is bool for the Read lambda and
    // std::string for the Write one.
    switch (kind) {
        case ValueKind::Bool: return use(*static_cast<bool*>(value));
        case ValueKind::Int16: return use(*static_cast<std::int16_t*>(value));
        case ValueKind::Int32: return use(*static_cast<std::int32_t*>(value));
        case ValueKind::Int64: return use(*static_cast<std::int64_t*>(value));
        case ValueKind::UInt32: return use(*static_cast<std::uint32_t*>(value));
        case ValueKind::UInt64: return use(*static_cast<std::uint64_t*>(value));
        case ValueKind::Float: return use(*static_cast<float*>(value));
        case ValueKind::Double: return use(*static_cast<double*>(value));
        case ValueKind::Text: return use(*static_cast<std::string*>(value));
        case ValueKind::DateTime: return use(*static_cast<DateTime*>(value));
        case ValueKind::Int2: return use(*static_cast<Int2*>(value));
        case ValueKind::IntRange: return use(*static_cast<IntRange*>(value));
        case ValueKind::LongRange: return use(*static_cast<LongRange*>(value));
        case ValueKind::FloatRange: return use(*static_cast<FloatRange*>(value));
        case ValueKind::Vec2: return use(*static_cast<Vec2*>(value));
        case ValueKind::Vec3: return use(*static_cast<Vec3*>(value));
        case ValueKind::Bytes: return use(*static_cast<Bytes*>(value));
        default: throw std::logic_error("This kind of value has no stored text");
    }
}

bool IsWordCharacter(unsigned char c) {
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters, so names outside ASCII are not
    // split. The unsigned parameter is what makes that comparison work where char is signed.
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}

std::int64_t ReadFlags(std::string_view text, const EnumInfo& info) {
    std::string spaced(text);
    // Anything that is not a word character separates words, so "A|B", "A, B" and "A B" read the
    // same.
    std::ranges::replace_if(spaced, std::not_fn(IsWordCharacter), ' ');

    std::int64_t bits = 0;
    for (const std::string_view word : Words(spaced)) {
        const auto isWord = [word](std::string_view other) { return EqualsIgnoreCase(word, other); };
        for (const EnumMember& member : info.Members) {
            // There is no early exit, so a word shared by several members sets the bits of them
            // all. With A = 1 and C = 4, "a|C" gives 5. A word that matches no member adds nothing
            // and is not reported, and an empty text gives 0.
            if (isWord(member.Name) || std::ranges::any_of(member.Texts, isWord)) bits |= member.Value;
        }
    }
    return bits;
}

/// False for a number that no member has, which is kept as it stands.
bool ReadEnum(std::string_view text, const EnumType& type, void* value) {
    const EnumInfo& info = type.Info();
    if (info.IsFlags) {
        type.Set(value, ReadFlags(text, info));
        return true;
    }
    if (const EnumMember* member = info.FindByText(text)) {
        type.Set(value, member->Value);
        return true;
    }

    // Logged before the fallbacks, so a text that is then accepted as a member's name or as a
    // number still leaves a warning.
    WarnOfUnlistedText(info, text);
    if (const EnumMember* member = info.FindByName(Trim(text))) {
        type.Set(value, member->Value);
        return true;
    }
    if (const auto number = ParseNumber<std::int64_t>(text, NumberStyle::Integer)) {
        type.Set(value, *number);
        // Reading the number back shows whether the enumeration could store it; one that comes
        // back changed goes on to the raise. One that fits but belongs to no member stays stored
        // and answers false.
        if (type.Get(value) == *number) return info.Find(*number) != nullptr;
    }
    throw JsonError(Format("'{0}' is no {1}", Excerpt(text), info.Name));
}

std::string TextOf(const EnumMember& member) {
    // The first listed text is the one written, so reordering a member's texts changes the output.
    return std::string(member.Texts.empty() ? member.Name : member.Texts.front());
}

/// The largest members that fit are taken first, and listed last. None when a bit has no name.
std::optional<std::string> WriteFlags(std::int64_t bits, const EnumInfo& info) {
    std::vector<std::string> texts;
    // Going backwards takes the largest first only if Members are listed by rising value. With A =
    // 1, B = 2 and AB = 3, the bits 3 give "AB" rather than "A|B". Inserting at the front restores
    // the table's order.
    for (auto member = info.Members.rbegin(); member != info.Members.rend(); ++member) {
        // A member of value 0 would match any bits, so it is skipped here; WriteEnum finds it by
        // its exact number instead.
        if (member->Value == 0 || (bits & member->Value) != member->Value) continue;
        texts.insert(texts.begin(), TextOf(*member));
        bits &= ~member->Value;
    }
    return bits == 0 ? std::optional(Join(texts, "|")) : std::nullopt;
}

std::string WriteEnum(std::int64_t number, const EnumInfo& info) {
    if (const EnumMember* member = info.Find(number)) return TextOf(*member);
    // Flags of 0 without a member for 0 become an empty text, which ReadFlags turns back into 0.
    if (const auto text = info.IsFlags ? WriteFlags(number, info) : std::nullopt) return *text;
    throw JsonError(Format("{0} has no name for {1}", info.Name, number));
}

}  // namespace

bool ReadValueText(std::string_view text, const ValueType& type, void* value) {
    if (type.Kind == ValueKind::Enum) return ReadEnum(text, type.As<EnumType>(), value);
    return VisitScalar(type.Kind, value, [text](auto& scalar) { return Read(text, scalar); });
}

std::string WriteValueText(const ValueType& type, const void* value) {
    if (type.Kind == ValueKind::Enum) return WriteEnum(type.As<EnumType>().Get(value), type.As<EnumType>().Info());
    // The cast only lets VisitScalar serve both directions; the lambda takes the value as const,
    // so nothing is changed.
    return VisitScalar(type.Kind, const_cast<void*>(value), [](const auto& scalar) { return Write(scalar); });
}

void WarnOfUnlistedText(const EnumInfo& info, std::string_view text) {
    Log::Warning("ToEnum: {0}.Parse('{1}')", info.Name, Excerpt(text));
}

}  // namespace Quondel::PX::JsonIO
