#pragma once

#include <optional>
#include <string_view>

#include "base/Int2.h"
#include "base/Math.h"

namespace Quondel {

/// The part of the window that the game is shown in. A screen point is in pixels from its bottom left corner, y up;
/// the rest of the window has screen points too, which lie outside 0..Size.
class Screen {
public:
    /// Width over height. Beyond these the window gets black bars.
    static constexpr float WidestAspect = 9.0f / 16;
    static constexpr float NarrowestAspect = 9.0f / 21;

    static Int2 Size() { return Int2::FromVector(Bounds().Size()); }
    static int Width() { return Size().X; }
    static int Height() { return Size().Y; }
    /// The screen, and the whole window, in screen points.
    static Rect Bounds();
    static Rect WindowBounds();

    /// 540 x 960 until a window or a test says otherwise.
    static Int2 WindowSize();
    static void SetWindowSize(Int2 size);
    /// Confines the game to a part of the window, given as fractions of it.
    static void SetArea(const Rect& fractions);

    /// Reads "540x960". Empty unless both sides are from 64 to 8192.
    static std::optional<Int2> ParseSize(std::string_view text);
};

}  // namespace Quondel
