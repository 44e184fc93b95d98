/*
 * Keeps a list of sounds under way and mirrors it to the audio device. Play and PlayOneShot add
 * voices through Start, and EachFrame ages them by the frame clock and removes those that ended.
 * The list, not the device, decides what is playing, so a voice without a channel lives just as
 * long. Changes of volume or pause reach the channels through AdjustChannels.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "base/Math.h"
#include "engine/EngineTime.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"

namespace Quondel {

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Inherit<Component>();
    fields.Add("Clip", &AudioSource::Clip).Optional();
    fields.Add("Loop", &AudioSource::Loop);
    fields.Add("PlayWhenEnabled", &AudioSource::PlayWhenEnabled);
    fields.Add("Volume", &AudioSource::Volume, &AudioSource::SetVolume);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    AdjustChannels();
}

void AudioSource::Play() {
    if (!IsLive()) return;
    const bool wasPaused = std::exchange(paused_, false);
    const auto own = std::ranges::find(voices_, false, &Voice::IsOneShot);
    // Resuming needs the same clip: swapping Clip during a pause, or calling Play without a pause,
    // starts from the beginning.
    const bool resumes = wasPaused && own != voices_.end() && own->Clip == Clip;
    if (!resumes) {
        if (own != voices_.end()) {
            if (own->Channel) AudioDevice::Get().Stop(*own->Channel);
            voices_.erase(own);
        }
        if (Clip) Start({.Clip = Clip, .Loops = Loop});
    }
    AdjustChannels();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volume) {
    if (!clip || !IsLive() || paused_ || AudioListener::IsPaused()) return;
    // Copies that start in step add up to one sound, only louder: a volley of hits would distort.
    const auto isTwin = [&](const Voice& voice) { return voice.IsOneShot && voice.Clip == clip && voice.Elapsed == 0; };
    // Elapsed is 0 until EachFrame adds time, so three calls for one clip in a frame start one
    // voice, at the first call's volume.
    if (std::ranges::none_of(voices_, isTwin)) Start({.Clip = std::move(clip), .IsOneShot = true, .Volume = volume});
}

void AudioSource::Pause() {
    // With nothing under way it stays unpaused, or later one-shots would be dropped.
    paused_ = !voices_.empty();
    AdjustChannels();
}

void AudioSource::Stop() {
    for (const Voice& voice : voices_) {
        if (voice.Channel) AudioDevice::Get().Stop(*voice.Channel);
    }
    voices_.clear();
    paused_ = false;
}

void AudioSource::WhenEnabled() {
    if (PlayWhenEnabled) Play();
}

void AudioSource::EachFrame() {
    if (!IsPlaying() || AudioListener::IsPaused()) return;
    const auto hasEnded = [](const Voice& voice) { return !voice.Loops && voice.Elapsed >= voice.Clip->Length(); };
    for (Voice& voice : voices_) {
        voice.Elapsed += EngineTime::UnscaledDelta();
        // The channel must be given back before the erase, which drops its number.
        if (voice.Channel && hasEnded(voice)) AudioDevice::Get().Release(*voice.Channel);
    }
    std::erase_if(voices_, hasEnded);
}

void AudioSource::Start(Voice voice) {
    // Callers have ruled out a null clip. Volumes multiply: 0.5 for the source and 0.5 for the
    // voice give 0.25.
    voice.Channel = AudioDevice::Get().Start(*voice.Clip, voice.Loops, {volume_ * voice.Volume});
    voices_.push_back(std::move(voice));
}

void AudioSource::AdjustChannels() const {
    for (const Voice& voice : voices_) {
        if (voice.Channel) AudioDevice::Get().Adjust(*voice.Channel, {volume_ * voice.Volume, paused_});
    }
}

}  // namespace Quondel
