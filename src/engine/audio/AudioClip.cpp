/*
 * Measures a WAV file when it loads, and decodes it for the mixer only on first demand, keeping
 * the result for later plays.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include "base/Log.h"

namespace Quondel {

std::shared_ptr<AudioClip> AudioClip::Load(const ResourceFile& file) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV(file.OnDisk.c_str(), &format, &bytes, &byteCount)) {
        throw ContentError(Format("{0}: {1}", file.Name(), SDL_GetError()));
    }
    SDL_FreeWAV(bytes);

    auto clip = std::make_shared<AudioClip>();
    clip->file_ = file.OnDisk;
    // For 16-bit mono this is 2 bytes, so 44100 bytes at 22050 Hz last 1 second.
    const int frameBytes = format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    clip->length_ = static_cast<float>(byteCount / frameBytes) / format.freq;
    return clip;
}

// A failed load leaves samples_ null, so the next call tries, and logs, again.
const std::shared_ptr<Mix_Chunk>& AudioClip::Samples() const {
    if (!samples_) samples_.reset(Mix_LoadWAV(file_.c_str()), Mix_FreeChunk);
    if (!samples_) Log::Error("Cannot play \"{0}\": {1}", Path(), Mix_GetError());
    return samples_;
}

}  // namespace Quondel
