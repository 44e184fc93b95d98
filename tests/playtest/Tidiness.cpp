#include "playtest/Tidiness.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <unordered_map>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/MayCoverText.h"
#include "engine/ui/Text.h"

namespace Quondel::Sight {
namespace {

/// Below this share of its size, a text that best fit has shrunk is too small to read.
constexpr float ReadableShare = 0.75f;
/// From this alpha up, a backing hides what lies beneath it.
constexpr float OpaqueAlpha = 0.95f;
/// In screen points: what rounding and the ink's estimate may leave over.
constexpr float Slack = 2;

/// A graphic as it shows on screen.
struct Shown {
    const Renderer* What = nullptr;
    const Text* AsText = nullptr;
    /// Particles and skeletons are no backing and no layer: they only ever lie over a text, since what they leave
    /// clear changes from frame to frame.
    bool Moves = false;
    /// In screen points: the middle that a frame leaves clear, empty for anything else. A frame is no backing and no
    /// layer either, and meets only the texts that cross its band.
    Rect Hollow;
    /// In screen points, clipped: the ink of a text, where particles and skeletons can draw, the drawn rectangle of
    /// anything else.
    Rect Area;
    /// The same before the clip of a scrolled view: a text that its view cuts across its line shows another word.
    Rect Unclipped;
    /// The part of the screen that its camera shows.
    Rect Viewport;
    float Alpha = 1;
    /// Its place in the order of drawing.
    int Rank = 0;
    /// The `MayCoverText` above it, if any.
    const MayCoverText* Excuse = nullptr;
};

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.Min.x >= outer.Min.x - Slack && inner.Min.y >= outer.Min.y - Slack &&
           inner.Max.x <= outer.Max.x + Slack && inner.Max.y <= outer.Max.y + Slack;
}

bool Meets(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.Width() > Slack && both.Height() > Slack;
}

/// The part of a sprite that holds ink, as fractions of it, y up: many pictures leave a clear margin.
Rect InkedShare(const Sprite& sprite) {
    static std::unordered_map<std::uint64_t, Rect> known;
    const auto [entry, isNew] = known.try_emplace(sprite.Id(), Rect{Vec2(0), Vec2(1)});
    if (!isNew || sprite.Size().x <= 0 || sprite.Size().y <= 0) return entry->second;

    const Sprite::Raster raster = sprite.Rasterise(64 / std::max(sprite.Size().x, sprite.Size().y));
    const Texture& image = raster.Image;
    Int2 low{image.Width(), image.Height()};
    Int2 high{-1, -1};
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.Pixels()[y * image.Width() + x].A < 26) continue;
            low = {std::min(low.X, x), std::min(low.Y, y)};
            high = {std::max(high.X, x), std::max(high.Y, y)};
        }
    }
    if (high.X < 0) return entry->second = {};
    const Vec2 size = image.Size().ToVector();
    // Rows go from the top.
    const Rect inImage{Vec2(low.X, size.y - 1 - high.Y) / size, Vec2(high.X + 1, size.y - low.Y) / size};
    return entry->second = {raster.Covers.At(inImage.Min), raster.Covers.At(inImage.Max)};
}

/// How far in from each edge a sliced sprite's ink reaches along its middle lines, in its pixels, when it leaves its
/// middle clear as an outline does; nothing for any other.
std::optional<SpriteBorder> FrameOf(const Sprite& sprite) {
    static std::unordered_map<std::uint64_t, std::optional<SpriteBorder>> known;
    const auto [entry, isNew] = known.try_emplace(sprite.Id());
    if (!isNew || sprite.Border().IsEmpty() || sprite.Size().x <= 0 || sprite.Size().y <= 0) return entry->second;
    const Sprite::Raster raster = sprite.Rasterise(64 / std::max(sprite.Size().x, sprite.Size().y));
    const Texture& image = raster.Image;
    const int width = image.Width();
    const int height = image.Height();
    if (width <= 0 || height <= 0) return entry->second;
    const auto inked = [&](int x, int y) { return image.Pixels()[y * width + x].A >= 26; };
    if (inked(width / 2, height / 2)) return entry->second;

    // The first inked pixel from the middle outwards, as a fraction of the image from that edge.
    const auto reach = [](int from, int to, int step, const auto& isInked) {
        for (int at = from; at != to; at += step) {
            if (isInked(at)) return at;
        }
        return to;
    };
    const int left = reach(width / 2, -1, -1, [&](int x) { return inked(x, height / 2); }) + 1;
    const int right = width - reach(width / 2, width, 1, [&](int x) { return inked(x, height / 2); });
    const int top = reach(height / 2, -1, -1, [&](int y) { return inked(width / 2, y); }) + 1;
    const int bottom = height - reach(height / 2, height, 1, [&](int y) { return inked(width / 2, y); });
    // Rows go from the top, and the image may leave out clear margins of the sprite.
    const Rect& covers = raster.Covers;
    const Vec2 size = sprite.Size();
    const Vec2 share = covers.Size() / Vec2(width, height);
    const SpriteBorder& border = sprite.Border();
    return entry->second = SpriteBorder{.Left = std::min(border.Left, (covers.Min.x + left * share.x) * size.x),
                                        .Top = std::min(border.Top, (1 - covers.Max.y + top * share.y) * size.y),
                                        .Right = std::min(border.Right, (1 - covers.Max.x + right * share.x) * size.x),
                                        .Bottom = std::min(border.Bottom, (covers.Min.y + bottom * share.y) * size.y)};
}

