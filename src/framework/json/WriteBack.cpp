/*
 * Walks the tree that was read side by side with the tree written from its value, and collects the
 * places where they part. Compare chooses by the kind of the held node; records pair their
 * children by key, lists by index, and both call Compare again with a longer path. Differences are
 * listed in the order of the held text. IsAtOrBelow works on such paths alone.
 */
#include "framework/json/WriteBack.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace Quondel::PX::JsonIO {
namespace {

bool IsContainer(const Json& node) {
    return node.Kind() == JsonKind::Array || node.Kind() == JsonKind::Object;
}

bool HoldsNothing(const Json& node) {
    // An empty string does not count as nothing here; it is compared as a text.
    return node.IsNull() || (IsContainer(node) && node.Children().empty());
}

/// A truth or a number given as JSON's own literal holds the value whose text is written, however the text spells it:
/// true for "True", 4.0 for "4".
bool ReadsAlike(const Json& held, const Json& written) {
    if (held.Text() == written.Text()) return true;
    if (held.Kind() == JsonKind::Bool) return EqualsIgnoreCase(held.Text(), written.Text());
    if (held.Kind() != JsonKind::Number) return false;
    const std::optional<double> number = ParseNumber<double>(held.Text(), NumberStyle::Float);
    // The first test matters: without it, two texts that both fail to parse would compare equal as
    // empty optionals.
    return number && number == ParseNumber<double>(written.Text(), NumberStyle::Float);
}

class Comparison {
public:
    std::vector<WriteBackDifference> Differences;

    void Compare(const Json& held, const Json& written, const std::string& path) {
        // Lets a held [] pass against a written null, which CompareList would otherwise report as
        // another kind. Two plain nulls go on to the text comparison.
        if (HoldsNothing(held) && HoldsNothing(written) && (IsContainer(held) || IsContainer(written))) return;
        switch (held.Kind()) {
            case JsonKind::Object: return CompareRecord(held, written, path);
            case JsonKind::Array: return CompareList(held, written, path);
            default:
                if (IsContainer(written) || !ReadsAlike(held, written)) Differ(path, held, &written);
        }
    }

private:
    void CompareRecord(const Json& held, const Json& written, const std::string& path) {
        // A held {} has no children for the loop to visit, so written members would go unnoticed
        // without this test.
        if (written.Kind() != JsonKind::Object || (held.Children().empty() && !written.Children().empty()))
            return Differ(path, held, &written);
        for (const JsonChild& child : held.Children()) {
            const std::string childPath = path.empty() ? child.Key : path + '/' + child.Key;
            if (const Json* counterpart = written.Find(child.Key)) {
                Compare(child.Value, *counterpart, childPath);
            } else if (!HoldsNothing(child.Value)) {
                Differ(childPath, child.Value, nullptr);
            }
        }
    }

    void CompareList(const Json& held, const Json& written, const std::string& path) {
        if (written.Kind() != JsonKind::Array) return Differ(path, held, &written);
        const std::vector<JsonChild>& elements = written.Children();
        // Only held elements are visited: a held [1] against a written [1,2] gives no difference.
        for (std::size_t index = 0; const JsonChild& element : held.Children()) {
            const std::string elementPath = Format("{0}[{1}]", path, index);
            if (index < elements.size()) {
                Compare(element.Value, elements[index].Value, elementPath);
            } else {
                // Reported even when the element is null, unlike a missing member in
                // CompareRecord.
                Differ(elementPath, element.Value, nullptr);
            }
            ++index;
        }
    }

    void Differ(const std::string& path, const Json& held, const Json* written) {
        Differences.push_back({path, held.Print(), written ? written->Print() : std::string()});
    }
};

}  // namespace

std::vector<WriteBackDifference> WriteBackDifferences(const Json& read, const Json& written) {
    Comparison comparison;
    comparison.Compare(read, written, "");
    // A member of a local object is not moved implicitly on return, so without the move the list
    // would be copied.
    return std::move(comparison.Differences);
}

bool IsAtOrBelow(std::string_view path, std::string_view place) {
    if (!path.starts_with(place)) return false;
    // Equal lengths must be settled before the next character is looked at. An empty place is the
    // root, which has every path below it.
    if (path.size() == place.size() || place.empty()) return true;
    const char next = path[place.size()];
    return next == '/' || next == '[';
}

}  // namespace Quondel::PX::JsonIO
