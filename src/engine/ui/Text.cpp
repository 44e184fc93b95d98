/*
 * Lays out, fits and draws text. The layout works in ems and is cached, so sizes are divided out
 * on the way in and multiplied back on the way out. Measuring, drawing and the caret share the
 * same path: ShownSize settles the size, Lines wraps at it, and LineStart places each row.
 */
#include "engine/ui/Text.h"

#include <optional>

#include "engine/render/DrawList.h"

namespace Quondel {
namespace {

// In ems, and the same for every font, so that changing the language moves nothing.
constexpr float LineHeight = 1.25f;
// Subtracted from a line's middle to reach the baseline, where the pen runs.
constexpr float BaselineBelowMiddle = 0.36f;
// How far capitals and ideographs reach above a line's middle, and descenders below it.
constexpr float InkAboveMiddle = 0.45f;
constexpr float InkBelowMiddle = 0.5f;

}  // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("Value", &Text::Value);
    fields.Add("Font", &Text::Font);
    fields.Add("Size", &Text::Size);
    fields.Add("MinSize", &Text::MinSize);
    fields.Add("Align", &Text::Align);
    fields.Add("Wrap", &Text::Wrap);
    fields.Add("LineSpacing", &Text::LineSpacing);
    fields.Add("RichText", &Text::RichText);
    fields.Add("Outline", &Text::Outline);
    fields.Add("OutlineColor", &Text::OutlineColor);
    fields.Add("Shadow", &Text::Shadow);
    fields.Add("ShadowColor", &Text::ShadowColor);
}

float Text::PreferredWidth() const {
    return Layout().NaturalWidth() * Size;
}

float Text::PreferredHeight(float width) const {
    return HeightOf(Lines(Size, width).size(), Size);
}

// Layout comes before the comparison because it clears fittedFor_ when the text, font or tag
// setting has changed. The cleared value has a Size of 0, which cannot match here, so the fit is
// done again.
float Text::ShownSize() const {
    if (MinSize <= 0 || MinSize >= Size) return Size;
    Layout();
    const Fitting fitting{GetNode().Size(), Size, MinSize, LineSpacing, Wrap};
    if (std::exchange(fittedFor_, fitting) != fitting) {
        // At Size 40 the step is 1, so about 40 tries at most. The search stops at MinSize even if
        // the text still does not fit.
        const float step = std::max(Size / 40, 0.01f);
        fittedSize_ = Size;
        while (fittedSize_ > MinSize && !Fits(fittedSize_)) fittedSize_ = std::max(fittedSize_ - step, MinSize);
    }
    return fittedSize_;
}

int Text::LineCount() const {
    return static_cast<int>(Lines(ShownSize(), GetNode().Size().x).size());
}

bool Text::Overflows() const {
    return !Layout().Characters().empty() && !Fits(ShownSize());
}

Rect Text::InkRect() const {
    // The size has to be settled before the lines are fetched: fitting wraps the same layout at
    // other widths, and a span of lines is only good until the next wrap.
    const float size = ShownSize();
    if (size <= 0 || Layout().Characters().empty()) return {};
    const std::span<const TextLayout::Line> lines = Lines(size, GetNode().Size().x);
    std::optional<Rect> ink;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        // Blank lines have no ink and must not stretch the rectangle.
        if (lines[row].Width <= 0) continue;
        const Vec2 start = LineStart(lines, row, size);
        const Rect line{start - Vec2(0, InkBelowMiddle * size),
                        start + Vec2(lines[row].Width * size, InkAboveMiddle * size)};
        ink = ink ? Rect{glm::min(ink->Min, line.Min), glm::max(ink->Max, line.Max)} : line;
    }
    return ink.value_or(Rect{});
}

Vec2 Text::CaretPosition(int index) const {
    const float size = ShownSize();
    const std::span<const TextLayout::Line> lines = Lines(size, GetNode().Size().x);
    std::size_t row = 0;
    while (row + 1 < lines.size() && index >= lines[row + 1].Begin) ++row;

    Vec2 caret = LineStart(lines, row, size);
    // An index among the blanks dropped at a break lies past End, so the caret waits at the end of
    // that line.
    for (int i = lines[row].Begin; i < std::min(index, lines[row].End); ++i) {
        caret.x += layout_.Characters()[i].Advance * size;
    }
    return caret;
}

