#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace Quondel {

/// A sprite that is kept as SVG text.
class VectorSprite : public Sprite {
public:
    /// A top-level element of a picture, as markup.
    struct Piece {
        std::string Id;
        std::string Markup;
        bool Hidden = false;
    };

    struct Picture {
        Vec2 Size;
        /// What is shown, in the coordinates of the markup: y is down.
        Rect ViewBox;
        SpriteBorder Border;
        /// What the root hands down to the pieces.
        std::string Attributes;
        std::string Definitions;
        std::vector<Piece> Pieces;
    };

    /// A .svg file.
    static std::shared_ptr<VectorSprite> LoadPicture(const ResourceFile& file);
    /// A .sprite file.
    static std::shared_ptr<VectorSprite> LoadCutting(const ResourceFile& file);

    explicit VectorSprite(Picture picture) : Sprite(picture.Size, picture.Border), picture_(std::move(picture)) {}

    std::shared_ptr<Sprite> Part(std::string_view id) const override;
    Raster Rasterise(float scale) const override;

private:
    Picture picture_;
    /// By the index of their piece, so that all who show a part share its pixels.
    mutable std::vector<std::shared_ptr<Sprite>> parts_;
};

}  // namespace Quondel
