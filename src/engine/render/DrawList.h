#pragma once

#include <span>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Paint.h"
#include "engine/scene/Affine.h"

namespace Quondel {

class Sprite;

/// Takes what renderers draw and turns it into batches of triangles. Camera, group alpha and clipping are already
/// set when a renderer gets it. In every call, `target` is a rectangle (y up) in the space that `toWorld` maps.
class DrawList {
public:
    explicit DrawList(Atlas& atlas) : atlas_(atlas) {}

    /// Stretches the sprite over the target.
    void Draw(const Sprite& sprite, const Affine& toWorld, const Rect& target, const Paint& paint);
    /// Only what lies in a convex shape of up to four corners, given as fractions of the target.
    void DrawShape(const Sprite& sprite, const Affine& toWorld, const Rect& target, std::span<const Vec2> corners,
                   const Paint& paint);
    /// Nine-slice, with `borderScale` units to a pixel of the border. Only what lies in `shown` is drawn.
    void DrawSliced(const Sprite& sprite, const Affine& toWorld, const Rect& target, float borderScale,
                    const Rect& shown, const Paint& paint);
    /// Repeats the sprite from the bottom left corner.
    void DrawTiled(const Sprite& sprite, const Affine& toWorld, const Rect& target, Vec2 tileSize, const Paint& paint);
    /// Between two points of the world.
    void DrawLine(Vec2 from, Vec2 to, float pixelsWide, const Color& color);

    /// Whether any of the target could be seen.
    bool Shows(const Affine& toWorld, const Rect& target) const;

    // For whoever draws the frame.

    struct Vertex {
        /// In pixels from the window's top left.
        Vec2 Position;
        Pixel Tint;
        Vec2 TexturePoint;
    };

    /// One draw call. Its indices count from its first vertex.
    struct Batch {
        Atlas::Page* Page;
        bool Additive;
        Rect Clip;
        int FirstVertex;
        int FirstIndex;
        int VertexCount = 0;
        int IndexCount = 0;
    };

    void Clear();
    /// For what is drawn next. The clip is in the same pixels as the vertices.
    void SetState(const Affine& worldToWindow, const Rect& clip, float alpha, bool grey);

    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const int> Indices() const { return indices_; }
    std::span<const Batch> Batches() const { return batches_; }

private:
    /// One pass over a sprite. A flash takes two.
    struct Coat {
        const Atlas::Entry& Entry;
        const Affine& ToWindow;
        Pixel Tint;
        bool Additive;
    };

    template <class Emit>
    void ForEachCoat(const Sprite& sprite, const Affine& toWorld, Vec2 drawnSize, const Paint& paint, Emit emit);
    /// Draws what lies in `shown` of a sprite that is stretched over `whole`.
    void AddPatch(const Coat& coat, const Rect& whole, const Rect& shown);
    void AddPolygon(const Coat& coat, const Rect& whole, std::span<const Vec2> corners);

    Atlas& atlas_;
    Affine worldToWindow_;
    Rect clip_;
    float alpha_ = 1;
    bool grey_ = false;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
};

}  // namespace Quondel