/// The middle of a frame that it leaves clear, in its node's space: inside the ink of its edges, with borders shrunk
/// as drawing shrinks them where they have no room. Round corners bend into it a little. Empty for what is no frame.
Rect HollowOf(const Graphic& graphic) {
    const auto* image = dynamic_cast<const Image*>(&graphic);
    if (!image || !image->Sprite || image->Tiled || image->Fill != ImageFill::None) return {};
    const std::optional<SpriteBorder> frame = FrameOf(*image->Sprite);
    if (!frame) return {};
    const SpriteBorder& border = image->Sprite->Border();
    const Rect target = image->Target();
    const Vec2 margins(border.Left + border.Right, border.Top + border.Bottom);
    float scale = image->PixelScale;
    for (const int axis : {0, 1}) {
        if (margins[axis] > 0) scale = std::min(scale, target.Size()[axis] / margins[axis]);
    }
    return {target.Min + Vec2(frame->Left, frame->Bottom) * scale, target.Max - Vec2(frame->Right, frame->Top) * scale};
}

/// What an image draws over, in its node's space.
Rect DrawnArea(const Image& image) {
    Rect drawn = image.Target();
    const float amount = image.FillAmount();
    if (image.Fill == ImageFill::Left) drawn.Max.x = drawn.Min.x + drawn.Width() * amount;
    if (image.Fill == ImageFill::Right) drawn.Min.x = drawn.Max.x - drawn.Width() * amount;
    if (image.Fill == ImageFill::Bottom) drawn.Max.y = drawn.Min.y + drawn.Height() * amount;
    if (image.Fill == ImageFill::Top) drawn.Min.y = drawn.Max.y - drawn.Height() * amount;
    if (image.Fill != ImageFill::None && amount <= 0) return {};
    // A sliced or tiled picture covers what it is stretched over; any other only where it has ink.
    if (!image.Sprite || !image.Sprite->Border().IsEmpty() || image.Tiled) return drawn;
    const Rect share = InkedShare(*image.Sprite);
    const Rect target = image.Target();
    return drawn.Intersection({target.At(share.Min), target.At(share.Max)});
}

/// What a graphic draws over, in its node's space; empty when it draws nothing.
Rect DrawnArea(const Graphic& graphic) {
    if (const auto* text = dynamic_cast<const Text*>(&graphic)) return text->InkRect();
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) return DrawnArea(*image);
    if (dynamic_cast<const InvisibleUIGraphic*>(&graphic)) return {};
    return graphic.GetNode().LocalRect();
}

/// What a renderer of a canvas draws over, in its node's space; empty when it draws nothing or is not checked.
Rect DrawnArea(const Renderer& renderer) {
    if (const auto* graphic = dynamic_cast<const Graphic*>(&renderer)) return DrawnArea(*graphic);
    // Where particles are at this moment depends on the frame and on luck, so an effect is taken at the whole area
    // that it can draw in, while it plays or rests between rounds: the result is the same in every frame.
    if (const auto* particles = dynamic_cast<const ParticleEmitter*>(&renderer)) return particles->Reach();
    // So is a skeleton, at every pose of the animation that it plays.
    if (const auto* skeleton = dynamic_cast<const SkeletonRenderer*>(&renderer)) return skeleton->Reach();
    return {};
}

/// Every graphic and effect of a canvas that shows, back to front.
std::vector<Shown> ShownGraphics() {
    DrawOrder order;
    order.Collect();
    std::vector<Shown> shown;
    int rank = 0;
    for (const DrawOrder::Pass& pass : order.Passes()) {
        for (const DrawOrder::Item& item : order.Items()) {
            if (!pass.Draws(item)) continue;
            ++rank;
            const Renderer* graphic = item.What;
            if (!item.Context.CanvasOrder || !graphic) continue;
            const Node& node = graphic->GetNode();
            const float alpha = item.Context.Alpha * graphic->Color.A;
            if (alpha <= 0.01f || CanvasGroup::AlphaOf(node) <= 0) continue;
            const Rect local = DrawnArea(*graphic);
            if (local.IsEmpty()) continue;
            const Rect unclipped = (pass.ToScreen * node.ToWorld()).Bounds(local);
            const Rect area = unclipped.Intersection(pass.ClipOf(item));
            if (area.IsEmpty()) continue;

            const auto* asGraphic = dynamic_cast<const Graphic*>(graphic);
            const Rect hollow = asGraphic ? HollowOf(*asGraphic) : Rect{};
            const Ref<MayCoverText> excuse = node.GetInParents<MayCoverText>();
            shown.push_back({graphic, dynamic_cast<const Text*>(graphic), !asGraphic,
                             hollow.IsEmpty() ? Rect{} : (pass.ToScreen * node.ToWorld()).Bounds(hollow), area,
                             unclipped, pass.Viewport, alpha, rank,
                             excuse && excuse->IsLive() ? excuse.Get() : nullptr});
        }
    }
    return shown;
}

