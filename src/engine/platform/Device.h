#pragma once

#include <string>
#include <string_view>

namespace Quondel {

/// Facts about the machine, and what a phone would do for the game. On the desktop no other app is installed, every
/// permission is held, nothing vibrates, and links are only logged.
class Device {
public:
    /// Two lower-case letters, such as "ko", from the locale settings.
    static std::string SystemLanguage();
    static int SystemMemoryMegabytes();
    /// From 0 to 1, or -1 without a battery.
    static float BatteryLevel();

    static bool IsAppInstalled([[maybe_unused]] std::string_view package) { return false; }
    static void LaunchApp(std::string_view package);
    static void OpenLink(std::string_view url);
    static bool HasPermission([[maybe_unused]] std::string_view permission) { return true; }
    /// There is no crash reporter to tell.
    static void SetCrashReportMetadata([[maybe_unused]] std::string_view key, [[maybe_unused]] std::string_view value) {
    }
    static void Vibrate([[maybe_unused]] int milliseconds, [[maybe_unused]] int amplitude) {}
    static void CancelVibration() {}
    /// With their own analytics switched off. False when that fails, which it cannot where there are none to start.
    static bool StartGamingServices([[maybe_unused]] std::string_view environment) { return true; }
};

}  // namespace Quondel
