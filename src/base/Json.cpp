/*
 * Turns JSON text into a tree of nodes, prints a tree back as text, and looks up or edits a node's
 * children. Parse hands a private copy of the text to the RapidJSON reader, which reports values,
 * keys and container ends to a Builder. The Builder stacks values and folds them into their
 * container when it closes, so the root is what remains. Syntax errors leave as JsonError with a
 * position counted in the caller's text.
 */
#include "base/Json.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <unordered_map>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include "base/Format.h"
#include "base/Text.h"

namespace Quondel {
namespace {

[[noreturn]] void ThrowSyntaxError(std::string_view text, std::size_t offset, std::string_view reason) {
    const std::string_view before = text.substr(0, offset);
    const int column = CodePointCount(before.substr(before.rfind('\n') + 1)) + 1;
    throw JsonError(
        Format("Bad JSON at line {0}, column {1}: {2}", std::ranges::count(before, '\n') + 1, column, reason));
}

/// A quick test that is nearly always false for a record, and never false for members that do repeat a key.
bool MayRepeatKey(std::span<const JsonChild> members) {
    // Comparing 32 members in pairs takes at most 496 comparisons. Larger objects go straight to
    // the map in MergeRepeatedKeys, which copes with keys that are all different.
    constexpr std::size_t MostToCompareInPairs = 32;
    if (members.size() > MostToCompareInPairs) return true;
    for (auto member = members.begin(); member != members.end(); ++member) {
        // Searches only the members before this one; reaching the member itself means that its key
        // is new.
        if (std::ranges::find(members.begin(), member, member->Key, &JsonChild::Key) != member) return true;
    }
    return false;
}

// Maps each key to its place in the merged list. For a:1, b:2, a:3 the second "a" finds place 0
// and overwrites it, leaving a:3, b:2 and one "a" reported. The key is copied into the map before
// the member is moved from.
void MergeRepeatedKeys(std::vector<JsonChild>& members, std::vector<std::string>* repeatedKeys) {
    std::unordered_map<std::string, std::size_t> places;
    std::vector<JsonChild> merged;
    for (JsonChild& member : members) {
        const auto [place, isNew] = places.try_emplace(member.Key, merged.size());
        if (!isNew && repeatedKeys) repeatedKeys->push_back(member.Key);
        (isNew ? merged.emplace_back() : merged[place->second]) = std::move(member);
    }
    members = std::move(merged);
}

void PrintString(std::string_view text, std::string& out) {
    // The two tables run in parallel: a newline is at index 5 of the first, and index 5 of the
    // second is 'n'.
    constexpr std::string_view Escaped = "\"\\/\b\f\n\r\t";
    constexpr std::string_view Escapes = "\"\\/bfnrt";
    out += '"';
    for (const char c : text) {
        if (const std::size_t index = Escaped.find(c); index != std::string_view::npos) {
            out += {'\\', Escapes[index]};
        } else if (static_cast<unsigned char>(c) < ' ') {
            out += Format("\\u{0:x4}", int{c});
        } else {
            out += c;
        }
    }
    out += '"';
}

void PrintNode(const Json& node, std::string& out) {
    switch (node.Kind()) {
        case JsonKind::Null: out += "null"; return;
        case JsonKind::Bool:
        case JsonKind::Number: out += node.Text(); return;
        case JsonKind::String: return PrintString(node.Text(), out);
        case JsonKind::Array:
        case JsonKind::Object: break;
    }
    const bool isObject = node.Kind() == JsonKind::Object;
    out += isObject ? "{" : "[ ";
    for (const JsonChild& child : node.Children()) {
        // Children lie side by side in a vector, so the address tells the first one, which gets no
        // comma before it.
        if (&child != node.Children().data()) out += ", ";
        if (isObject) {
            PrintString(child.Key, out);
            out += ':';
        }
        PrintNode(child.Value, out);
    }
    out += isObject ? "}" : " ]";
}

}  // namespace

/// Receives the parser's events. Values wait on a stack until their container ends, which then allocates once.
class Json::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    using Size = rapidjson::SizeType;

    explicit Builder(std::vector<std::string>* repeatedKeys) : repeatedKeys_(repeatedKeys) {}

    // For use after a successful parse, when the closed containers have taken in their children
    // and the root alone is left.
    Json TakeRoot() { return std::move(waiting_.front().Value); }

