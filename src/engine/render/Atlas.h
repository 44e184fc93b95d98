#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Quondel {

class Sprite;

/// Keeps rasterised sprites on the pages of a renderer, and drops the pages that have gone unused the longest.
class Atlas {
public:
    static constexpr int PageSide = 2048;
    /// Pages in use may take twice this, and a single frame whatever it needs.
    static constexpr std::size_t BudgetBytes = 128 << 20;

    /// The copies that stand in for shaders.
    enum class Look { Plain, Grey, Silhouette };

    struct Page {
        struct Shelf {
            int Top;
            int Height;
            int UsedWidth;
        };

        std::shared_ptr<SDL_Texture> Surface;
        Int2 Size;
        std::vector<Shelf> Shelves;
        std::int64_t LastUsed = 0;

        std::optional<Int2> Reserve(Int2 size);
    };

    struct Entry {
        /// Null for a sprite that shows nothing.
        Page* Home = nullptr;
        /// The part of the sprite that is kept, as fractions of it, and where its Min and Max lie on the page.
        Rect Covers;
        Rect OnPage;
        Int2 Corner;
        int Revision = 0;
    };

    explicit Atlas(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// What Find answered before this may be dropped.
    void BeginFrame();
    /// The sprite, fit to be shown with `scale` pixels for each of its own.
    const Entry& Find(const Sprite& sprite, float scale, Look look);

    std::size_t Bytes() const;
    int RasterCount() const { return rasterCount_; }

private:
    Entry& Use(Entry& entry) const;
    Entry Add(const Sprite& sprite, float scale, Look look);
    void Place(Entry& entry, Int2 size);
    Page& AddPage(Int2 size);
    void Drop(const Page& page);

    SDL_Renderer& renderer_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::int64_t frame_ = 0;
    int rasterCount_ = 0;
};

}  // namespace Quondel
