#pragma once

#include "base/EnumTable.h"

namespace Quondel {

/// The shapes that the desktop draws for the mouse.
enum class CursorShape { Arrow, Move, ResizeDiagonal, Hand };
void Describe(EnumTable<CursorShape>& table);

/// The mouse's look, which the window follows. A tool shows what a press on a handle will do.
class Cursor {
public:
    static CursorShape Shape();
    static void Set(CursorShape shape);
    static void Reset() { Set(CursorShape::Arrow); }
};

}  // namespace Quondel
