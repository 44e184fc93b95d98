#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quondel::PX::IO {

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// Ignores white space. None when the text is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Quondel::PX::IO
