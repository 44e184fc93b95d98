/*
 * Reads SVG files into pictures made of separate top-level pieces, and writes them out again as
 * SVG text for SDL_image to rasterise at the scale asked for. A cutting file starts from one
 * picture, may lay it over another, and may then crop the result. Because the pieces stay apart
 * until Rasterise joins them, Dress can swap them by id and Part can show one alone. Mistakes in
 * the markup are reported while loading, at the place of the element or attribute.
 */
#include "engine/render/VectorSprite.h"

#include <SDL_image.h>

#include "base/Text.h"
#include "engine/markup/Markup.h"
#include "engine/render/Surface.h"

namespace Quondel {
namespace {

using Picture = VectorSprite::Picture;
using Piece = VectorSprite::Piece;

/// The rasteriser would pass over any other element without a word.
constexpr std::string_view DrawableElements[] = {"g",       "path",           "rect",           "circle",
                                                 "ellipse", "line",           "polyline",       "polygon",
                                                 "stop",    "linearGradient", "radialGradient", "defs"};
// These describe the root itself. ReadPicture keeps the other root attributes, such as a fill, for
// the group that Rasterise puts around the pieces.
constexpr std::string_view RootOnlyAttributes[] = {"xmlns", "width", "height", "viewBox", "preserveAspectRatio"};

std::vector<float> ReadNumbers(const MarkupAttribute& attribute) {
    // Commas and blanks both separate, so "0,0 64,32" and "0 0 64 32" give the same four numbers.
    const std::string spaced = ReplaceAll(attribute.Value, ",", " ");
    std::vector<float> numbers;
    for (const std::string_view word : Words(spaced)) numbers.push_back(attribute.With(word).As<float>());
    return numbers;
}

Rect ReadBox(const MarkupAttribute& attribute) {
    const std::vector<float> n = ReadNumbers(attribute);
    // The count is tested first, so that a short list is never indexed.
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) attribute.Place.Fail("{0} needs x, y, width, height", attribute.Name);
    // Turns a size into a far corner: "10 20 30 40" becomes (10, 20) to (40, 60).
    return {{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}};
}

SpriteBorder ReadBorder(const MarkupAttribute& attribute, Vec2 size) {
    const std::vector<float> n = ReadNumbers(attribute);
    const std::size_t count = n.size();
    if (count != 1 && count != 2 && count != 4) attribute.Place.Fail("{0} needs 1, 2 or 4 numbers", attribute.Name);
    // The remainder repeats a short list: "4" gives 4 on all sides, and "4 8" gives 4, 8, 4, 8. A
    // list of three would wrap unevenly, and an empty one would divide by zero, so both are
    // refused above.
    const SpriteBorder border{n[0], n[1 % count], n[2 % count], n[3 % count]};
    if (std::ranges::min(n) < 0 || border.Left + border.Right > size.x || border.Top + border.Bottom > size.y) {
        attribute.Place.Fail("{0} does not fit the picture", attribute.Name);
    }
    return border;
}

std::string Written(const MarkupAttribute& attribute) {
    return " " + attribute.Name + "=\"" + attribute.Value + "\"";
}

void Write(const MarkupElement& element, std::string& markup) {
    // Children come through here too, so an unknown element fails at any depth and not just at the
    // top.
    if (!std::ranges::count(DrawableElements, element.Name)) element.Place.Fail("<{0}> cannot be drawn", element.Name);
    markup += "<" + element.Name;
    for (const MarkupAttribute& attribute : element.Attributes) markup += Written(attribute);
    markup += ">";
    for (const MarkupElement& child : element.Children) Write(child, markup);
    markup += "</" + element.Name + ">";
}

Piece ReadPiece(MarkupElement& element) {
    // Has to read "display" before the next line erases it.
    Piece piece{.Id = element.Get<std::string>("id", ""), .Hidden = element.Get<std::string>("display", "") == "none"};
    // Visibility lives on in Hidden alone. Were the attribute left in the markup, a hidden piece
    // would stay invisible even when Part asks for it by itself.
    std::erase_if(element.Attributes, [](const MarkupAttribute& attribute) { return attribute.Name == "display"; });
    Write(element, piece.Markup);
    return piece;
}

Picture ReadPicture(const ResourceFile& file) {
    MarkupElement root = MarkupElement::Parse(file);
    if (root.Name != "svg") root.Place.Fail("the root must be <svg>");

    Picture picture;
    if (const MarkupAttribute* viewBox = root.Find("viewBox")) picture.ViewBox = ReadBox(*viewBox);
    // A root without width or height takes them from the view box: viewBox "0 0 64 32" alone gives
    // a size of 64 by 32.
    picture.Size = {root.Get("width", picture.ViewBox.Width()), root.Get("height", picture.ViewBox.Height())};
    if (picture.Size.x <= 0 || picture.Size.y <= 0) root.Place.Fail("<svg> needs a width and a height");
    // ReadBox refuses an empty box, so this is the case of no viewBox: one unit of the markup is
    // then one unit of the size.
    if (picture.ViewBox.IsEmpty()) picture.ViewBox.Max = picture.Size;
    // Comes after the size is settled, since the border is checked against it.
    if (const MarkupAttribute* border = root.Find("data-border")) picture.Border = ReadBorder(*border, picture.Size);

    for (const MarkupAttribute& attribute : root.Attributes) {
        if (!std::ranges::count(RootOnlyAttributes, attribute.Name)) picture.Attributes += Written(attribute);
    }
    for (MarkupElement& child : root.Children) {
        // Definitions are kept apart from the pieces, so that a part shown alone still finds its
        // gradients.
        if (child.Name == "defs") {
            Write(child, picture.Definitions);
        } else {
            picture.Pieces.push_back(ReadPiece(child));
        }
    }
    return picture;
}

Picture ReadNamedPicture(const MarkupAttribute& path) {
    static constexpr std::string_view Extension[] = {".svg"};
    const ResourceFile* file = Resources::Find(path.Value, Extension);
    if (!file) path.Place.Fail("there is no picture \"{0}\"", path.Value);
    return ReadPicture(*file);
}

/// Puts the pieces of `over` in the place of those with the same ids, and the rest on top.
Picture Dress(Picture picture, Picture over) {
    // The two may well use the same names for different gradients.
    const auto rename = [](const std::string& markup) {
        // Changes the names and the references to them alike: id="a" becomes id="over-a" and
        // url(#a) becomes url(#over-a). The leading blank matches what Written puts before each
        // attribute.
        return ReplaceAll(ReplaceAll(markup, " id=\"", " id=\"over-"), "url(#", "url(#over-");
    };
    // Size, view box, border and root attributes stay those of the picture below; only definitions
    // and pieces are taken from `over`.
    picture.Definitions += rename(over.Definitions);
    for (Piece& piece : over.Pieces) {
        piece.Markup = rename(piece.Markup);
        // Piece::Id is not renamed, only the markup is, so ids still match here and later in Part.
        const auto replaced = std::ranges::find(picture.Pieces, piece.Id, &Piece::Id);
        // Nameless pieces are never matched, or they would replace the first nameless piece below.
        // A replacement keeps the old one's place in the drawing order.
        if (piece.Id.empty() || replaced == picture.Pieces.end()) {
            picture.Pieces.push_back(std::move(piece));
        } else {
            *replaced = std::move(piece);
        }
    }
    return picture;
}

}  // namespace

