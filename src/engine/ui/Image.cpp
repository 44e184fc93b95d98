/*
 * Draws a sprite, or plain white tinted by the paint, over the node's rectangle in one of three
 * ways: radial wedges, tiles or slices. Target settles where the whole sprite goes, and the
 * straight fills then cut that rectangle down to the part that is shown.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"

namespace Quondel {
namespace {

Rect FilledPart(const Rect& target, ImageFill fill, float amount) {
    switch (fill) {
        case ImageFill::Left: return {target.Min, target.At({amount, 1})};
        // An amount of 0.25 keeps the strip from 0.75 of the width to the right edge.
        case ImageFill::Right: return {target.At({1 - amount, 0}), target.Max};
        case ImageFill::Bottom: return {target.Min, target.At({1, amount})};
        case ImageFill::Top: return {target.At({0, 1 - amount}), target.Max};
        // The radial fills also come here and keep the whole rectangle, since Draw cuts them into
        // wedges itself.
        default: return target;
    }
}

}  // namespace

void Describe(EnumTable<ImageFill>& table) {
    using enum ImageFill;
    table.AddNamed<None, Left, Right, Bottom, Top, Clockwise, Anticlockwise>();
}

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("Sprite", &Image::Sprite);
    fields.Add("KeepAspect", &Image::KeepAspect);
    fields.Add("Tiled", &Image::Tiled);
    fields.Add("PixelScale", &Image::PixelScale);
    fields.Add("Fill", &Image::Fill);
    fields.Add("FillAmount", &Image::FillAmount, &Image::SetFillAmount);
}

void Image::SetNativeSize() {
    if (Sprite) GetNode().SetSize(Sprite->Size());
}

void Image::Draw(DrawList& list) const {
    const Quondel::Sprite& sprite = Sprite ? *Sprite : Quondel::Sprite::White();
    const Affine& toWorld = GetNode().ToWorld();
    const Rect target = Target();
    const Rect shown = FilledPart(target, Fill, fillAmount_);

    // Radial fills are tested first, so they take precedence over Tiled.
    if (Fill == ImageFill::Clockwise || Fill == ImageFill::Anticlockwise) {
        // A triangle for each quarter, with legs long enough to take in the corner.
        const Vec2 centre(0.5f);
        const float sign = Fill == ImageFill::Clockwise ? -1 : 1;
        const float sweep = 360 * fillAmount_;
        // An amount of 0.6 sweeps 216 degrees: two full quarters, then a wedge from 180 to 216. An
        // amount of 0 draws nothing.
        for (float angle = 0; angle < sweep; angle += 90) {
            // In shares of the target, the outer edge stays at least 1.41 from the centre, while a
            // corner is about 0.71 away.
            const Vec2 corners[] = {centre, centre + Rotated({0, 2}, sign * angle),
                                    centre + Rotated({0, 2}, sign * std::min(angle + 90, sweep))};
            list.DrawShape(sprite, toWorld, target, corners, OwnPaint());
        }
    } else if (Tiled && Sprite) {
        list.DrawTiled(sprite, toWorld, shown, sprite.Size() * PixelScale, OwnPaint());
    } else {
        list.DrawSliced(sprite, toWorld, target, PixelScale, shown, OwnPaint());
    }
}

Rect Image::Target() const {
    const Rect& rect = GetNode().LocalRect();
    if (!KeepAspect || !Sprite) return rect;
    // A sprite of 50 by 50 in a rectangle of 200 by 100 has room for 4 and 2 times its size. The
    // smaller factor wins, giving 100 by 100 around the centre.
    const Vec2 room = rect.Size() / Sprite->Size();
    return Rect::Around(rect.Centre(), Sprite->Size() * std::min(room.x, room.y));
}

}  // namespace Quondel
