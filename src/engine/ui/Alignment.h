#pragma once

#include "base/EnumTable.h"
#include "base/Math.h"

namespace Quondel {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

inline void Describe(EnumTable<Alignment>& table) {
    using enum Alignment;
    table.AddNamed<TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight>();
}

/// The share of the spare room that goes to the left of the content (x), and above it (y).
inline Vec2 LeadingShare(Alignment alignment) {
    return Vec2(ToNumber(alignment) % 3, ToNumber(alignment) / 3) / 2.0f;
}

}  // namespace Quondel