std::string Named(const Text& text) {
    return Format("{0} \"{1}\"", text.GetNode().Path(), ReplaceAll(text.Value, "\n", "\\n"));
}

std::string NameOf(const Shown& shown) {
    return shown.AsText ? Named(*shown.AsText) : shown.What->GetNode().Path();
}

/// Faults of the text alone: its box, its node, its size and its view.
void CheckOwnBox(const Shown& shown, std::vector<std::string>& faults) {
    const Text& text = *shown.AsText;
    // A row that a list cuts at its foot still shows whole words; a line cut at the side reads as another ("03/0").
    if (shown.Area.Width() < shown.Unclipped.Width() - Slack) {
        faults.push_back(Named(text) + " is cut short at the side of its view");
    }
    if (text.Overflows()) {
        faults.push_back(Named(text) + " runs out of its box");
        return;
    }
    const float slack = text.ShownSize() / 10;
    const Rect& rect = text.GetNode().LocalRect();
    const Rect ink = text.InkRect();
    if (!Holds({rect.Min - slack, rect.Max + slack}, ink)) faults.push_back(Named(text) + " leaves its node");
    if (text.MinSize > 0 && text.ShownSize() < text.Size * ReadableShare) {
        faults.push_back(
            Format("{0} is shrunk to {1:F0}% of its size", Named(text), 100 * text.ShownSize() / text.Size));
    }
}

}  // namespace

std::vector<std::string> LayoutFaults(std::span<const Ref<Node>> within) {
    std::vector<std::string> faults;
    const std::vector<Shown> shown = ShownGraphics();
    const auto isChecked = [&](const Node& node) {
        return within.empty() ||
               std::ranges::any_of(within, [&](const Ref<Node>& root) { return node.IsWithin(*root); });
    };
    std::set<std::pair<const Renderer*, const Renderer*>> told;

    for (const Shown& subject : shown) {
        if (!subject.AsText || !isChecked(subject.What->GetNode())) continue;

        // Its backing, and the last opaque one: what lies beneath that cannot be seen.
        const Shown* backing = nullptr;
        int floor = 0;
        for (const Shown& other : shown) {
            if (other.Rank >= subject.Rank) break;
            if (other.AsText || other.Moves || !other.Hollow.IsEmpty() || !Holds(other.Area, subject.Area)) {
                continue;
            }
            backing = &other;
            if (other.Alpha >= OpaqueAlpha) floor = other.Rank;
        }
        // A graphic above that holds the whole backing too is a layer over the text: a tint where it lets the text
        // show, and otherwise a cover, as a dialog's shade is over the lobby. Nothing of a covered text is for the
        // player to read now.
        const Rect& sheet = backing ? backing->Area : subject.Area;
        // An excuse holds for the texts that stand beside the graphic, in the same parent.
        const auto isExcused = [&](const Shown& other) {
            if (!other.Excuse) return false;
            const Node& marked = other.Excuse->GetNode();
            return subject.What->GetNode().IsWithin(marked.Parent() ? *marked.Parent() : marked);
        };
        const auto isLayerOver = [&](const Shown& other) {
            return other.Rank > subject.Rank && !other.AsText && !other.Moves && other.Hollow.IsEmpty() &&
                   !isExcused(other) && Holds(other.Area, sheet);
        };
        const auto isCover = [&](const Shown& other) {
            return isLayerOver(other) && (other.Alpha >= OpaqueAlpha || Holds(other.Area, other.Viewport));
        };
        if (std::ranges::any_of(shown, isCover)) continue;

        CheckOwnBox(subject, faults);
        for (const Shown& other : shown) {
            if (&other == &subject || other.Rank <= floor || isLayerOver(other) || !Meets(other.Area, subject.Area) ||
                (!other.Hollow.IsEmpty() && Holds(other.Hollow, subject.Area))) {
                continue;
            }
            if (isExcused(other)) {
                if (Trim(other.Excuse->Reason).empty()) {
                    faults.push_back(Format("{0} covers {1} and says not why it may", other.Excuse->GetNode().Path(),
                                            Named(*subject.AsText)));
                }
                continue;
            }
            const bool above = other.Rank > subject.Rank;
            // Particles and skeletons beneath a text leave it to be read.
            if (!above && other.Moves) continue;
            if (!above && !other.AsText && Holds(other.Area, subject.Area)) continue;
            if (other.AsText && !told.insert(std::minmax(other.What, subject.What)).second) continue;
            faults.push_back(
                Format("{0} {1} {2}", Named(*subject.AsText), above ? "lies under" : "runs into", NameOf(other)));
        }
    }
    return faults;
}

}  // namespace Quondel::Sight
