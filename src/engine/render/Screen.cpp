/*
 * Keeps the window's size and the area given to the game, and derives from them the rectangle of
 * the screen. Both setters call Update, so Place fits them whenever the bounds are asked for.
 */
#include "engine/render/Screen.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "engine/EngineLocal.h"

namespace Quondel {
namespace {

struct Arrangement {
    Int2 WindowSize{540, 960};
    Rect Area{Vec2(0), Vec2(1)};
    /// The screen in whole pixels from the window's bottom left.
    Rect Place{Vec2(0), WindowSize.ToVector()};

    void Update() {
        const Rect room{Area.Min * WindowSize.ToVector(), Area.Max * WindowSize.ToVector()};
        // A window of 1000 x 960 allows a width of 960 * 9 / 16 = 540, so the screen is 540 x 960
        // with its corner at (230, 0). One of 540 x 1400 allows a height of 1260, which leaves
        // bars of 70.
        const Vec2 largest(room.Height() * Screen::WidestAspect, room.Width() / Screen::NarrowestAspect);
        const Vec2 size = glm::max(glm::round(glm::min(room.Size(), largest)), Vec2(1));
        const Vec2 corner = glm::round(room.Centre() - size / 2.0f);
        Place = {corner, corner + size};
    }
};

EngineLocal<Arrangement> arrangement;

}  // namespace

Rect Screen::Bounds() {
    return {Vec2(0), arrangement->Place.Size()};
}

Rect Screen::WindowBounds() {
    return {-arrangement->Place.Min, WindowSize().ToVector() - arrangement->Place.Min};
}

Int2 Screen::WindowSize() {
    return arrangement->WindowSize;
}

void Screen::SetWindowSize(Int2 size) {
    arrangement->WindowSize = {std::max(size.X, 1), std::max(size.Y, 1)};
    arrangement->Update();
}

void Screen::SetArea(const Rect& fractions) {
    arrangement->Area = fractions;
    arrangement->Update();
}

std::optional<Int2> Screen::ParseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    if (sides.size() != 2) return {};
    // A side that is not a number becomes 0, which the lower limit turns away.
    const Int2 size{ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)};
    return std::min(size.X, size.Y) >= 64 && std::max(size.X, size.Y) <= 8192 ? std::optional(size) : std::nullopt;
}

}  // namespace Quondel
