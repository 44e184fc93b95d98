#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace Quondel::PX::JsonIO {

/// A place where a text that was read holds something that its value, written again, would not.
struct WriteBackDifference {
    /// As the reader names places: "hero[2]/lv".
    std::string Path;
    /// The node as it was read, printed.
    std::string Held;
    /// What would be written in its place, printed; empty when nothing would be.
    std::string Written;

    bool operator==(const WriteBackDifference&) const = default;
};

/// Compares a text, as it was read, with the value read from it written again, and answers each place where the text
/// held what would not be written back: a value of another text, a node of another kind, an element or a member that
/// would be dropped, and a record without members where members would be written. What the text leaves out is no
/// difference, nor is a node that holds nothing (null, [] or {}) where nothing, or another such node, would be written;
/// a truth or a number given as JSON's literal is the same as the text of its value (true as "True", 4.0 as "4"), where
/// a text must be the text that is written. Below a place that differs nothing more is named.
std::vector<WriteBackDifference> WriteBackDifferences(const Json& read, const Json& written);

/// Whether a path lies at or below another: "hero[2]/lv" lies below "hero[2]" and "hero", not below "her".
bool IsAtOrBelow(std::string_view path, std::string_view place);

}  // namespace Quondel::PX::JsonIO
