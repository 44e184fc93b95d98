#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/Log.h"
#include "base/Math.h"
#include "engine/Engine.h"
#include "engine/EngineLocal.h"

namespace Quondel {
namespace {

// Mixing in the format of the shipped sounds keeps them small in memory; SDL converts the finished mix.
constexpr int SampleRate = 22050;
constexpr int Mono = 1;
constexpr int BufferSamples = 512;
/// Kept back, so that a shower of effects cannot shut the music out.
constexpr int LoopOnlyChannels = 4;

EngineLocal<AudioDevice> device;

}  // namespace

AudioDevice::AudioDevice() {
    if (!Engine::Current().IsHeadless()) Open();
}

AudioDevice::~AudioDevice() {
    if (!open_) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice& AudioDevice::Get() {
    return *device;
}

void AudioDevice::Open() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open_ = hasDriver && Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Mono, BufferSamples, nullptr, 0) == 0;
    if (open_) {
        Mix_AllocateChannels(ChannelCount);
        // The mixer stores a pause as its time in milliseconds, so one at time 0 would be lost.
        while (SDL_GetTicks64() == 0) SDL_Delay(1);
    } else {
        Log::Warning("Playing without sound: {0}", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioDevice::SetMaster(Controls controls) {
    master_ = controls;
    if (!open_) return;
    for (int channel = 0; channel < ChannelCount; ++channel) Adjust(channel, channels_[channel].Own);
}

std::optional<int> AudioDevice::Start(const AudioClip& clip, bool loop, Controls controls) {
    const std::optional<int> channel = FreeChannel(loop);
    if (!channel || !clip.Samples()) return std::nullopt;

    channels_[*channel] = {.Samples = clip.Samples(), .Taken = true};
    // The volume must be right before the first sample is mixed, and starting a channel clears its pause.
    Adjust(*channel, controls);
    Mix_PlayChannel(*channel, clip.Samples().get(), loop ? -1 : 0);
    Adjust(*channel, controls);
    return channel;
}

void AudioDevice::Adjust(int channel, Controls controls) {
    channels_[channel].Own = controls;
    Mix_Volume(channel, Saturate<int>(Clamp01(controls.Volume) * master_.Volume * MIX_MAX_VOLUME));
    if (controls.Paused || master_.Paused) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

void AudioDevice::Stop(int channel) {
    Mix_HaltChannel(channel);
    channels_[channel] = {};
}

std::optional<int> AudioDevice::FreeChannel(bool loop) const {
    if (!open_) return std::nullopt;
    for (int channel = loop ? 0 : LoopOnlyChannels; channel < ChannelCount; ++channel) {
        if (!channels_[channel].Taken && !Mix_Playing(channel)) return channel;
    }
    return std::nullopt;
}

}  // namespace Quondel
