#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Quondel {

/// Where a partly filled image grows from. The radial ones start at the top.
enum class ImageFill { None, Left, Right, Bottom, Top, Clockwise, Anticlockwise };
void Describe(EnumTable<ImageFill>& table);

/// A sprite over its node's rectangle: nine-slice when the sprite has a border, plain colour when there is no sprite.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    std::shared_ptr<Quondel::Sprite> Sprite;
    /// Fits the whole sprite inside the rectangle, undistorted.
    bool KeepAspect = false;
    /// Repeats the sprite instead of stretching it.
    bool Tiled = false;
    /// The units in a pixel of a border or a tile.
    float PixelScale = 1;
    ImageFill Fill = ImageFill::None;

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

    /// Gives the node the size of the sprite.
    void SetNativeSize();

    float PreferredWidth() const override { return Sprite ? Sprite->Size().x : 0; }
    float PreferredHeight(float) const override { return Sprite ? Sprite->Size().y : 0; }
    void Draw(DrawList& list) const override;
    /// Where the sprite is drawn, in the node's space.
    Rect Target() const;

private:
    float fillAmount_ = 1;
};

}  // namespace Quondel
