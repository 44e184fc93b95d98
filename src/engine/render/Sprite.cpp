/*
 * Loads sprites by file extension and provides those made of a fixed texture, among them the
 * shared white square. The vector kinds come from VectorSprite.
 */
#include "engine/render/Sprite.h"

#include "base/Ref.h"
#include "engine/EngineLocal.h"
#include "engine/render/VectorSprite.h"

namespace Quondel {
namespace {

class TextureSprite : public Sprite {
public:
    explicit TextureSprite(std::shared_ptr<const Texture> texture)
        : Sprite(Require(texture).Size().ToVector()), texture_(std::move(texture)) {}

    // The scale is ignored, since a texture has just its own pixels.
    Raster Rasterise(float) const override { return {*texture_}; }
    const Texture* FixedPixels() const override { return texture_.get(); }

private:
    std::shared_ptr<const Texture> texture_;
};

struct WhiteSquare : TextureSprite {
    WhiteSquare() : TextureSprite(OnePixel()) {}

    static std::shared_ptr<Texture> OnePixel() {
        auto texture = std::make_shared<Texture>(Int2::One());
        texture->Set(0, 0, Color::White());
        return texture;
    }
};

EngineLocal<WhiteSquare> whiteSquare;
std::uint64_t lastId = 0;

}  // namespace

// Counts up before use, so ids start at 1.
Sprite::Sprite(Vec2 size, SpriteBorder border) : id_(++lastId), size_(size), border_(border) {}

std::shared_ptr<Sprite> Sprite::Load(const ResourceFile& file) {
    if (file.Extension == ".png") return FromTexture(Texture::Load(file));
    // Whatever is neither .png nor .svg, such as .sprite, is loaded as a cutting.
    return file.Extension == ".svg" ? VectorSprite::LoadPicture(file) : VectorSprite::LoadCutting(file);
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<const Texture> texture) {
    return std::make_shared<TextureSprite>(std::move(texture));
}

const Sprite& Sprite::White() {
    return *whiteSquare;
}

}  // namespace Quondel
