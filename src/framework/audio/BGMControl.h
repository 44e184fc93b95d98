#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/AppContextBehaviour.h"

namespace Quondel {

class AudioClip;
class AudioSource;

/// Plays the music: one looping track, which fades out before the next one starts.
class BGMControl : public PX::AppContextBehaviour {
public:
    static constexpr float VolumeFadeOutTimeLength = 0.5f;

    Ref<AudioSource> AudioSrc;

    void OnStartup() override;

    /// Does nothing when that track is on and is not fading out.
    void PlayAudio(std::string_view path, float volume = 1);
    /// Keeps the volume. Without a name, the track goes by its path.
    void PlayAudio(std::shared_ptr<AudioClip> clip, std::optional<std::string> name = std::nullopt);
    /// Cuts to the waiting track, if there is one.
    void PlayNextBgm();

    /// At once when forced, otherwise after a fade.
    void StopAudio(bool force);
    void FadeOutVolume();
    void SetPaused(bool paused);
    void SetMasterVolume(float volume);

    /// The track that started last.
    const std::string& ActiveBGMName() const { return activeName_; }

private:
    void EachFrame() override;
    bool IsOn(std::string_view name) const;

    float baseVolume_ = 1;
    bool isPaused_ = false;
    /// Set while the music fades out.
    std::optional<float> fadeTime_;
    std::string activeName_;
    std::shared_ptr<AudioClip> next_;
    std::string nextName_;
};

}  // namespace Quondel