std::shared_ptr<VectorSprite> VectorSprite::LoadPicture(const ResourceFile& file) {
    return std::make_shared<VectorSprite>(ReadPicture(file));
}

std::shared_ptr<VectorSprite> VectorSprite::LoadCutting(const ResourceFile& file) {
    const MarkupElement root = MarkupElement::Parse(file);
    if (root.Name != "Sprite") root.Place.Fail("the root must be <Sprite>");
    root.AllowOnly({"art", "under", "crop"});

    Picture picture = ReadNamedPicture(root.At("art"));
    // "under" is the base and "art" goes over it, so from here on the size and view box are those
    // of "under".
    if (const MarkupAttribute* under = root.Find("under")) picture = Dress(ReadNamedPicture(*under), picture);
    if (const MarkupAttribute* crop = root.Find("crop")) {
        const Rect box = ReadBox(*crop);
        // The crop is given in units of Size and has to be carried over to the view box. With a
        // size of 100 by 100 and a view box of 0 0 200 200, crop "10 20 30 40" shows (20, 40) to
        // (80, 120). Size must not change before this, since it is the divisor.
        picture.ViewBox = {picture.ViewBox.At(box.Min / picture.Size), picture.ViewBox.At(box.Max / picture.Size)};
        picture.Size = box.Size();
        // The border was measured from the edges of the uncropped picture.
        picture.Border = {};
    }
    return std::make_shared<VectorSprite>(std::move(picture));
}

std::shared_ptr<Sprite> VectorSprite::Part(std::string_view id) const {
    const auto piece = std::ranges::find(picture_.Pieces, id, &Piece::Id);
    // An empty id would otherwise find the first nameless piece. With duplicate ids the first
    // piece wins.
    if (id.empty() || piece == picture_.Pieces.end()) return nullptr;

    // Makes the slots on the first call; later calls change nothing, as the pieces are fixed once
    // the sprite is built.
    parts_.resize(picture_.Pieces.size());
    std::shared_ptr<Sprite>& part = parts_[piece - picture_.Pieces.begin()];
    if (!part) {
        // Size, view box and definitions are kept, so a part drawn over the same rectangle as the
        // whole falls in its proper place. The new piece leaves Hidden at false, which lets a
        // hidden piece be shown this way.
        Picture alone = picture_;
        alone.Pieces = {{piece->Id, piece->Markup}};
        part = std::make_shared<VectorSprite>(std::move(alone));
    }
    return part;
}

Sprite::Raster VectorSprite::Rasterise(float scale) const {
    // Stretched to whole pixels, since a last row that is only partly covered would show as a seam.
    const Vec2 pixels = glm::max(glm::round(Size() * scale), Vec2(1));
    const Rect& box = picture_.ViewBox;
    // Each axis has its own factor. A size and view box of 10.3 by 20 at scale 2 give 21 by 40
    // pixels, hence factors of about 2.039 and 2. In the transform below the translation acts
    // first and brings the box's corner to zero.
    const Vec2 stretch = pixels / box.Size();
    std::string markup = Format(
        R"svg(<svg width="{0}" height="{1}"><g transform="scale({2:F6} {3:F6}) translate({4:F3} {5:F3})"><g{6}>)svg",
        pixels.x, pixels.y, stretch.x, stretch.y, -box.Min.x, -box.Min.y, picture_.Attributes);
    markup += picture_.Definitions;
    for (const Piece& piece : picture_.Pieces) {
        if (!piece.Hidden) markup += piece.Markup;
    }
    markup += "</g></g></svg>";
    // SDL reads straight from `markup`, which has to live until the load is done. The 1 makes the
    // loader close the stream, and a null result becomes an exception in TakeSurface.
    return {
        TakeSurface(IMG_LoadTyped_RW(SDL_RWFromConstMem(markup.data(), static_cast<int>(markup.size())), 1, "SVG"))};
}

}  // namespace Quondel
