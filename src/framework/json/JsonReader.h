#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Fields.h"
#include "base/Json.h"
#include "framework/io/AppData.h"

/// Reads JSON into anything that a field table can hold.
///
/// Reading is lenient. A scalar is taken from its text, whatever its JSON type, and a malformed number is 0. A member
/// keeps its value when its key is missing or its node "holds nothing": "" or "null" for a text, no children for a
/// list or map, null for a record. Otherwise lists and nested records are replaced, never merged.
/// JsonError is raised for malformed JSON, a bad part of a pair or range, an unknown member of an enumeration,
/// bad Base64, and a map key that is empty or repeated. When a read raises, the members of a record target that were
/// read before keep what they got; the member that failed, or a target of any other kind, is left as it was.
///
/// A read that is asked for the values that do not read is stricter about kinds, and plays on where it can: a node of
/// another kind than its member's is reported and holds nothing, and a pair, a range, an enumeration's text or Base64
/// that does not read is reported rather than raised.
namespace Quondel::PX::JsonIO::JsonReader {

/// Receives the paths of the keys that no field names, such as "stages[2]/reward/cuont".
using UnknownKeys = std::vector<std::string>;

/// A number, a truth or a date that did not read or was empty, or a pair that did not read, stored as 0, false or the
/// earliest date, or as the nearest value that its type holds; a text or a number that names no member of its
/// enumeration, the one left as it was made and the other stored as it stands; or a node of another kind than its
/// member's, which was read as holding nothing.
struct UnreadValue {
    /// Such as "ghost[2]/count".
    std::string Path;
    /// For a node of another kind, the node as it is written.
    std::string Text;
    bool NamesNoMember = false;
    /// What belongs there, such as "a record", when the node is of another kind; empty otherwise.
    std::string_view KindWanted;

    bool operator==(const UnreadValue&) const = default;
};
using UnreadValues = std::vector<UnreadValue>;

/// Reads a node into a value of that type, filling a record in place. False when the node holds nothing.
bool Load(const Json& node, const ValueType& type, void* target, UnknownKeys* unknownKeys,
          UnreadValues* unreadValues = nullptr);

template <class T>
bool LoadObject(const Json& node, T& target, UnknownKeys* unknownKeys = nullptr, UnreadValues* unreadValues = nullptr) {
    return Load(node, TypeOf<T>(), &target, unknownKeys, unreadValues);
}

/// False when the text is empty or holds nothing.
template <class T>
bool ReadFromString(std::string_view text, T& target, UnknownKeys* unknownKeys = nullptr) {
    return !text.empty() && LoadObject(Json::Parse(text), target, unknownKeys);
}

template <class T>
std::optional<T> ReadFromString(std::string_view text) {
    std::optional<T> value(std::in_place);
    if (!ReadFromString(text, *value)) value.reset();
    return value;
}

/// Null when the text is empty or holds nothing.
template <class T>
std::shared_ptr<T> ReadShared(std::string_view text, UnknownKeys* unknownKeys = nullptr) {
    std::shared_ptr<T> value;
    ReadFromString(text, value, unknownKeys);
    return value;
}

/// From an app-data file that is not encrypted; none when it is missing.
template <class T>
std::optional<T> ReadFromFile(std::string_view name) {
    return ReadFromString<T>(IO::ReadTextFile(name));
}

}  // namespace Quondel::PX::JsonIO::JsonReader
