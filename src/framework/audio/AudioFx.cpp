/*
 * Plays sound effects on a growing list of audio sources, one per channel, all added to this
 * object's own node. The play calls end in TryPlay, which turns a missing clip or channel into a
 * plain false. Init creates the first channels and loads the table of named effects; until that
 * table exists, a request by name is ignored.
 */
#include "framework/audio/AudioFx.h"

#include "engine/EngineTime.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/PreLoadResourcesData.h"

namespace Quondel {

void AudioFx::Init() {
    AllocAudioSource(3);
    table_ = PreLoadResourcesData::Load();
}

void AudioFx::AllocAudioSource(int count) {
    while (std::ssize(channels_) < count) channels_.push_back(GetNode().Add<AudioSource>());
}

Ref<AudioSource> AudioFx::GetAudioSource(int channel) const {
    return channel >= 0 && channel < std::ssize(channels_) ? channels_[channel] : nullptr;
}

bool AudioFx::IsAudioEnabled(int channel) const {
    const Ref<AudioSource> source = GetAudioSource(channel);
    return source && !source->IsPlaying();
}

void AudioFx::Play(std::string_view name, int channel, float volume) {
    if (!table_) return;
    // An unknown name yields a record without a clip, which TryPlay then refuses.
    const PreLoadResourcesData::AudioInfo& effect = table_->GetAudioClip(name);
    TryPlay(effect.Audio, channel, effect.Volume * volume);
}

void AudioFx::Play(const std::shared_ptr<AudioClip>& clip, int channel, float volume) {
    TryPlay(clip, channel, volume);
}

void AudioFx::LoadAndPlay(std::string_view path, int channel, float volume) {
    TryPlay(Resources::TryLoad<AudioClip>(path), channel, volume);
}

void AudioFx::PlayAsync(const std::shared_ptr<AudioClip>& clip, EndAction onEnd, int channel, float volume) {
    if (!TryPlay(clip, channel, volume)) return onEnd(false);
    // The end is timed from the clip's length, not read from the source, where other overlapping
    // effects may still be playing.
    CallAfter(clip->Length(), [onEnd] { onEnd(true); });
}

void AudioFx::LoadAndPlayAsync(std::string_view path, int channel, EndAction onEnd, float volume) {
    PlayAsync(Resources::TryLoad<AudioClip>(path), std::move(onEnd), channel, volume);
}

bool AudioFx::TryPlay(const std::shared_ptr<AudioClip>& clip, int channel, float volume) {
    const Ref<AudioSource> source = GetAudioSource(channel);
    if (!clip || !source || !source->IsEnabled()) return false;
    // A fade lowers the source's own volume, which would also scale this effect, so it goes back
    // to full first.
    source->SetVolume(1);
    source->PlayOneShot(clip, volume);
    return true;
}

void AudioFx::Stop(int channel, float fadeSeconds) {
    const Ref<AudioSource> source = GetAudioSource(channel);
    if (source && source->IsPlaying()) StartRoutine(FadeOut(source, fadeSeconds));
}

Routine AudioFx::FadeOut(Ref<AudioSource> source, float seconds) {
    const float volume = source->Volume();
    // With zero seconds the loop is skipped and the channel stops at once.
    for (float time = 0; time < seconds; time += EngineTime::Delta()) {
        source->SetVolume(Lerp(volume, 0.0f, time / seconds));
        co_await NextFrame();
    }
    source->Stop();
    source->SetVolume(1);
}

void AudioFx::EachFrame() {
    const auto isDue = [](const WaitAudioFxInfo& info) { return info.Time >= info.Wait; };
    for (WaitAudioFxInfo& info : waiting_) {
        info.Time += EngineTime::Delta();
        if (isDue(info)) Play(info.Audio, info.Index, info.Vol);
    }
    // Removal waits until the loop is over so that no element moves during it. The times do not
    // change in between, so exactly the entries just handed to Play are dropped.
    std::erase_if(waiting_, isDue);
}

}  // namespace Quondel
