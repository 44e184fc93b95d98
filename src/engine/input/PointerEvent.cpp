/*
 * Converts an event's position to a node's own space, and its delta as the difference of two
 * converted points.
 */
#include "engine/input/PointerEvent.h"

#include "engine/ui/Canvas.h"

namespace Quondel {

Vec2 PointerEvent::PositionIn(const Node& node) const {
    return Canvas::ScreenToLocal(node, Position);
}

Vec2 PointerEvent::DeltaIn(const Node& node) const {
    return PositionIn(node) - Canvas::ScreenToLocal(node, Position - Delta);
}

}  // namespace Quondel
