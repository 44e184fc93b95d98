#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quondel {

/// Its message says where: a line and column, or a path of keys.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs a read of one file or reply, and puts its name before the message of a JsonError that the read raises.
template <class Read>
decltype(auto) ReadingJsonOf(std::string_view source, Read&& read) {
    try {
        return std::forward<Read>(read)();
    } catch (const JsonError& error) {
        throw JsonError(std::string(source) + ": " + error.what());
    }
}

enum class JsonKind { Null, Bool, Number, String, Array, Object };

struct JsonChild;

/// A node of a JSON tree. An object keeps its keys in order, and a number keeps the text it was written as.
class Json {
public:
    /// Deeper text is refused, so that whatever walks a tree may recurse.
    static constexpr std::size_t MaxDepth = 256;

    Json() = default;
    static Json String(std::string text) { return Json(JsonKind::String, std::move(text)); }
    static Json Array() { return Json(JsonKind::Array, {}); }
    static Json Object() { return Json(JsonKind::Object, {}); }

    /// A repeated key keeps its first place and its last value, and is named in `repeatedKeys` once for each value
    /// dropped. Malformed text raises JsonError.
    static Json Parse(std::string_view text, std::vector<std::string>* repeatedKeys = nullptr);
    /// On one line, as stored files have it: {"a":"1", "b":[ "x", "y" ]}.
    std::string Print() const;

    JsonKind Kind() const { return kind_; }
    bool IsNull() const { return kind_ == JsonKind::Null; }
    /// Empty for null, arrays and objects.
    const std::string& Text() const { return text_; }
    /// An object's members, or an array's elements under empty keys.
    const std::vector<JsonChild>& Children() const { return children_; }

    /// Null when the key is missing or this is not an object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

    /// Adds an element to an array.
    void Append(Json value);
    /// Removes a member or an element, and answers it. Raises std::out_of_range for a place past the end.
    Json TakeChild(std::size_t index);
    /// Replaces an object's member in its place, or adds it last.
    Json& Set(std::string_view key, Json value);

private:
    class Builder;

    Json(JsonKind kind, std::string text);

    JsonKind kind_ = JsonKind::Null;
    std::string text_;
    std::vector<JsonChild> children_;
};

struct JsonChild {
    std::string Key;
    Json Value;
};

}  // namespace Quondel