    bool Null() { return Add(JsonKind::Null, {}); }
    bool Bool(bool value) { return Add(JsonKind::Bool, value ? "true" : "false"); }
    bool RawNumber(const char* text, Size length, bool) { return Add(JsonKind::Number, {text, length}); }
    bool String(const char* text, Size length, bool) { return Add(JsonKind::String, {text, length}); }
    // Answering false makes the reader stop with kParseErrorTermination, which Parse reports as
    // too deep. The 256th open container is accepted, the 257th refused.
    bool StartObject() { return Add(JsonKind::Object, {}) && ++depth_ <= MaxDepth; }
    bool StartArray() { return Add(JsonKind::Array, {}) && ++depth_ <= MaxDepth; }

    bool Key(const char* text, Size length, bool) {
        key_ = {text, length};
        return true;
    }

    bool EndArray(Size count) {
        // The container lies just below its elements. For [1,2] the stack holds the array, 1, 2;
        // with a count of 2, first points at 1 and first[-1] is the array.
        const auto first = waiting_.end() - count;
        first[-1].Value.children_.assign(std::move_iterator(first), std::move_iterator(waiting_.end()));
        waiting_.erase(first, waiting_.end());
        --depth_;
        return true;
    }

    bool EndObject(Size count) {
        // Each member is one stack entry that carries its own key, so members fold in just as
        // elements do.
        EndArray(count);
        std::vector<JsonChild>& members = waiting_.back().Value.children_;
        if (MayRepeatKey(members)) MergeRepeatedKeys(members, repeatedKeys_);
        return true;
    }

private:
    bool Add(JsonKind kind, std::string_view text) {
        JsonChild& child = waiting_.emplace_back();
        // Taking the key also clears it, so array elements get empty keys. A container takes its
        // key when it starts, before the keys inside it arrive.
        child.Key.append(std::exchange(key_, {}));
        child.Value.kind_ = kind;
        child.Value.text_.append(text);
        return true;
    }

    std::vector<std::string>* repeatedKeys_;
    std::vector<JsonChild> waiting_;
    std::string_view key_;  // parsing is in place, so this stays valid
    std::size_t depth_ = 0;
};

Json::Json(JsonKind kind, std::string text) : kind_(kind), text_(std::move(text)) {}

Json Json::Parse(std::string_view text, std::vector<std::string>* repeatedKeys) {
    constexpr unsigned Flags =
        rapidjson::kParseInsituFlag | rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;

    text = SkipByteOrderMark(text);
    // The parser would take it for the end of the text.
    if (const std::size_t at = text.find('\0'); at != std::string_view::npos) {
        ThrowSyntaxError(text, at, "A zero byte.");
    }

    // The reader decodes strings in place and overwrites its input, so it gets a copy that must
    // outlive the Builder's use of it. The untouched text still serves to locate errors.
    std::string scratch(text);
    rapidjson::InsituStringStream stream(scratch.data());
    Builder builder(repeatedKeys);
    const rapidjson::ParseResult result = rapidjson::Reader().Parse<Flags>(stream, builder);
    if (result.IsError()) {
        const bool tooDeep = result.Code() == rapidjson::kParseErrorTermination;
        ThrowSyntaxError(text, result.Offset(), tooDeep ? "Nested too deeply." : GetParseError_En(result.Code()));
    }
    return builder.TakeRoot();
}

std::string Json::Print() const {
    std::string out;
    PrintNode(*this, out);
    return out;
}

const Json* Json::Find(std::string_view key) const {
    if (kind_ != JsonKind::Object) return nullptr;
    const auto member = std::ranges::find(children_, key, &JsonChild::Key);
    return member == children_.end() ? nullptr : &member->Value;
}

void Json::Append(Json value) {
    children_.push_back({{}, std::move(value)});
}

Json Json::TakeChild(std::size_t index) {
    // An index past the end raises here, before anything has changed.
    Json child = std::move(children_.at(index).Value);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    return child;
}

// The reference points into the vector of children, so adding or removing a child may invalidate
// it.
Json& Json::Set(std::string_view key, Json value) {
    if (Json* existing = Find(key)) return *existing = std::move(value);
    children_.push_back({std::string(key), std::move(value)});
    return children_.back().Value;
}

}  // namespace Quondel
