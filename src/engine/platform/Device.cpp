/*
 * Answers questions about the machine from the environment, SDL and Linux system files, with a
 * fallback where a source gives nothing.
 */
#include "engine/platform/Device.h"

#include <cstdlib>
#include <fstream>

#include <SDL.h>
#include <SDL_cpuinfo.h>
#include <SDL_power.h>
#include <sys/utsname.h>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/render/Screen.h"

namespace Quondel {

std::string Device::SystemLanguage() {
    // The first variable that is set and not empty decides, even if its value is no use:
    // "ko_KR.UTF-8" gives "ko", while "C.UTF-8" leaves "C", which is not two letters, and gives
    // "en".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale) continue;
        const std::string_view name = locale;
        const std::string_view language = name.substr(0, name.find_first_of("_.@"));
        return language.size() == 2 ? ToLower(language) : "en";
    }
    return "en";
}

int Device::SystemMemoryMegabytes() {
    return SDL_GetSystemRAM();
}

std::string Device::Model() {
    std::ifstream file("/sys/devices/virtual/dmi/id/product_name");
    std::string name;
    // If the file cannot be opened, the name stays empty and becomes "Unknown".
    std::getline(file, name);
    name = std::string(Trim(name));
    return name.empty() ? "Unknown" : name;
}

std::string Device::OperatingSystem() {
    utsname system{};
    if (uname(&system) != 0) return "Unknown";
    return std::string(system.sysname) + " " + system.release;
}

Int2 Device::DisplayResolution() {
    SDL_DisplayMode mode{};
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
    return Screen::WindowSize();
}

float Device::BatteryLevel() {
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    // SDL leaves a negative percentage when it cannot tell; otherwise 55 becomes 0.55.
    return percent < 0 ? -1 : static_cast<float>(percent) / 100;
}

void Device::LaunchApp(std::string_view package) {
    Log::Info("Launch app: {0}", package);
}

void Device::OpenLink(std::string_view url) {
    Log::Info("Open link: {0}", url);
}

}  // namespace Quondel
