#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "base/Int2.h"
#include "engine/platform/Platform.h"

namespace Quondel {

/// Where the level editor and the developer console keep their saved game, preferences and local stages, apart from
/// the player's, so that neither a test play nor a console tool touches a real save.
inline std::filesystem::path DeveloperDataFolder() {
    return Platform::UserDataFolder() / "developer";
}

/// The level editor stands beside the game, and wants a landscape window; other scenes take the size they are given.
inline std::optional<Int2> DefaultWindowSizeFor(std::string_view scene) {
    if (scene == "LevelTool") return Int2{1600, 900};
    return std::nullopt;
}

}  // namespace Quondel
