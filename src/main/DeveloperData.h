#pragma once

#include <filesystem>

#include "engine/platform/Platform.h"

namespace Quondel {

/// Where the level editor and the developer console keep their saved game, preferences and local stages, apart from
/// the player's, so that neither a test play nor a console tool touches a real save.
inline std::filesystem::path DeveloperDataFolder() {
    return Platform::UserDataFolder() / "developer";
}

}  // namespace Quondel
