#pragma once

#include <string_view>

#include "config/workbook/GameConfigs.h"

namespace Quondel::GameConfigLoader {

/// The shipped resource.
inline constexpr std::string_view GameConfigFilePath = "data/gameconfig";
/// The app-data file of a downloaded copy, which the developer console can delete. The game never reads it.
inline constexpr std::string_view JsonDataFile = "override.gameconfig";

/// Fills a new workbook and builds its indexes. It never raises: a failure sets LoadingError, and may leave the
/// workbook partly filled.
bool LoadFromString(std::string_view text, GameConfigs& configs);

}  // namespace Quondel::GameConfigLoader
