/*
 * Decodes an animated GIF into textures, each stored with the time at which it stops showing, so
 * that finding the frame for a moment is a binary search over rising times.
 */
#include "engine/animation/VideoClip.h"

#include <algorithm>

#include <SDL_image.h>

#include "base/Format.h"

namespace Quondel {
namespace {

/// What viewers make of a frame that gives no delay.
constexpr int DefaultDelayMilliseconds = 100;

}  // namespace

std::shared_ptr<VideoClip> VideoClip::Load(const ResourceFile& file) {
    const auto fail = [&] { throw ContentError(Format("{0}: {1}", file.Name(), IMG_GetError())); };
    // SDL reads straight from this buffer without copying it, so it must outlive the decoding.
    const std::string bytes = file.Read();
    const std::unique_ptr<IMG_Animation, decltype(&IMG_FreeAnimation)> animation(
        IMG_LoadAnimationTyped_RW(SDL_RWFromConstMem(bytes.data(), Saturate<int>(bytes.size())), 1, "GIF"),
        &IMG_FreeAnimation);
    // FrameAt and Length rely on there being at least one frame.
    if (!animation || animation->count < 1) fail();

    auto clip = std::make_shared<VideoClip>();
    float until = 0;
    for (int i = 0; i < animation->count; ++i) {
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> frame(
            SDL_ConvertSurfaceFormat(animation->frames[i], SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
        if (!frame) fail();

        // Rows of four-byte pixels have no padding.
        Texture image(Int2{frame->w, frame->h});
        std::copy_n(static_cast<const Pixel*>(frame->pixels), image.Pixels().size(), image.EditPixels().begin());
        // Delays of 50, 0 and 200 ms give ends of 0.05, 0.15 and 0.35 s.
        until += static_cast<float>(animation->delays[i] > 0 ? animation->delays[i] : DefaultDelayMilliseconds) / 1000;
        clip->frames_.push_back({std::move(image), until});
    }
    return clip;
}

// Finds the first frame that ends after the given time. Leaving the last one out of the search
// makes it the answer for anything later.
const Texture& VideoClip::FrameAt(float seconds) const {
    return std::ranges::upper_bound(frames_.begin(), frames_.end() - 1, seconds, {}, &Frame::Until)->Image;
}

}  // namespace Quondel
