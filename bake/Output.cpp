/*
 * Brings a folder into line with a map of outputs: files the map lacks are deleted first, then
 * those whose bytes differ are written.
 */
#include "bake/Output.h"

#include <vector>

#include "base/Files.h"

namespace Quondel::Bake {

void Publish(const Outputs& outputs, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);

    // Gathered first and removed later, because it is unspecified whether a running directory
    // iterator still visits a deleted file.
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !outputs.contains(entry.path().lexically_relative(folder))) {
            stale.push_back(entry.path());
        }
    }
    for (const auto& path : stale) std::filesystem::remove(path);

    for (const auto& [path, bytes] : outputs) {
        if (ReadFile(folder / path) != bytes) ReplaceFile(folder / path, bytes);
    }
}

}  // namespace Quondel::Bake
