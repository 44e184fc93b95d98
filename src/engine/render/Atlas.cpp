/*
 * Rasterises sprites on demand and packs them onto SDL textures, called pages. Find looks an entry
 * up by sprite, level of scale and look; on a miss Add rasterises it, Place reserves room and
 * Upload writes the pixels with a gutter. Use stamps the page with the current frame number.
 * BeginFrame drops whole pages by that stamp, with their entries, so it must run between frames,
 * when no answer of Find is still held.
 */
#include "engine/render/Atlas.h"

#include <SDL.h>

#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"

namespace Quondel {
namespace {

/// A picture with more pixels than this gets a page of its own.
constexpr int LargestSharedArea = 640 * 640;
constexpr float SmallestSide = 16;
constexpr float LargestSide = 4094;
/// A minute.
constexpr int FramesToKeepUnusedPages = 3600;

// A sprite is rasterised at a few levels of scale, each √2 times the one before, and shown a little smaller.

float ScaleOf(int level) {
    return std::exp2(static_cast<float>(level) / 2);
}

int LevelFor(const Sprite& sprite, float scale) {
    constexpr float Tolerance = 0.1f;  // so that rounding does not tip a native size into the next level
    const float side = std::max(sprite.Size().x, sprite.Size().y);
    // For a side of 100 shown at scale 1.5, 2 x log2(1.5) - 0.1 is 1.07, so level 2 is taken: a
    // raster at scale 2. A tiny scale is first raised to the one that gives the longer side
    // SmallestSide pixels.
    const float wanted = std::ceil(2 * std::log2(std::max(scale, SmallestSide / side)) - Tolerance);
    // The cap rounds down, so the raster stays within LargestSide: a side of 100 stops at level
    // 10, scale 32.
    return Saturate<int>(std::min(wanted, std::floor(2 * std::log2(LargestSide / side))));
}

std::uint64_t KeyOf(const Sprite& sprite, int level, Atlas::Look look) {
    // The cast keeps a negative level within its eight bits, -1 becoming 255; its sign would
    // otherwise overwrite the id.
    return sprite.Id() << 16 | static_cast<std::uint8_t>(level) << 8 | static_cast<std::uint8_t>(look);
}

/// The box of the pixels that show, and one more all round for them to fade into.
SDL_Rect InkedBox(const Texture& image) {
    Int2 min = image.Size();
    Int2 max{-1, -1};
    const Pixel* pixel = image.Pixels().data();
    for (int y = 0, width = image.Width(); y < image.Height(); ++y) {
        for (int x = 0; x < width; ++x, ++pixel) {
            if (pixel->A == 0) continue;
            if (x < min.X) min.X = x;
            if (x > max.X) max.X = x;
            if (y < min.Y) min.Y = y;
            max.Y = y;
        }
    }
    if (max.X < 0) return {};
    min = {std::max(min.X - 1, 0), std::max(min.Y - 1, 0)};
    // This turns max into an exclusive end: one for that and one for the margin. Ink in column 5
    // alone of 10 gives min 4, max 7 and width 3.
    max = {std::min(max.X + 2, image.Width()), std::min(max.Y + 2, image.Height())};
    return {min.X, min.Y, max.X - min.X, max.Y - min.Y};
}

/// Repeats the edge once more all round, so that filtering never reads a neighbour on the page.
Texture CutWithGutter(const Texture& image, const SDL_Rect& box) {
    Texture cut({box.w + 2, box.h + 2});
    Pixel* out = cut.EditPixels().data();
    for (int y = -1; y <= box.h; ++y) {
        // The clamp repeats the first and the last row. The box must not be empty; Add turns empty
        // ones away.
        const Pixel* row = &image.Pixels()[(box.y + std::clamp(y, 0, box.h - 1)) * image.Width() + box.x];
        *out++ = row[0];
        out = std::copy_n(row, box.w, out);
        *out++ = row[box.w - 1];
    }
    return cut;
}

/// Filtering mixes in the colour of clear pixels too. Were they left black, every edge would get a dark fringe.
void Bleed(Texture& image) {
    const auto [width, height] = image.Size();
    Pixel* const pixels = image.EditPixels().data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Pixel& pixel = pixels[y * width + x];
            if (pixel.A != 0) continue;
            int strongest = 0;
            for (int row = y - (y > 0); row <= y + (y < height - 1); ++row) {
                for (int column = x - (x > 0); column <= x + (x < width - 1); ++column) {
                    const Pixel& neighbour = pixels[row * width + column];
                    // Pixels coloured here keep an alpha of 0 and are passed over as sources, so
                    // the colour spreads by one pixel and the order of the walk does not matter.
                    if (neighbour.A <= strongest) continue;
                    strongest = neighbour.A;
                    pixel = {neighbour.R, neighbour.G, neighbour.B, 0};
                }
            }
        }
    }
}

