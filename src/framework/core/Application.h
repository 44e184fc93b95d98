#pragma once

#include <string>
#include <string_view>

#include "base/Delegate.h"
#include "base/Math.h"
#include "framework/localization/InGameLanguage.h"

namespace Quondel {

enum class AppEnvironment { Production, Development };

void Describe(EnumTable<AppEnvironment>& table);

}  // namespace Quondel

/// The running application: its version, the player's language and sound settings, its screen and its store pages.
namespace Quondel::PX::Application {

inline constexpr AppEnvironment CurrentEnvironment = AppEnvironment::Production;

/// Applies the settings that the game runs under.
void OnFireCheckInit();

/// The version and the build number: "1.0.00 36".
std::string ViewVersionToString();

// Language

/// The player's choice, or else the system's language, which then counts as chosen. Never ChineseTraditional.
InGameLanguage Language();
/// Whether the game has the texts of that language.
bool IsSpoken(InGameLanguage language);
/// Stores the choice. It is Translations::LoadData that changes the texts.
void SetLanguage(InGameLanguage language);

// Sound

/// Whether sound is on. False until SettingAudioVolume has run.
bool IsActiveAudioVolume();
void SetActiveAudioVolume(bool active);
/// Switches sound off or on, and stores the choice.
void ToggleVolumeMute();
/// Applies the stored choice.
void SettingAudioVolume();
bool IsAudioPause();
void SetAudioPause(bool paused);

// Screen, in pixels

enum class Orientation { AutoRotation, Portrait, Landscape };

Orientation ScreenOrientation();
int ScreenWidth();
int ScreenHeight();
Rect ScreenSafeArea();
/// Whether some of the screen lies outside the safe area.
bool IsAdjustFixScreenSafeArea();

/// The callback runs whenever the safe area or the orientation has changed.
void OnAddUpdateScreenSafeAreaCallback(Action callback);
void OnRemoveUpdateScreenSafeAreaCallback(const Action& callback);
/// Looks for such a change; once a frame.
void OnProcUpdateLogic();

// The store, and the maker's other apps by their package identifiers

std::string_view TamsoryAppName();
std::string_view FennickAppName();
std::string StoreURL(std::string_view package);
std::string AppStoreURL();
bool HasDevicesApplication(std::string_view package);
void OpenDevicesApplication(std::string_view package);

}  // namespace Quondel::PX::Application
