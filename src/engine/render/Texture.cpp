/*
 * Keeps RGBA pixels in memory and loads, reads, samples and saves them. Callers count y upwards
 * while the rows are stored from the top; IndexOf is where the two meet, so At, Set and Sample all
 * go through it.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include "base/ScopeExit.h"
#include "engine/render/Surface.h"

namespace Quondel {

Pixel Pixel::Of(const Color& color) {
    // Adding a half rounds to the nearest byte: 0.5 becomes 128, where plain truncation would give
    // 127.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

std::shared_ptr<Texture> Texture::Load(const ResourceFile& file) {
    return std::make_shared<Texture>(TakeSurface(IMG_Load(file.OnDisk.c_str())));
}

// pixels_ is sized from size_, which therefore has to stay declared before it.
Texture::Texture(Int2 size) : size_{std::max(size.X, 0), std::max(size.Y, 0)}, pixels_(size_.Area()) {}

std::size_t Texture::IndexOf(int x, int y) const {
    if (pixels_.empty()) throw std::out_of_range("The texture has no pixels");
    // In a 4 by 3 texture (1, 0) lies on the last stored row: (3 - 1 - 0) * 4 + 1 = 9.
    return (size_.Y - 1 - std::clamp(y, 0, size_.Y - 1)) * size_.X + std::clamp(x, 0, size_.X - 1);
}

Color Texture::At(int x, int y) const {
    return pixels_[IndexOf(x, y)].ToColor();
}

void Texture::Set(int x, int y, const Color& color) {
    // Going through EditPixels is what makes Revision count this change.
    EditPixels()[IndexOf(x, y)] = Pixel::Of(color);
}

Color Texture::Sample(Vec2 fraction) const {
    // Pixel centres lie at halves. With a width of 4, fraction 0.5 gives 1.5, an even blend of
    // pixels 1 and 2; fraction 0 gives -0.5, where At clamps both neighbours to pixel 0.
    const Vec2 place = Vec2(Clamp01(fraction.x), Clamp01(fraction.y)) * size_.ToVector() - 0.5f;
    const auto [x, y] = Int2::FromVector(glm::floor(place));
    const Vec2 blend = glm::fract(place);
    return Lerp(Lerp(At(x, y), At(x + 1, y), blend.x), Lerp(At(x, y + 1), At(x + 1, y + 1), blend.x), blend.y);
}

void Texture::SavePng(const std::filesystem::path& path) const {
    // The surface borrows the pixels instead of copying them, so freeing it leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), size_.X, size_.Y, 32,
                                                              size_.X * 4, SDL_PIXELFORMAT_RGBA32);
    const ScopeExit release([surface] { SDL_FreeSurface(surface); });
    if (!surface || IMG_SavePNG(surface, path.c_str()) != 0) ThrowSdlError("Cannot write " + path.string());
}

}  // namespace Quondel
