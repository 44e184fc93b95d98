#pragma once

#include <string_view>

/// The values of cmake/Settings.cmake. They are defined in one generated source, so changing one recompiles only that.
namespace Quondel::BuildSettings {

extern const std::string_view Version;
extern const int BuildNumber;
/// Never log or show it.
extern const std::string_view PassPhrase;

}  // namespace Quondel::BuildSettings
