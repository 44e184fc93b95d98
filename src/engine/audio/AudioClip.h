#pragma once

#include "engine/Resources.h"

struct Mix_Chunk;

namespace Quondel {

/// A piece of music or an effect. Its samples are kept only once a sound device has played it.
class AudioClip : public Resource {
public:
    static constexpr std::string_view Extensions[] = {".wav"};
    static std::shared_ptr<AudioClip> Load(const ResourceFile& file);

    /// In seconds.
    float Length() const { return length_; }

private:
    friend class AudioDevice;

    /// In the format of the open device; null when the file can no longer be read.
    const std::shared_ptr<Mix_Chunk>& Samples() const;

    std::filesystem::path file_;
    float length_ = 0;
    mutable std::shared_ptr<Mix_Chunk> samples_;
};

}  // namespace Quondel
