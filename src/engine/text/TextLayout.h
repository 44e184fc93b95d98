#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Math.h"

namespace Quondel {

class Font;

/// Measures a text and breaks it into lines. Everything is in ems, so it serves any size, and asking again for the
/// same costs next to nothing.
class TextLayout {
public:
    struct Character {
        char32_t Code = 0;
        float Advance = 0;
        bool MayStartLine = false;
        /// From a colour tag.
        std::optional<Color> Tint;
    };

    /// A run of characters, without the line feed or the blanks that it was broken at.
    struct Line {
        int Begin = 0;
        int End = 0;
        float Width = 0;
    };

    /// Answers whether anything changed.
    bool Set(const std::string& text, const std::shared_ptr<Font>& font, bool readTags);

    std::span<const Character> Characters() const { return characters_; }
    /// The longest line when none is wrapped.
    float NaturalWidth() const { return naturalWidth_; }
    /// The longest run that can only be broken by force.
    float LongestWord() const { return longestWord_; }
    /// At least one. Good until the next call.
    std::span<const Line> Wrap(float width);

private:
    void ReadCharacters();
    void Measure();
    Line TakeLine(int& next, float width) const;

    std::string text_;
    std::shared_ptr<Font> font_;
    bool readTags_ = false;
    std::vector<Character> characters_;
    float naturalWidth_ = 0;
    float longestWord_ = 0;
    std::optional<float> wrappedAt_;
    std::vector<Line> lines_;
};

}  // namespace Quondel