void Recolour(Texture& image, Atlas::Look look) {
    if (look == Atlas::Look::Plain) return;
    for (Pixel& pixel : image.EditPixels()) {
        // The weights add up to 256, so the shift by 8 brings white back to exactly 255.
        const int luma = (77 * pixel.R + 150 * pixel.G + 29 * pixel.B) >> 8;
        pixel.R = pixel.G = pixel.B = static_cast<std::uint8_t>(look == Atlas::Look::Grey ? luma : 255);
    }
}

void Upload(const Atlas::Entry& entry, const Texture& image, const SDL_Rect& box, Atlas::Look look) {
    Texture cut = CutWithGutter(image, box);
    Bleed(cut);
    Recolour(cut, look);
    const SDL_Rect place{entry.Corner.X, entry.Corner.Y, cut.Width(), cut.Height()};
    SDL_UpdateTexture(entry.Home->Surface.get(), &place, cut.Pixels().data(), cut.Width() * 4);
}

SDL_Rect WholeOf(const Texture& image) {
    return {0, 0, image.Width(), image.Height()};
}

}  // namespace

std::optional<Int2> Atlas::Page::Reserve(Int2 size) {
    auto shelf = std::ranges::find_if(Shelves, [&](const Shelf& candidate) {
        // A shelf up to half as tall again, plus 8, is accepted: a height of 20 goes on shelves
        // from 20 to 38.
        const bool suits = size.Y <= candidate.Height && candidate.Height <= size.Y * 3 / 2 + 8;
        return suits && candidate.UsedWidth + size.X <= Size.X;
    });
    if (shelf == Shelves.end()) {
        const int top = Shelves.empty() ? 0 : Shelves.back().Top + Shelves.back().Height;
        if (top + size.Y > Size.Y || size.X > Size.X) return {};
        shelf = Shelves.insert(shelf, {top, std::min((size.Y + 7) / 8 * 8, Size.Y - top), 0});
    }
    return Int2{std::exchange(shelf->UsedWidth, shelf->UsedWidth + size.X), shelf->Top};
}

void Atlas::BeginFrame() {
    while (!pages_.empty()) {
        const Page& oldest = **std::ranges::min_element(pages_, {}, &Page::LastUsed);
        // The frame number has not moved on yet, so an age of 0 means used in the frame just
        // ended. One shared page takes 16 MiB, so eight fit the budget.
        const std::int64_t age = frame_ - oldest.LastUsed;
        if (age < FramesToKeepUnusedPages && Bytes() <= BudgetBytes) break;
        // Shared pages fill with sizes and sprites that are long gone, which a few in use would keep for ever.
        if (age == 0 && Bytes() <= 2 * BudgetBytes) break;
        Drop(oldest);
    }
    ++frame_;
}

