#pragma once

namespace Quondel {

/// The player's ears: one volume and one pause over every source.
class AudioListener {
public:
    static float Volume();
    /// From 0 to 1.
    static void SetVolume(float volume);

    static bool IsPaused();
    /// Holds every sound where it is. The sources still count as playing.
    static void SetPaused(bool paused);
};

}  // namespace Quondel
