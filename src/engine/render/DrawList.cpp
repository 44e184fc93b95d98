/*
 * Turns each draw call into textured triangles in window pixels. A call first drops what misses
 * the clip, then ForEachCoat fetches the atlas entry and tint of each coat, and the call's
 * callback cuts the target into patches or a polygon. All of these end in AddPolygon, which
 * appends vertices and indices and opens a batch when the last one does not fit. SetState must
 * come before the draws it is meant for, since transform, clip, alpha and grey are read from the
 * members as each call runs.
 */
#include "engine/render/DrawList.h"

#include <array>

#include "engine/render/Sprite.h"

namespace Quondel {
namespace {

/// A convex shape, with room for a quadrilateral that has lost all four corners.
struct Polygon {
    std::array<Vec2, 12> Corners;
    std::size_t Count = 0;

    void Add(Vec2 corner) { Corners.at(Count++) = corner; }

    /// What lies on one side of an upright or level line.
    Polygon Cut(int axis, float limit, float side) const {
        // Walks the edges, with side 1 keeping what is at or above the limit and -1 what is at or
        // below it. Each cut adds at most one corner to a convex shape, so four corners become at
        // most eight after four cuts.
        Polygon kept;
        for (std::size_t i = 0; i < Count; ++i) {
            const Vec2 from = Corners[i];
            const Vec2 to = Corners[(i + 1) % Count];
            const float fromDepth = (from[axis] - limit) * side;
            const float toDepth = (to[axis] - limit) * side;
            if (fromDepth >= 0) kept.Add(from);
            // Strictly below zero, so a corner exactly on the line is not added twice. From 0 to
            // 10 with the limit at 4, the depths are -4 and 6, and the new corner lies 0.4 of the
            // way along.
            if (fromDepth * toDepth < 0) kept.Add(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
        }
        return kept;
    }
};

/// One of the three bands of a nine-slice along one axis.
struct Band {
    float Begin;
    float End;
    /// Where the whole sprite would lie, were all of it stretched as this band is.
    float WholeBegin;
    float WholeEnd;
};

// With 0 to 100, a sprite of 30, borders of 10 and scale 1, the bands are 0-10, 10-90 and 90-100.
// The middle one is stretched 8 times, so its whole sprite would run from -70 to 170.
std::array<Band, 3> Slice(float begin, float end, float spriteSize, float before, float after, float scale) {
    const float innerBegin = begin + before * scale;
    const float innerEnd = end - after * scale;
    // The floor keeps the division finite when the borders take up the whole sprite.
    const float middle = std::max(spriteSize - before - after, 0.01f);
    const float stretch = (innerEnd - innerBegin) / middle;
    return {{{begin, innerBegin, begin, begin + spriteSize * scale},
             {innerBegin, innerEnd, innerBegin - before * stretch, innerEnd + after * stretch},
             {innerEnd, end, end - spriteSize * scale, end}}};
}

Rect CoveredPart(const Atlas::Entry& entry, const Rect& whole) {
    return {whole.At(entry.Covers.Min), whole.At(entry.Covers.Max)};
}

}  // namespace

template <class Emit>
void DrawList::ForEachCoat(const Sprite& sprite, const Affine& toWorld, Vec2 drawnSize, const Paint& paint, Emit emit) {
    const float alpha = Clamp01(paint.Tint.A * alpha_);
    const Affine toWindow = worldToWindow_ * toWorld;
    // Window pixels for each sprite pixel, per axis. Lengths ignore rotation and mirroring.
    const Vec2 scale = Vec2(glm::length(toWindow.X), glm::length(toWindow.Y)) * drawnSize / sprite.Size();
    // Written as a negation so that a NaN scale, as from 0 / 0, is turned away too.
    if (!(alpha > 0 && scale.x > 0 && scale.y > 0)) return;

    const auto apply = [&](Atlas::Look look, Color tint) {
        const Atlas::Entry& entry = atlas_.Find(sprite, std::max(scale.x, scale.y), look);
        // Group grey drains the tint as well, even that of the flash, while a paint's own Grey
        // only picks the grey look and leaves its tint coloured.
        if (grey_) tint.R = tint.G = tint.B = 0.3f * tint.R + 0.59f * tint.G + 0.11f * tint.B;
        if (entry.Home) emit(Coat{entry, toWindow, Pixel::Of(tint), paint.Additive});
    };
    // The flash lies over the sprite, which gives way so that the two together are as opaque as it was alone.
    const float flash = Clamp01(paint.FillPhase) * alpha;
    // With alpha 0.8 and phase 0.5 the flash is 0.4 and the sprite gets 0.4 / 0.6 = 0.67, which
    // blend to 0.4 + 0.6 * 0.67 = 0.8. As flash is below alpha here, the divisor stays above zero.
    if (flash < alpha) {
        apply(paint.Grey || grey_ ? Atlas::Look::Grey : Atlas::Look::Plain,
              paint.Tint.WithAlpha((alpha - flash) / (1 - flash)));
    }
    if (flash > 0) apply(Atlas::Look::Silhouette, paint.FillColor.WithAlpha(flash));
}

void DrawList::Draw(const Sprite& sprite, const Affine& toWorld, const Rect& target, const Paint& paint) {
    // A glyph reaches beyond its em square.
    if (!Shows(toWorld, Rect::Around(target.Centre(), target.Size() * 2.0f))) return;
    ForEachCoat(sprite, toWorld, target.Size(), paint,
                [&](const Coat& coat) { AddPatch(coat, target, CoveredPart(coat.Entry, target)); });
}

void DrawList::DrawShape(const Sprite& sprite, const Affine& toWorld, const Rect& target, std::span<const Vec2> corners,
                         const Paint& paint) {
    if (!Shows(toWorld, target)) return;
    ForEachCoat(sprite, toWorld, target.Size(), paint, [&](const Coat& coat) {
        Polygon shape;
        for (const Vec2& corner : corners) shape.Add(target.At(corner));
        // The entry has pixels only for its covered part. Without the cuts, AddPolygon would clamp
        // the texture points outside it and smear the edge.
        const Rect covered = CoveredPart(coat.Entry, target);
        for (const int axis : {0, 1}) shape = shape.Cut(axis, covered.Min[axis], 1).Cut(axis, covered.Max[axis], -1);
        AddPolygon(coat, target, std::span(shape.Corners).first(shape.Count));
    });
}

void DrawList::DrawSliced(const Sprite& sprite, const Affine& toWorld, const Rect& target, float borderScale,
                          const Rect& shown, const Paint& paint) {
    if (target.IsEmpty() || !Shows(toWorld, target)) return;
    const SpriteBorder& border = sprite.Border();
    const Vec2 size = sprite.Size();
    const Vec2 margins(border.Left + border.Right, border.Top + border.Bottom);

    // Borders that have no room shrink together, which keeps round corners round.
    float scale = borderScale;
    for (const int axis : {0, 1}) {
        // Margins of 40 in a target 30 wide give a scale of 0.75. The smaller of both axes serves
        // for both.
        if (margins[axis] > 0) scale = std::min(scale, target.Size()[axis] / margins[axis]);
    }
    const auto columns = Slice(target.Min.x, target.Max.x, size.x, border.Left, border.Right, scale);
    const auto rows = Slice(target.Min.y, target.Max.y, size.y, border.Bottom, border.Top, scale);

    // This size only decides how finely the sprite is rasterised: by its corners if it has
    // borders, else by the stretched whole.
    ForEachCoat(sprite, toWorld, border.IsEmpty() ? target.Size() : size * scale, paint, [&](const Coat& coat) {
        for (const Band& row : rows) {
            for (const Band& column : columns) {
                const Rect patch{{column.Begin, row.Begin}, {column.End, row.End}};
                const Rect whole{{column.WholeBegin, row.WholeBegin}, {column.WholeEnd, row.WholeEnd}};
                AddPatch(coat, whole, patch.Intersection(shown));
            }
        }
    });
}

void DrawList::DrawTiled(const Sprite& sprite, const Affine& toWorld, const Rect& target, Vec2 tileSize,
                         const Paint& paint) {
    constexpr int MostTilesAcross = 256;
    if (!Shows(toWorld, target)) return;
    ForEachCoat(sprite, toWorld, tileSize, paint, [&](const Coat& coat) {
        // Only tiles that meet the clip are emitted. With tiles of 10 and seen from 25 to 47,
        // first is 2 and count is 5 - 2 = 3. A tile side of zero never gets here, because its
        // scale is zero.
        const Rect seen = coat.ToWindow.Inverse().Bounds(clip_).Intersection(target);
        const Vec2 first = glm::floor((seen.Min - target.Min) / tileSize);
        const Int2 count = Int2::FromVector(glm::ceil((seen.Max - target.Min) / tileSize) - first);
        for (int y = 0; y < std::min(count.Y, MostTilesAcross); ++y) {
            for (int x = 0; x < std::min(count.X, MostTilesAcross); ++x) {
                const Vec2 tile = first + Vec2(x, y);
                AddPatch(coat, {target.Min + tile * tileSize, target.Min + (tile + 1.0f) * tileSize}, target);
            }
        }
    });
}

void DrawList::DrawLine(Vec2 from, Vec2 to, float pixelsWide, const Color& color) {
    const Vec2 along = to - from;
    // Pixels become world units through the length of the X axis: at 2 pixels to a unit, 3 pixels
    // are 1.5 units. Line and width then serve as the axes of a unit square.
    const Vec2 across = Normalized(Vec2(-along.y, along.x)) * (pixelsWide / glm::length(worldToWindow_.X));
    Draw(Sprite::White(), {along, across, from}, {{0, -0.5f}, {1, 0.5f}}, {color});
}

bool DrawList::Shows(const Affine& toWorld, const Rect& target) const {
    // Compares bounding boxes, so a rotated target may pass though none of it is visible.
    return (worldToWindow_ * toWorld).Bounds(target).Overlaps(clip_);
}

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void DrawList::SetState(const Affine& worldToWindow, const Rect& clip, float alpha, bool grey) {
    worldToWindow_ = worldToWindow;
    clip_ = clip;
    alpha_ = alpha;
    grey_ = grey;
}

void DrawList::AddPatch(const Coat& coat, const Rect& whole, const Rect& shown) {
    const Rect patch = CoveredPart(coat.Entry, whole).Intersection(shown);
    // Also keeps AddPolygon from dividing by a covered size of zero.
    if (patch.IsEmpty()) return;
    const Vec2 corners[] = {patch.Min, {patch.Max.x, patch.Min.y}, patch.Max, {patch.Min.x, patch.Max.y}};
    AddPolygon(coat, whole, corners);
}

void DrawList::AddPolygon(const Coat& coat, const Rect& whole, std::span<const Vec2> corners) {
    const int count = static_cast<int>(corners.size());
    if (count < 3) return;

    const Batch* last = batches_.empty() ? nullptr : &batches_.back();
    // Only the last batch may be extended, as joining an earlier one would change what lies over
    // what.
    if (!last || last->Page != coat.Entry.Home || last->Additive != coat.Additive || last->Clip != clip_) {
        batches_.push_back({coat.Entry.Home, coat.Additive, clip_, static_cast<int>(vertices_.size()),
                            static_cast<int>(indices_.size())});
    }
    Batch& batch = batches_.back();
    const int first = batch.VertexCount;
    // A fan around the first corner: four corners give 0-1-2 and 0-2-3, counted from the batch's
    // first vertex.
    for (int i = 2; i < count; ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
    batch.VertexCount += count;
    batch.IndexCount += 3 * (count - 2);

    const Rect covered = CoveredPart(coat.Entry, whole);
    for (const Vec2& corner : corners) {
        // The clamp keeps rounding errors from reaching past the entry's place on the page.
        const Vec2 onPage = coat.Entry.OnPage.At(glm::clamp((corner - covered.Min) / covered.Size(), 0.0f, 1.0f));
        vertices_.push_back({coat.ToWindow.Point(corner), coat.Tint, onPage});
    }
}

}  // namespace Quondel
