/*
 * Holds the data folder, clock, language and random source, taking from the machine what the
 * options leave out, and registers itself as the current platform while it lives.
 */
#include "engine/platform/Platform.h"

#include <cstdlib>
#include <random>

#include "base/Ref.h"

namespace Quondel {
namespace {

Platform* current = nullptr;

}  // namespace

std::filesystem::path Platform::UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path in XDG_DATA_HOME is ignored, as if it were not set.
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "quondel";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/quondel";
}

Platform::Platform(PlatformOptions options)
    : dataFolder_(options.DataFolder.empty() ? UserDataFolder() : options.DataFolder),
      lock_(dataFolder_),
      Preferences(dataFolder_ / "preferences.json"),
      Language(options.Language.empty() ? Device::SystemLanguage() : options.Language),
      steppedNow_(options.Now),
      random_(options.Seed ? *options.Seed : std::random_device()()) {
    current = this;
}

Platform::~Platform() {
    current = nullptr;
}

Platform& Platform::Current() {
    return Require(current);
}

DateTime Platform::Now() const {
    // A stepped clock moves through Advance, while the offset from MoveClock applies to both
    // kinds: a start at 12:00, 30 seconds of frames and an offset of one hour give 13:00:30.
    if (steppedNow_) return *steppedNow_ + clockOffset_;
    return DateTime::FromSystemTime(std::chrono::system_clock::now()).ToLocalTime() + clockOffset_;
}

void Platform::Advance(float seconds) {
    if (steppedNow_) *steppedNow_ += TimeSpan(Saturate<std::int64_t>(double{seconds} * TimeSpan::TicksPerSecond));
}

}  // namespace Quondel
