/*
 * Turns SDL surfaces into textures, and SDL's error text into exceptions.
 */
#include "engine/render/Surface.h"

#include <SDL.h>

#include "base/Format.h"

namespace Quondel {

void ThrowSdlError(std::string_view what) {
    throw std::runtime_error(Format("{0}: {1}", what, SDL_GetError()));
}

Texture TakeSurface(SDL_Surface* surface) {
    using Owned = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Owned source(surface, SDL_FreeSurface);
    // A null surface skips the conversion and ends in the same error as a failed one.
    const Owned rgba(source ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!rgba) ThrowSdlError("not a picture");

    Texture texture({rgba->w, rgba->h});
    // The two pitches differ when SDL pads its rows; the texture's rows are packed.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      texture.EditPixels().data(), rgba->w * static_cast<int>(sizeof(Pixel)));
    return texture;
}

}  // namespace Quondel
