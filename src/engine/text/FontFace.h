#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Sprite.h"

struct _TTF_Font;

namespace Quondel {

/// One typeface of a font file. It remembers whatever it has been asked. Measures are in ems.
class FontFace {
public:
    /// Raises an error when the file cannot be read.
    FontFace(std::string file, int index);

    bool Has(char32_t character) { return MetricsOf(character).Exists; }
    float Advance(char32_t character) { return MetricsOf(character).Advance; }
    float Kerning(char32_t first, char32_t second);
    const Sprite& Glyph(char32_t character, float outline);

private:
    class GlyphSprite;
    using Handle = std::shared_ptr<_TTF_Font>;

    struct Metrics {
        bool Exists = false;
        float Advance = 0;
    };

    Handle Open() const;
    const Metrics& MetricsOf(char32_t character);
    Sprite::Raster Rasterise(char32_t character, int pixelsPerEm, float outline);

    std::string file_;
    int index_;
    /// Stays at one large size, so that a layout does not depend on the screen.
    Handle measuring_;
    Handle drawing_;
    std::unordered_map<char32_t, Metrics> metrics_;
    std::unordered_map<std::uint64_t, float> kerning_;
    std::unordered_map<std::uint64_t, std::unique_ptr<Sprite>> glyphs_;
};

}  // namespace Quondel
