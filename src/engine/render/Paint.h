#pragma once

#include "base/Math.h"

namespace Quondel {

/// How a sprite is coloured as it is drawn.
struct Paint {
    Color Tint;
    /// Drains the sprite's colour, before the tint.
    bool Grey = false;
    /// Mixes the result towards FillColor, from 0 to 1, and keeps its alpha.
    float FillPhase = 0;
    Color FillColor = Color::White();
    /// Adds light instead of covering.
    bool Additive = false;
};

}  // namespace Quondel
