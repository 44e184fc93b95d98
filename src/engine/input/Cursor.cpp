/*
 * Keeps the current cursor shape in one engine-local variable; setting it stores a value for
 * others to read and draws nothing.
 */
#include "engine/input/Cursor.h"

#include "engine/EngineLocal.h"

namespace Quondel {
namespace {

EngineLocal<CursorShape> shape;

}  // namespace

void Describe(EnumTable<CursorShape>& table) {
    using enum CursorShape;
    table.AddNamed<Arrow, Move, ResizeDiagonal, Hand>();
}

CursorShape Cursor::Shape() {
    return *shape;
}

void Cursor::Set(CursorShape next) {
    *shape = next;
}

}  // namespace Quondel
