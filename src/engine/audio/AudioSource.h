#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Quondel {

/// Plays its own clip, and any number of one-shots over it, for as long as it is live. Sounds are timed by the
/// unscaled frame clock, so it answers the same with or without a sound device.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    /// Both take effect at the next Play.
    std::shared_ptr<AudioClip> Clip;
    bool Loop = false;
    bool PlayWhenEnabled = false;

    float Volume() const { return volume_; }
    /// From 0 to 1. It also reaches the sounds under way.
    void SetVolume(float volume);

    /// Whether the clip or a one-shot is under way, and the source is not paused.
    bool IsPlaying() const { return !paused_ && !voices_.empty(); }

    /// Plays the clip from its start, or from where Pause left it.
    void Play();
    /// Dropped while the source or the listener is paused; otherwise they would all burst out together afterwards.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volume = 1);
    /// These two take the one-shots with them.
    void Pause();
    void Stop();

    void WhenEnabled() override;
    void EachFrame() override;
    void WhenDisabled() override { Stop(); }

private:
    /// One sound under way.
    struct Voice {
        std::shared_ptr<AudioClip> Clip;
        bool IsOneShot = false;
        bool Loops = false;
        float Volume = 1;
        float Elapsed = 0;
        std::optional<int> Channel;
    };

    void Start(Voice voice);
    void AdjustChannels() const;

    std::vector<Voice> voices_;
    float volume_ = 1;
    bool paused_ = false;
};

}  // namespace Quondel
