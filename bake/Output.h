#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Quondel::Bake {

/// The bytes of generated files, by their paths within one folder.
using Outputs = std::map<std::filesystem::path, std::string>;

/// Makes a folder hold just these files. One that is already right is left alone, so nothing rebuilds because of it.
void Publish(const Outputs& outputs, const std::filesystem::path& folder);

}  // namespace Quondel::Bake
