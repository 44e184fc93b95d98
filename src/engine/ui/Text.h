#pragma once

#include <memory>
#include <string>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

namespace Quondel {

/// Lines of text in its node's rectangle. What does not fit is drawn all the same. It starts out not taking the
/// pointer.
class Text : public Graphic {
public:
    static void Describe(Fields<Text>& fields);

    Text() { TakesPointer = false; }

    /// UTF-8.
    std::string Value;
    /// Null is the default font.
    std::shared_ptr<Quondel::Font> Font;
    float Size = 40;
    /// Best fit: when above 0, the text shrinks as far as this to stay inside the rectangle.
    float MinSize = 0;
    Alignment Align = Alignment::Center;
    bool Wrap = true;
    float LineSpacing = 1;
    /// Whether `<color=#RRGGBB>`, `<color=red>` and `</color>` are tags. Switch it off for what players type.
    bool RichText = true;

    /// A width, and an offset with y up, at the full Size. Zero is none.
    float Outline = 0;
    Quondel::Color OutlineColor = Quondel::Color::Black();
    Vec2 Shadow;
    Quondel::Color ShadowColor = Quondel::Color::Black().WithAlpha(0.5f);

    /// Both at the full Size.
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    /// After best fit.
    float ShownSize() const;
    int LineCount() const;
    /// Whether it sticks out of the rectangle even so, or has a word broken by force.
    bool Overflows() const;
    /// Where the letters' ink lies at most, in the node's space: each line as wide as its advances, from its
    /// descenders to the tops of its capitals. Empty when nothing is written.
    Rect InkRect() const;
    /// The middle of a caret before the character of that index (tags not counted), in the node's space.
    Vec2 CaretPosition(int index) const;

    void Draw(DrawList& list) const override;

private:
    using Colouring = FunctionRef<Quondel::Color(const TextLayout::Character&)>;

    struct Fitting {
        Vec2 Room;
        float Size = 0;
        float MinSize = 0;
        float LineSpacing = 0;
        bool Wrap = false;

        bool operator==(const Fitting&) const = default;
    };

    const std::shared_ptr<Quondel::Font>& EffectiveFont() const { return Font ? Font : Quondel::Font::Default(); }
    /// The offset and the outline are in ems.
    void DrawGlyphs(DrawList& list, Vec2 offset, float outline, Colouring colouring) const;
    TextLayout& Layout() const;
    std::span<const TextLayout::Line> Lines(float size, float width) const;
    float HeightOf(std::size_t lineCount, float size) const;
    bool Fits(float size) const;
    /// The middle of a line's left end.
    Vec2 LineStart(std::span<const TextLayout::Line> lines, std::size_t index, float size) const;

    mutable TextLayout layout_;
    mutable Fitting fittedFor_;
    mutable float fittedSize_ = 0;
};

}  // namespace Quondel
