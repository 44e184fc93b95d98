#pragma once

#include <string>
#include <string_view>

#include "base/Int2.h"

namespace Quondel {

/// Facts about the machine, and what a phone would do for the game. On the desktop no other app is installed, every
/// permission is held, nothing vibrates, and links are only logged.
class Device {
public:
    /// Two lower-case letters, such as "ko", from the locale settings.
    static std::string SystemLanguage();
    static int SystemMemoryMegabytes();
    /// 0 where the platform does not tell.
    static int GraphicsMemoryMegabytes() { return 0; }
    /// The kind of machine, such as "Desktop".
    static std::string_view DeviceType() { return "Desktop"; }
    /// The maker's name for the machine, or "Unknown".
    static std::string Model();
    /// The system's name and release, such as "Linux 6.1.0".
    static std::string OperatingSystem();
    static bool HasGyroscope() { return false; }
    /// Of the first display, or the window's size where no display is open.
    static Int2 DisplayResolution();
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
