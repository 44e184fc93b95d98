#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Quondel {

enum class SpriteMode {
    /// At its own size, with the node's pivot as its own.
    Simple,
    /// Over the node's rectangle; nine-slice when the sprite has a border.
    Stretched,
    /// Repeated over the node's rectangle.
    Tiled,
};
void Describe(EnumTable<SpriteMode>& table);

/// Shows a sprite in the world.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    std::shared_ptr<Quondel::Sprite> Sprite;
    SpriteMode Mode = SpriteMode::Simple;
    float PixelsPerUnit = 100;
    bool FlipX = false;
    bool FlipY = false;

    /// What it covers in its node's space, before flipping.
    Rect LocalBounds() const;

    void Draw(DrawList& list) const override;
};

}  // namespace Quondel
