#pragma once

#include <optional>
#include <string_view>

namespace Quondel::PX::JsonIO {

/// Takes the first step off a key path such as "profile/name". None when only the last step is left; a key that
/// begins with "/" is one step.
inline std::optional<std::string_view> PopParentKey(std::string_view& path) {
    const std::size_t slash = path.find('/');
    if (slash == 0 || slash == std::string_view::npos) return std::nullopt;
    const std::string_view parent = path.substr(0, slash);
    path.remove_prefix(slash + 1);
    return parent;
}

}  // namespace Quondel::PX::JsonIO
