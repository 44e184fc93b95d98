#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Resources.h"
#include "engine/render/Texture.h"

namespace Quondel {

/// The margins of a sprite that keep their size when it is stretched, in its pixels.
struct SpriteBorder {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    bool IsEmpty() const { return *this == SpriteBorder(); }
    bool operator==(const SpriteBorder&) const = default;
};

/// A picture to draw (see docs/drawing.md). It becomes pixels only when it is drawn, at the size shown.
class Sprite : public Resource {
public:
    static constexpr std::string_view Extensions[] = {".sprite", ".svg", ".png"};
    static std::shared_ptr<Sprite> Load(const ResourceFile& file);

    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<const Texture> texture);
    /// A white square, for plain colour.
    static const Sprite& White();

    /// In the picture's own pixels.
    Vec2 Size() const { return size_; }
    const SpriteBorder& Border() const { return border_; }

    /// The top-level group of that id alone, even a hidden one; null when there is none. It has the size of the whole
    /// picture, so it is drawn just as the picture would be. Its empty margins cost nothing.
    virtual std::shared_ptr<Sprite> Part([[maybe_unused]] std::string_view id) const { return nullptr; }

    // What the atlas needs.

    struct Raster {
        Texture Image;
        /// The part of the sprite that the image stands for, as fractions, y up.
        Rect Covers{Vec2(0), Vec2(1)};
    };

    /// Never used again.
    std::uint64_t Id() const { return id_; }
    /// Near `scale` pixels for each of its own.
    virtual Raster Rasterise(float scale) const = 0;
    /// The pixels of one that has just one size.
    virtual const Texture* FixedPixels() const { return nullptr; }

protected:
    explicit Sprite(Vec2 size, SpriteBorder border = {});

private:
    std::uint64_t id_;
    Vec2 size_;
    SpriteBorder border_;
};

}  // namespace Quondel