const Atlas::Entry& Atlas::Find(const Sprite& sprite, float scale, Look look) {
    const Texture* fixed = sprite.FixedPixels();
    const int level = fixed ? 0 : LevelFor(sprite, scale);

    // The next level up still filters well, and spares whatever shrinks or pulses a raster.
    for (const int candidate : {level, level + 1}) {
        const auto found = entries_.find(KeyOf(sprite, candidate, look));
        if (found == entries_.end()) continue;
        Entry& entry = found->second;
        // New pixels go to the old place, so a fixed texture must keep its size between revisions.
        if (fixed && entry.Home && std::exchange(entry.Revision, fixed->Revision()) != fixed->Revision()) {
            Upload(entry, *fixed, WholeOf(*fixed), look);
        }
        return Use(entry);
    }
    // Entered first, so that a sprite that fails does so once.
    Entry& entry = entries_[KeyOf(sprite, level, look)];
    entry = Add(sprite, ScaleOf(level), look);
    return Use(entry);
}

std::size_t Atlas::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& page : pages_) bytes += page->Size.Area() * sizeof(Pixel);
    return bytes;
}

Atlas::Entry& Atlas::Use(Entry& entry) const {
    if (entry.Home) entry.Home->LastUsed = frame_;
    return entry;
}

Atlas::Entry Atlas::Add(const Sprite& sprite, float scale, Look look) {
    ++rasterCount_;
    const auto [image, covers] = sprite.Rasterise(scale);
    // Fixed pixels are kept whole, clear edges included, so that a later revision may show
    // elsewhere in them and still fit.
    const SDL_Rect box = sprite.FixedPixels() ? WholeOf(image) : InkedBox(image);
    if (SDL_RectEmpty(&box)) return {};

    Entry entry{.Revision = image.Revision()};
    Place(entry, {box.w + 2, box.h + 2});
    Upload(entry, image, box, look);

    const Vec2 imageSize = image.Size().ToVector();
    // Boxes count rows from the top and Covers from the bottom: in an image 100 tall, a box at y
    // 10 of height 30 has its bottom at 60.
    const Vec2 bottomLeft(box.x, image.Height() - box.y - box.h);
    entry.Covers = {covers.At(bottomLeft / imageSize), covers.At((bottomLeft + Vec2(box.w, box.h)) / imageSize)};
    const Vec2 pageSize = entry.Home->Size.ToVector();
    const Vec2 topLeft = entry.Corner.ToVector() + 1.0f;
    entry.OnPage = {(topLeft + Vec2(0, box.h)) / pageSize, (topLeft + Vec2(box.w, 0)) / pageSize};
    return entry;
}

void Atlas::Place(Entry& entry, Int2 size) {
    const bool isLarge = size.Area() > LargestSharedArea || std::max(size.X, size.Y) > PageSide;
    if (!isLarge) {
        for (const auto& page : pages_) {
            const std::optional<Int2> corner = page->Reserve(size);
            if (!corner) continue;
            entry.Home = page.get();
            entry.Corner = *corner;
            return;
        }
    }
    entry.Home = &AddPage(isLarge ? size : Int2{PageSide, PageSide});
    // A new page is at least as large as the size asked for, so Reserve cannot fail. A page made
    // for one large image is full after it.
    entry.Corner = *entry.Home->Reserve(size);
}

Atlas::Page& Atlas::AddPage(Int2 size) {
    SDL_Texture* surface =
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.X, size.Y);
    if (!surface) ThrowSdlError("Cannot make an atlas page");
    SDL_SetTextureScaleMode(surface, SDL_ScaleModeLinear);
    return *pages_.emplace_back(new Page{.Surface = {surface, SDL_DestroyTexture}, .Size = size});
}

void Atlas::Drop(const Page& page) {
    // Entries without a page match none here and stay for good, which keeps empty sprites from
    // being rasterised again.
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.Home == &page; });
    std::erase_if(pages_, [&](const auto& candidate) { return candidate.get() == &page; });
}

}  // namespace Quondel
