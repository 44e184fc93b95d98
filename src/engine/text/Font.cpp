/*
 * Reads a font as an ordered list of faces and answers questions about a character from the face
 * that FaceFor picks. Load keeps the order of the markup, with the faces of an included font
 * standing where its element stands, and that order decides which face wins.
 */
#include "engine/text/Font.h"

#include "engine/EngineLocal.h"
#include "engine/markup/Markup.h"
#include "engine/text/FontFace.h"

namespace Quondel {
namespace {

struct DefaultFont {
    std::shared_ptr<Font> Loaded = Resources::Load<Font>("font/Default");
};

EngineLocal<DefaultFont> defaultFont;

std::shared_ptr<FontFace> OpenFace(const MarkupElement& element) {
    element.AllowOnly({"file", "index"});
    const std::string& file = element.At("file").Value;
    const int index = element.Get("index", 0);
    try {
        return std::make_shared<FontFace>(file, index);
    } catch (const std::runtime_error& error) {
        // Turns the plain error into one that points at the element in the markup.
        element.Place.Fail("{0}", error.what());
    }
}

}  // namespace

std::shared_ptr<Font> Font::Load(const ResourceFile& file) {
    const MarkupElement root = MarkupElement::Parse(file);
    auto font = std::make_shared<Font>();
    for (const MarkupElement& child : root.Children) {
        if (child.Name == "Face") {
            font->faces_.push_back(OpenFace(child));
        } else if (child.Name == "Include") {
            const std::shared_ptr<Font> other = Resources::TryLoad<Font>(child.At("path").Value);
            if (!other) child.Place.Fail("there is no font \"{0}\"", child.At("path").Value);
            // The faces are shared and not copied, so the glyphs and measures they remember serve
            // both fonts.
            font->faces_.insert(font->faces_.end(), other->faces_.begin(), other->faces_.end());
        } else {
            child.Place.Fail("a font has no <{0}>", child.Name);
        }
    }
    // FaceFor relies on there being at least one face.
    if (font->faces_.empty()) root.Place.Fail("a font needs a <Face>");
    return font;
}

const std::shared_ptr<Font>& Font::Default() {
    return defaultFont->Loaded;
}

void Font::SetDefault(std::shared_ptr<Font> font) {
    // A null font is ignored, and the current default stays.
    if (font) defaultFont->Loaded = std::move(font);
}

bool Font::Has(char32_t character) const {
    // FaceFor may have fallen back on a face without the character, so the face is asked once
    // more.
    return FaceFor(character).Has(character);
}

float Font::Advance(char32_t character) const {
    return FaceFor(character).Advance(character);
}

float Font::Kerning(char32_t first, char32_t second) const {
    FontFace& face = FaceFor(first);
    // Kerning is known only within one face, so a pair drawn from two faces gets none.
    return &face == &FaceFor(second) ? face.Kerning(first, second) : 0;
}

const Sprite& Font::Glyph(char32_t character, float outline) const {
    return FaceFor(character).Glyph(character, outline);
}

FontFace& Font::FaceFor(char32_t character) const {
    const auto found = std::ranges::find_if(faces_, [character](const auto& face) { return face->Has(character); });
    // When no face has the character, the last one stands in for it.
    return found == faces_.end() ? *faces_.back() : **found;
}

}  // namespace Quondel
