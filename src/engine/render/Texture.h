#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/Int2.h"
#include "base/Math.h"
#include "engine/Resources.h"

namespace Quondel {

/// Straight colour, a byte a channel.
struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    static Pixel Of(const Color& color);
    Color ToColor() const { return Color{float(R), float(G), float(B), float(A)} * (1.0f / 255); }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in ordinary memory. Sprite::FromTexture shows one, and follows its changes.
class Texture : public Resource {
public:
    static constexpr std::string_view Extensions[] = {".png"};
    static std::shared_ptr<Texture> Load(const ResourceFile& file);

    Texture() = default;
    /// Transparent.
    explicit Texture(Int2 size);

    Int2 Size() const { return size_; }
    int Width() const { return size_.X; }
    int Height() const { return size_.Y; }

    // y is up, and a place outside is moved to the nearest edge.

    Color At(int x, int y) const;
    void Set(int x, int y, const Color& color);
    /// Bilinear, at a fraction of the way across and up.
    Color Sample(Vec2 fraction) const;

    /// Row by row, the top one first.
    std::span<const Pixel> Pixels() const { return pixels_; }
    std::span<Pixel> EditPixels() {
        ++revision_;
        return pixels_;
    }
    /// Counts the edits.
    int Revision() const { return revision_; }

    /// Raises an error when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

private:
    std::size_t IndexOf(int x, int y) const;

    Int2 size_;
    std::vector<Pixel> pixels_;
    int revision_ = 0;
};

}  // namespace Quondel
