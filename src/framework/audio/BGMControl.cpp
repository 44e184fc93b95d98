/*
 * Drives one looping audio source through a current track, a waiting one and an optional fade. A
 * request fills the waiting slot; it starts directly when the source is silent, otherwise
 * EachFrame fades the old track out and then starts it. OnStartup must come first, because
 * playback goes through the source it adds.
 */
#include "framework/audio/BGMControl.h"

#include <utility>

#include "base/Log.h"
#include "engine/EngineTime.h"
#include "engine/audio/AudioSource.h"

namespace Quondel {

void BGMControl::OnStartup() {
    AudioSrc = GetNode().Add<AudioSource>();
    AudioSrc->Loop = true;
    isPaused_ = false;
}

void BGMControl::PlayAudio(std::string_view path, float volume) {
    if (path.empty() || IsOn(path)) return;
    std::shared_ptr<AudioClip> clip = Resources::TryLoad<AudioClip>(path);
    if (!clip) return Log::Error("PlayBGM = [{0}] Failed", path);
    SetMasterVolume(volume);
    PlayAudio(std::move(clip), std::string(path));
}

void BGMControl::PlayAudio(std::shared_ptr<AudioClip> clip, std::optional<std::string> name) {
    if (!clip) return;
    // The path is read before the next line moves the clip away.
    nextName_ = name.value_or(clip->Path());
    // A request made during a fade replaces the one still waiting, without restarting the fade.
    next_ = std::move(clip);
    if (AudioSrc->IsPlaying()) return FadeOutVolume();
    PlayNextBgm();
}

void BGMControl::PlayNextBgm() {
    if (!next_) return;
    // A fade that was meant for the old track must not end the new one.
    fadeTime_.reset();
    isPaused_ = false;
    activeName_ = std::move(nextName_);
    AudioSrc->Stop();
    AudioSrc->Clip = std::move(next_);
    AudioSrc->SetVolume(baseVolume_);
    AudioSrc->Play();
}

void BGMControl::StopAudio(bool force) {
    if (!force) return FadeOutVolume();
    if (AudioSrc->IsPlaying()) AudioSrc->Stop();
}

void BGMControl::FadeOutVolume() {
    // A fade already running keeps its clock, so repeated calls do not prolong it.
    if (!fadeTime_ && AudioSrc->IsPlaying()) fadeTime_ = 0;
}

void BGMControl::SetPaused(bool paused) {
    if (paused && !AudioSrc->IsPlaying()) return;
    isPaused_ = paused;
    if (paused) {
        AudioSrc->Pause();
    } else {
        AudioSrc->Play();
    }
}

void BGMControl::SetMasterVolume(float volume) {
    baseVolume_ = Clamp01(volume);
    if (AudioSrc->IsPlaying()) AudioSrc->SetVolume(baseVolume_);
}

void BGMControl::EachFrame() {
    if (!fadeTime_) return;
    *fadeTime_ += EngineTime::Delta();
    // At 0.25 of the 0.5 seconds SmoothStep gives 0.5, so a base volume of 0.8 is down to 0.4.
    AudioSrc->SetVolume(baseVolume_ * (1 - SmoothStep(*fadeTime_ / VolumeFadeOutTimeLength)));
    if (*fadeTime_ < VolumeFadeOutTimeLength) return;

    // Cleared here as well, because PlayNextBgm returns early when no track is waiting.
    fadeTime_.reset();
    isPaused_ = false;
    AudioSrc->Stop();
    PlayNextBgm();
}

// Only a track that plays on is left alone: the same track asked for after a stop, or while it fades out, plays again.
bool BGMControl::IsOn(std::string_view name) const {
    return name == activeName_ && !fadeTime_ && (isPaused_ || AudioSrc->IsPlaying());
}

}  // namespace Quondel
