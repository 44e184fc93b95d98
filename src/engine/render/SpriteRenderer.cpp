/*
 * Works out the rectangle that a sprite covers in its node's space and hands it to the draw list
 * in one of three ways. Draw turns away a missing sprite, or a scale of zero or less, before it
 * asks LocalBounds, which divides by that scale.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace Quondel {

void Describe(EnumTable<SpriteMode>& table) {
    using enum SpriteMode;
    table.AddNamed<Simple, Stretched, Tiled>();
}

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("Sprite", &SpriteRenderer::Sprite);
    fields.Add("Mode", &SpriteRenderer::Mode);
    fields.Add("PixelsPerUnit", &SpriteRenderer::PixelsPerUnit);
    fields.Add("FlipX", &SpriteRenderer::FlipX);
    fields.Add("FlipY", &SpriteRenderer::FlipY);
}

Rect SpriteRenderer::LocalBounds() const {
    if (Mode != SpriteMode::Simple) return GetNode().LocalRect();
    if (!Sprite) return {};
    const Vec2 size = Sprite->Size() / PixelsPerUnit;
    // Puts the pivot at the node's origin: a 200 by 100 sprite at 100 pixels per unit with pivot
    // (0.5, 0) covers (-1, 0) to (1, 1).
    return {-GetNode().Pivot() * size, (1.0f - GetNode().Pivot()) * size};
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!Sprite || PixelsPerUnit <= 0) return;
    Affine toWorld = GetNode().ToWorld();
    // Only the axis is turned round, so the picture mirrors about the node's origin while the
    // target rectangle stays as it is.
    if (FlipX) toWorld.X = -toWorld.X;
    if (FlipY) toWorld.Y = -toWorld.Y;

    const Rect target = LocalBounds();
    switch (Mode) {
        case SpriteMode::Simple: return list.Draw(*Sprite, toWorld, target, OwnPaint());
        case SpriteMode::Stretched:
            return list.DrawSliced(*Sprite, toWorld, target, 1 / PixelsPerUnit, target, OwnPaint());
        case SpriteMode::Tiled:
            return list.DrawTiled(*Sprite, toWorld, target, Sprite->Size() / PixelsPerUnit, OwnPaint());
    }
}

}  // namespace Quondel
