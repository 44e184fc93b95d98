#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/SingletonBehaviour.h"

namespace Quondel {

class AudioClip;
class AudioSource;
class PreLoadResourcesData;

/// A named effect that is to play after a while.
struct WaitAudioFxInfo {
    std::string Audio;
    float Wait = 0;
    int Index = 0;
    float Vol = 1;
    /// How long it has waited.
    float Time = 0;
};

/// Plays sound effects on a few channels, on each of which they overlap. Whatever is missing is simply not heard.
class AudioFx : public PX::SingletonBehaviour<AudioFx> {
public:
    static constexpr int EffectChannel = 0;
    static constexpr int VoiceChannel = 1;

    /// Receives true when the clip has ended, or false at once when it cannot be played.
    using EndAction = Delegate<void(bool)>;

    /// An effect of the preloaded table, such as "fx/hit"; the volume scales the table's own.
    void Play(std::string_view name, int channel = EffectChannel, float volume = 1);
    void Play(const std::shared_ptr<AudioClip>& clip, int channel = EffectChannel, float volume = 1);
    void LoadAndPlay(std::string_view path, int channel = EffectChannel, float volume = 1);
    void PlayAsync(const std::shared_ptr<AudioClip>& clip, EndAction onEnd, int channel = EffectChannel,
                   float volume = 1);
    void LoadAndPlayAsync(std::string_view path, int channel, EndAction onEnd, float volume = 1);
    void OnButtonClick() { Play("fx/click_button"); }

    void WaitPlay(WaitAudioFxInfo info) { waiting_.push_back(std::move(info)); }
    void WaitFxClear() { waiting_.clear(); }

    void Stop(int channel, float fadeSeconds = 0);
    /// Whether the channel exists and is silent.
    bool IsAudioEnabled(int channel) const;

    /// Adds channels until there are that many.
    void AllocAudioSource(int count);
    /// Null for a channel that does not exist.
    Ref<AudioSource> GetAudioSource(int channel) const;

private:
    void Init() override;
    void EachFrame() override;
    Routine FadeOut(Ref<AudioSource> source, float seconds);
    bool TryPlay(const std::shared_ptr<AudioClip>& clip, int channel, float volume);

    std::shared_ptr<const PreLoadResourcesData> table_;
    std::vector<Ref<AudioSource>> channels_;
    std::vector<WaitAudioFxInfo> waiting_;
};

}  // namespace Quondel
