#pragma once

#include <memory>
#include <vector>

#include "engine/Resources.h"

namespace Quondel {

class FontFace;
class Sprite;

/// A list of typefaces, of which the first that has a character draws it. Measures are in ems.
class Font : public Resource {
public:
    static constexpr std::string_view Extensions[] = {".font"};
    static std::shared_ptr<Font> Load(const ResourceFile& file);

    /// What every text that names no font follows: "font/Default" at first.
    static const std::shared_ptr<Font>& Default();
    static void SetDefault(std::shared_ptr<Font> font);

    /// Whether it can draw the character with something other than a box or a blank.
    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    /// What to add to the advance of the first.
    float Kerning(char32_t first, char32_t second) const;
    /// White, and to be drawn over the em square whose bottom left corner is the pen. With an outline, the stroke
    /// alone.
    const Sprite& Glyph(char32_t character, float outline = 0) const;

private:
    FontFace& FaceFor(char32_t character) const;

    std::vector<std::shared_ptr<FontFace>> faces_;
};

}  // namespace Quondel
