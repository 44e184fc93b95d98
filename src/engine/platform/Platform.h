#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/Math.h"
#include "base/Random.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

namespace Quondel {

/// Whatever is left empty comes from the machine. With all of it given, the same inputs give the same game.
struct PlatformOptions {
    std::filesystem::path DataFolder;
    std::optional<std::uint64_t> Seed;
    /// The local time at the start. Such a clock moves only with the frames.
    std::optional<DateTime> Now;
    std::string Language;
};

/// All that the game knows of the world outside. The engine owns it; its random source is Random::Current().
class Platform {
public:
    explicit Platform(PlatformOptions options);
    Platform(const Platform&) = delete;
    ~Platform();

    static Platform& Current();
    /// Where the player's data is kept when no folder is given: under XDG_DATA_HOME, or else ~/.local/share.
    static std::filesystem::path UserDataFolder();

    const std::filesystem::path& DataFolder() const { return dataFolder_; }

    /// The device's wall clock, in local time.
    DateTime Now() const;
    DateTime UtcNow() const { return Now().ToUniversalTime(); }
    /// Sets the wall clock forwards or back, as a player could.
    void MoveClock(TimeSpan span) { clockOffset_ += span; }
    void Advance(float seconds);

private:
    // Declared before the preferences, which need them.
    std::filesystem::path dataFolder_;
    DataFolderLock lock_;

public:
    Quondel::Preferences Preferences;
    /// Two lower-case letters, such as "ko".
    std::string Language;
    bool IsNetworkReachable = true;
    /// The part of the screen, as fractions of it, that no notch or rounded corner hides.
    Rect SafeArea{Vec2(0), Vec2(1)};

    // How the main loop runs a window.
    int FramesPerSecond = 60;
    /// Whether frames go on while the window is minimised.
    bool RunsInBackground = false;
    bool KeepsScreenAwake = false;

private:
    std::optional<DateTime> steppedNow_;
    TimeSpan clockOffset_;
    Random random_;
    Random::Use useRandom_{random_};
};

}  // namespace Quondel
