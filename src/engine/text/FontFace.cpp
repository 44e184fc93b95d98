/*
 * Measures and draws glyphs with SDL_ttf and remembers the measures and sprites. One handle stays
 * at MeasuringSize for metrics and kerning, while a second, opened at the first drawing, changes
 * its size and stroke with every raster. Glyph hands out a sprite that draws nothing until it is
 * asked for a scale and then calls back into its face, so the face must outlive its sprites.
 */
#include "engine/text/FontFace.h"

#include <SDL_ttf.h>

#include "engine/render/Surface.h"

namespace Quondel {
namespace {

constexpr int MeasuringSize = 1000;
/// Outlines come in steps of this many to the em.
constexpr float OutlineSteps = 128;

// The first value fills the upper 32 bits, so the order counts: "AV" and "VA" have different keys.
std::uint64_t Pair(char32_t first, std::uint32_t second) {
    return std::uint64_t{first} << 32 | second;
}

}  // namespace

class FontFace::GlyphSprite : public Sprite {
public:
    static constexpr float Em = 64;

    GlyphSprite(FontFace& face, char32_t character, float outline)
        : Sprite(Vec2(Em)), face_(face), character_(character), outline_(outline) {}

    Raster Rasterise(float scale) const override {
        // Glyphs fall between pixels. Small ones stay sharp there only when they are drawn down from a larger size.
        const float size = Em * scale;
        // At scale 0.5 the size is 32, which is raised to 44.8 and drawn at 45 pixels. At scale 1
        // it stays 64.
        return face_.Rasterise(character_, Saturate<int>(std::round(size < 40 ? size * 1.4f : size)), outline_);
    }

private:
    FontFace& face_;
    char32_t character_;
    float outline_;
};

// Open reads file_ and index_, so both must be declared before measuring_.
FontFace::FontFace(std::string file, int index) : file_(std::move(file)), index_(index), measuring_(Open()) {}

FontFace::Handle FontFace::Open() const {
    if (TTF_Init() != 0) ThrowSdlError("Cannot use fonts");
    const auto close = [](TTF_Font* font) {
        // The deleter also runs for a null font, when opening has failed, so each successful
        // TTF_Init is matched by one TTF_Quit.
        if (font) TTF_CloseFont(font);
        TTF_Quit();
    };
    Handle font(TTF_OpenFontIndex(file_.c_str(), MeasuringSize, index_), close);
    if (!font) ThrowSdlError("cannot open " + file_);
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

const FontFace::Metrics& FontFace::MetricsOf(char32_t character) {
    // References into an unordered_map survive its growth, so the result stays valid when more
    // characters are added.
    const auto [entry, isNew] = metrics_.try_emplace(character);
    if (isNew) {
        int left = 0;
        int right = 0;
        int advance = 0;
        TTF_GlyphMetrics32(measuring_.get(), character, &left, &right, nullptr, nullptr, &advance);
        // Some faces claim characters that they leave blank.
        const bool exists = TTF_GlyphIsProvided32(measuring_.get(), character) && (right > left || character == ' ');
        entry->second = {exists, static_cast<float>(advance) / MeasuringSize};
    }
    return entry->second;
}

float FontFace::Kerning(char32_t first, char32_t second) {
    const auto [entry, isNew] = kerning_.try_emplace(Pair(first, second));
    if (isNew) {
        entry->second =
            static_cast<float>(TTF_GetFontKerningSizeGlyphs32(measuring_.get(), first, second)) / MeasuringSize;
    }
    return entry->second;
}

const Sprite& FontFace::Glyph(char32_t character, float outline) {
    // Rounding lets nearly equal outlines share one sprite: 0.05 gives 6.4, thus 6 steps, and is
    // drawn as 6 / 128 = 0.046875.
    const float steps = std::round(Clamp01(outline) * OutlineSteps);
    std::unique_ptr<Sprite>& glyph = glyphs_[Pair(character, Saturate<std::uint32_t>(steps))];
    if (!glyph) glyph = std::make_unique<GlyphSprite>(*this, character, steps / OutlineSteps);
    return *glyph;
}

Sprite::Raster FontFace::Rasterise(char32_t character, int pixelsPerEm, float outline) {
    if (!drawing_) drawing_ = Open();
    TTF_Font* font = drawing_.get();
    const float em = static_cast<float>(pixelsPerEm);

    // The handle still has the stroke of the previous drawing, which must not enter the measures
    // of the bare glyph.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, pixelsPerEm);
    int left = 0;
    int right = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, &right, nullptr, &top, nullptr);
    if (right <= left) return {};

    // The surface is as high as a line, grown by whatever sticks out of it and by the stroke.
    const int stroke = outline > 0 ? std::max(Saturate<int>(std::round(outline * em)), 1) : 0;
    // Where the pen lies in the surface, from its left and top edges. A glyph that reaches 3
    // pixels left of the pen, with a stroke of 2, puts it at x = 5.
    const Vec2 pen(std::max(-left, 0) + stroke, std::max(TTF_FontAscent(font), top) + stroke);
    TTF_SetFontOutline(font, stroke);
    const Texture ink = TakeSurface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));

    // A clear margin lets the edges fade out.
    Texture image(ink.Size() + Int2{2, 2});
    for (int y = 0; y < ink.Height(); ++y) {
        std::ranges::copy(ink.Pixels().subspan(y * ink.Width(), ink.Width()),
                          &image.EditPixels()[(y + 1) * image.Width() + 1]);
    }
    // The bottom left corner of the image as seen from the pen, with y upwards and the margin
    // counted in. A pen at (2, 20) in an image 28 high gives (-3, -7).
    const Vec2 corner(-pen.x - 1, pen.y + 1 - static_cast<float>(image.Height()));
    const Rect covers{corner / em, (corner + image.Size().ToVector()) / em};
    return {std::move(image), covers};
}

}  // namespace Quondel
