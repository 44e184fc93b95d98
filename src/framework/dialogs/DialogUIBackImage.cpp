/*
 * Captures the screen for use behind a dialog, and resamples textures on the CPU. A capture
 * activates the node, waits for the end of the frame, puts the reduced picture on the image and
 * then calls the job; OnClear takes all that back. Both resampling methods go through Generate,
 * which asks a sampler for the colour of each target pixel.
 */
#include "framework/dialogs/DialogUIBackImage.h"

#include "engine/render/Display.h"
#include "engine/ui/Image.h"

namespace Quondel::PX::UI {
namespace {

/// `sample` is given the fraction of the way across and up.
Texture Generate(Int2 size, FunctionRef<Color(Vec2)> sample) {
    Texture result(size);
    for (int y = 0; y < size.Y; ++y) {
        // The fraction starts at 0 and stays below 1: a width of 4 gives 0, 0.25, 0.5 and 0.75.
        for (int x = 0; x < size.X; ++x) result.Set(x, y, sample(Vec2(x, y) / size.ToVector()));
    }
    return result;
}

// Ties go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
Int2 RoundHalfToEven(Vec2 point) {
    return Int2::FromVector(glm::roundEven(point));
}

Color Bilinear(const Texture& source, Vec2 point) {
    const Int2 low = Int2::FromVector(glm::floor(point));
    const Int2 high = Int2::FromVector(glm::ceil(point));
    // Mixes two neighbours within a row; the rows are mixed afterwards. At x = 2.25, columns 2 and
    // 3 count 0.75 and 0.25. At a whole number both neighbours are the same pixel.
    const auto along = [&](int y) { return Lerp(source.At(low.X, y), source.At(high.X, y), glm::fract(point.x)); };
    return Lerp(along(low.Y), along(high.Y), glm::fract(point.y));
}

Color Average(const Texture& source, Vec2 point, Vec2 reach) {
    // The box is cut off at the picture's edges and its upper bound is exclusive. With reach 1 in
    // a 4 by 4 source, point (2, 2) covers pixels 1 and 2 both ways, and point (0, 0) covers one
    // pixel.
    const Int2 low = Int2::FromVector(glm::max(glm::floor(point - reach), Vec2(0)));
    const Int2 high = Int2::FromVector(glm::min(glm::ceil(point + reach), source.Size().ToVector()));
    Color sum = Color::Clear();
    for (int y = low.Y; y < high.Y; ++y) {
        for (int x = low.X; x < high.X; ++x) sum = sum + source.At(x, y);
    }
    // Divides by the pixels really covered, so cut-off boxes at the edges do not darken. The
    // minimum of 1 avoids dividing by zero for an empty box.
    return sum * (1.0f / static_cast<float>(std::max((high - low).Area(), 1)));
}

}  // namespace

void DialogUIBackImage::OnStartCaptureBackImage(Action afterJob) {
    SetActive(true);
    StartRoutine(CaptureBgScreenImage(afterJob));
}

Routine DialogUIBackImage::CaptureBgScreenImage(Action afterJob) {
    co_await EndOfFrame();
    const Texture screen = Display::CaptureScreen();
    Image& image = GetNode().At<Image>("");
    image.Sprite = Sprite::FromTexture(std::make_shared<Texture>(ScaleTexture(screen, screen.Size() / 2)));
    image.SetEnabled(true);
    afterJob();
}

void DialogUIBackImage::OnClear() {
    Image& image = GetNode().At<Image>("");
    image.Sprite = nullptr;
    image.SetEnabled(false);
    SetActive(false);
    // Comes after the image has let go of the picture, which could otherwise still count as used.
    Resources::ReleaseUnused();
}

Texture DialogUIBackImage::ScaleTexture(const Texture& source, Int2 size) {
    return Generate(size, [&](Vec2 fraction) { return source.Sample(fraction); });
}

Texture DialogUIBackImage::ResizeTexture(const Texture& source, ImageFilterMode mode, float scale) {
    const Vec2 sourceSize = source.Size().ToVector();
    // A negative scale counts as 0. The size is then zero, no pixel is sampled, and the division
    // by size below is not reached.
    const Int2 size = RoundHalfToEven(sourceSize * std::max(scale, 0.0f));
    return Generate(size, [&](Vec2 fraction) {
        const Vec2 point = sourceSize * fraction;
        if (mode == ImageFilterMode::Biliner) return Bilinear(source, point);
        // Half a target pixel, measured in source pixels: shrinking 8 to 2 gives a reach of 2.
        if (mode == ImageFilterMode::Average) return Average(source, point, sourceSize / size.ToVector() / 2.0f);
        return source.At(RoundHalfToEven(point).X, RoundHalfToEven(point).Y);
    });
}

}  // namespace Quondel::PX::UI
