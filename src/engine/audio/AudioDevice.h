#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"

namespace Quondel {

/// The mixer's channels. It is only ever told things: what plays, and for how long, is the business of AudioSource.
class AudioDevice {
public:
    struct Controls {
        float Volume = 1;
        bool Paused = false;
    };

    /// Opens the device, unless the engine is headless.
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    static AudioDevice& Get();

    /// Without a usable device it stays closed, and no sound gets a channel.
    void Open();

    /// Applies on top of every channel's own controls.
    Controls Master() const { return master_; }
    void SetMaster(Controls controls);

    /// The channel, which is the caller's until Stop or Release; none when the clip cannot be heard.
    std::optional<int> Start(const AudioClip& clip, bool loop, Controls controls);
    void Adjust(int channel, Controls controls);
    void Stop(int channel);
    /// Lets the sound ring out, since the device runs a little behind the frames.
    void Release(int channel) { channels_[channel].Taken = false; }

private:
    struct Channel {
        /// Held here because the mixer's thread may still be reading them when the clip goes.
        std::shared_ptr<Mix_Chunk> Samples;
        Controls Own;
        bool Taken = false;
    };

    static constexpr int ChannelCount = 32;

    std::optional<int> FreeChannel(bool loop) const;

    std::array<Channel, ChannelCount> channels_;
    Controls master_;
    bool open_ = false;
};

}  // namespace Quondel
