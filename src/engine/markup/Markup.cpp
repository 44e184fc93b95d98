/*
 * Parses an XML file into a tree of MarkupElement and turns attribute texts into typed values.
 * Parse runs pugixml over the text, and Convert copies its nodes, each with the line where it
 * stands. Values stay text until MarkupAttribute::Read is called with a type, whose kind picks the
 * parser. The parsers only report failure; Read raises the error, with the file and the line.
 */
#include "engine/markup/Markup.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <pugixml.hpp>

#include "base/Parse.h"
#include "base/Text.h"

namespace Quondel {
namespace {

/// Turns byte offsets, which must come in rising order, into places.
class LineCounter {
public:
    LineCounter(const ResourceFile& file, std::string_view text) : place_{&file, 1}, text_(text) {}

    MarkupPlace At(std::ptrdiff_t offset) {
        for (; counted_ < std::min(offset, std::ssize(text_)); ++counted_) place_.Line += text_[counted_] == '\n';
        return place_;
    }

private:
    MarkupPlace place_;
    std::string_view text_;
    std::ptrdiff_t counted_ = 0;
};

MarkupElement Convert(const pugi::xml_node& node, LineCounter& lines) {
    MarkupElement element{.Name = node.name(), .Place = lines.At(node.offset_debug())};
    // By default pugixml drops comments and text that is all white space, so what is left here was
    // written on purpose or by a slip.
    if (node.type() != pugi::node_element) element.Place.Fail("stray text \"{0}\"", Trim(node.value()));

    for (const pugi::xml_attribute& attribute : node.attributes()) {
        // Names lie where they were parsed, so their distance in memory is their distance in the file.
        const MarkupPlace place = lines.At(node.offset_debug() + (attribute.name() - node.name()));
        if (element.Find(attribute.name())) place.Fail("{0} is given twice", attribute.name());
        element.Attributes.push_back({attribute.name(), attribute.value(), place});
    }
    // The node, its attributes, then its children: this is the rising order that LineCounter
    // needs.
    for (const pugi::xml_node& child : node.children()) element.Children.push_back(Convert(child, lines));
    return element;
}

std::optional<bool> ParseBool(std::string_view text) {
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
}

template <class Vector>
std::optional<Vector> ParseVector(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ',');
    if (parts.size() != 1 && std::ssize(parts) != Vector::length()) return {};
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) {
        // A single part serves every axis: "2" read as a Vec3 gives (2, 2, 2), since i % 1 is 0.
        const std::optional<float> number = ParseFloat(parts[i % parts.size()]);
        if (!number) return {};
        vector[i] = *number;
    }
    return vector;
}

std::optional<Color> ParseColor(std::string_view text) {
    const std::string_view hex = text.substr(0, text.find('/'));
    if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) return {};
    std::uint32_t bits = 0;
    // The digits must parse to the end, or "#12G456" would pass as 12.
    if (std::from_chars(hex.data() + 1, hex.data() + hex.size(), bits, 16).ptr != hex.data() + hex.size()) return {};
    // "#FF8000" becomes FF8000FF: red 1, green 128 / 255, blue 0, alpha 1.
    if (hex.size() == 7) bits = bits << 8 | 0xFF;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    // A number after the slash replaces any alpha among the digits.
    const std::optional<float> alpha = hex == text ? channel(0) : ParseFloat(text.substr(hex.size() + 1));
    return alpha ? std::optional(Color{channel(24), channel(16), channel(8), *alpha}) : std::nullopt;
}

bool ReadEnum(std::string_view text, const EnumType& type, void* value) {
    const std::vector<std::string_view> names = Words(text);
    std::int64_t bits = 0;
    for (const std::string_view name : names) {
        const EnumMember* member = type.Info().FindByName(name);
        if (!member) return false;
        bits |= member->Value;
    }
    type.Set(value, bits);
    // Flags combine, so members 1 and 4 give 5, and no names give 0. Other enumerations take
    // exactly one name.
    return type.Info().IsFlags || names.size() == 1;
}

// The cast is unchecked: T must be the very type behind the pointer. A failed parse leaves the
// value as it was.
template <class T>
bool Store(const std::optional<T>& parsed, void* value) {
    if (parsed) *static_cast<T*>(value) = *parsed;
    return parsed.has_value();
}

bool ReadValue(const std::string& text, const ValueType& type, void* value) {
    switch (type.Kind) {
        case ValueKind::Bool: return Store(ParseBool(text), value);
        case ValueKind::Int32: return Store(ParseInt(text), value);
        case ValueKind::Int64: return Store(ParseNumber<std::int64_t>(text, NumberStyle::Integer), value);
        case ValueKind::UInt64: return Store(ParseNumber<std::uint64_t>(text, NumberStyle::Integer), value);
        case ValueKind::Float: return Store(ParseFloat(text), value);
        case ValueKind::Double: return Store(ParseNumber<double>(text, NumberStyle::Float), value);
        case ValueKind::Text: return Store(std::optional(text), value);
        case ValueKind::Vec2: return Store(ParseVector<Vec2>(text), value);
        case ValueKind::Vec3: return Store(ParseVector<Vec3>(text), value);
        case ValueKind::Color: return Store(ParseColor(text), value);
        case ValueKind::Enum: return ReadEnum(text, type.As<EnumType>(), value);
        case ValueKind::Nullable:
            // The text is read as the inner type, straight into the storage that Emplace returns.
            return ReadValue(text, type.As<NullableType>().Inner(), type.As<NullableType>().Emplace(value));
        // A kind without a parser fails just like bad text.
        default: return false;
    }
}

}  // namespace

void MarkupAttribute::Read(const ValueType& type, void* value) const {
    // Reading "yes" as a boolean Loop raises: Loop cannot be "yes", after the file and the line.
    if (!ReadValue(Value, type, value)) Place.Fail("{0} cannot be \"{1}\"", Name, Value);
}

MarkupElement MarkupElement::Parse(const ResourceFile& file) {
    const std::string text = file.Read();
    LineCounter lines(file, text);
    pugi::xml_document document;
    // Naming the encoding keeps pugixml from converting the text, so its offsets match the bytes
    // that LineCounter counts.
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) lines.At(result.offset).Fail("{0}", result.description());
    return Convert(document.document_element(), lines);
}

const MarkupAttribute* MarkupElement::Find(std::string_view name) const {
    const auto found = std::ranges::find(Attributes, name, &MarkupAttribute::Name);
    // Points into Attributes, so it is good only until that list changes.
    return found == Attributes.end() ? nullptr : &*found;
}

const MarkupAttribute& MarkupElement::At(std::string_view name) const {
    const MarkupAttribute* attribute = Find(name);
    if (!attribute) Place.Fail("<{0}> needs {1}", Name, name);
    return *attribute;
}

void MarkupElement::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const MarkupAttribute& attribute : Attributes) {
        // The attribute's own place is used, so the error names the right line even when the
        // element began further up.
        if (!std::ranges::count(names, attribute.Name)) attribute.Place.Fail("<{0}> has no {1}", Name, attribute.Name);
    }
}

}  // namespace Quondel
