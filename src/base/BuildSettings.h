#pragma once

#include <string_view>

/// The values of cmake/Settings.cmake. They are defined in one generated source, so changing one recompiles only that.
namespace Quondel::BuildSettings {

extern const std::string_view Version;
/// Where an installed program finds its content, from the folder that holds it.
extern const std::string_view InstalledContent;
extern const int BuildNumber;
/// Package identifiers: the game's own, and those of the two apps that it promotes.
extern const std::string_view Package;
extern const std::string_view TamsoryPackage;
extern const std::string_view FennickPackage;
/// Never log or show it.
extern const std::string_view PassPhrase;

extern const std::string_view WebHost;
extern const std::string_view BackendTitleId;
extern const std::string_view FirstGhostAchievementId;
extern const std::string_view NetworkAdsAppId;
extern const std::string_view MobileAdsAppId;
extern const std::string_view RewardedAdUnit;
extern const std::string_view InterstitialAdUnit;
extern const std::string_view BannerAdUnit;

}  // namespace Quondel::BuildSettings
