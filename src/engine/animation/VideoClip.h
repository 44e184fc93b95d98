#pragma once

#include <memory>
#include <vector>

#include "engine/Resources.h"
#include "engine/render/Texture.h"

namespace Quondel {

/// The frames of an animated GIF, all decoded when it loads. It has no sound.
class VideoClip : public Resource {
public:
    static constexpr std::string_view Extensions[] = {".gif"};
    static std::shared_ptr<VideoClip> Load(const ResourceFile& file);

    /// In seconds.
    float Length() const { return frames_.back().Until; }
    /// The last frame holds from the end on.
    const Texture& FrameAt(float seconds) const;

private:
    struct Frame {
        Texture Image;
        float Until;
    };

    std::vector<Frame> frames_;
};

}  // namespace Quondel