void Text::Draw(DrawList& list) const {
    if (Size <= 0 || Layout().Characters().empty()) return;
    // Dividing by the full Size lets the outline shrink with best fit: 4 at Size 40 is 0.1 em,
    // which is 2 when the text is shown at 20.
    const float outline = Outline / Size;
    const auto plain = [this](const Quondel::Color& color) {
        // The text's own alpha is multiplied in, so fading the text fades its shadow and outline
        // too.
        return [this, color](const TextLayout::Character&) { return color.WithAlpha(color.A * Color.A); };
    };

    // Coat by coat, or one letter's outline would cover the letter before it.
    if (Shadow != Vec2(0)) {
        DrawGlyphs(list, Shadow / Size, 0, plain(ShadowColor));
        if (outline > 0) DrawGlyphs(list, Shadow / Size, outline, plain(ShadowColor));
    }
    if (outline > 0) DrawGlyphs(list, Vec2(0), outline, plain(OutlineColor));
    DrawGlyphs(list, Vec2(0), 0, [this](const TextLayout::Character& character) {
        return character.Tint ? character.Tint->WithAlpha(character.Tint->A * Color.A) : Color;
    });
}

void Text::DrawGlyphs(DrawList& list, Vec2 offset, float outline, Colouring colouring) const {
    const float size = ShownSize();
    const std::span<const TextLayout::Line> lines = Lines(size, GetNode().Size().x);
    const Affine& toWorld = GetNode().ToWorld();
    const Quondel::Font& font = *EffectiveFont();
    Paint paint = OwnPaint();

    for (std::size_t row = 0; row < lines.size(); ++row) {
        const TextLayout::Line& line = lines[row];
        // The offset is in ems like the baseline, so both scale with the shown size.
        Vec2 pen = LineStart(lines, row, size) + (offset - Vec2(0, BaselineBelowMiddle)) * size;
        // The tested area reaches an em past the line on the left, on the right and below the pen,
        // so glyphs that stick out of their advance are not dropped with it.
        if (!list.Shows(toWorld, {pen - size, pen + Vec2(line.Width + 1, 2) * size})) continue;

        for (const TextLayout::Character& character : layout_.Characters().subspan(line.Begin, line.End - line.Begin)) {
            paint.Tint = colouring(character);
            // Every glyph is drawn into a square of one em, whatever its advance; only the pen
            // moves by the advance.
            list.Draw(font.Glyph(character.Code, outline), toWorld, {pen, pen + size}, paint);
            pen.x += character.Advance * size;
        }
    }
}

TextLayout& Text::Layout() const {
    if (layout_.Set(Value, EffectiveFont(), RichText)) fittedFor_ = {};
    return layout_;
}

std::span<const TextLayout::Line> Text::Lines(float size, float width) const {
    // A width of 400 at size 40 wraps at 10 ems. Infinity means that only line feeds break the
    // text.
    return Layout().Wrap(Wrap && size > 0 && width > 0 ? width / size : std::numeric_limits<float>::infinity());
}

float Text::HeightOf(std::size_t lineCount, float size) const {
    // Spacing counts between lines only: three lines at spacing 1.5 and size 40 take (1 + 2 * 1.5)
    // * 1.25 * 40 = 200. The count must be at least 1, as it is unsigned.
    return (1 + static_cast<float>(lineCount - 1) * LineSpacing) * LineHeight * size;
}

// At size 40 the height may exceed the node by 10, so a single line, 50 high, fits a node of 40.
// The small extra width absorbs rounding.
bool Text::Fits(float size) const {
    // The space above the first line and below the last may stick out: there is no ink in it.
    const Vec2 room = GetNode().Size() + Vec2(0.01f, LineHeight - 1) * size;
    // With wrapping, only a word too long for a line can stick out sideways, so the longest one is
    // tested.
    const float width = Wrap ? Layout().LongestWord() : Layout().NaturalWidth();
    return width * size <= room.x && HeightOf(Lines(size, GetNode().Size().x).size(), size) <= room.y;
}

Vec2 Text::LineStart(std::span<const TextLayout::Line> lines, std::size_t index, float size) const {
    const Rect& rect = GetNode().LocalRect();
    const Vec2 block(lines[index].Width * size, HeightOf(lines.size(), size));
    // When the block is too large the margin turns negative, so centred text sticks out equally on
    // both sides.
    const Vec2 margin = (rect.Size() - block) * LeadingShare(Align);
    // At size 40 and spacing 1 the middles lie 25, 75 and 125 below the top of the block.
    const float depth = (0.5f + static_cast<float>(index) * LineSpacing) * LineHeight * size;
    return {rect.Min.x + margin.x, rect.Max.y - margin.y - depth};
}

}  // namespace Quondel
