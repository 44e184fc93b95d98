#pragma once

#include "base/Math.h"
#include "base/Ref.h"

namespace Quondel {

class Graphic;
class Node;

/// One moment of one finger, or of the mouse. Positions are screen points.
struct PointerEvent {
    Vec2 Position;
    /// Since the previous event of this finger.
    Vec2 Delta;
    Vec2 PressPosition;
    /// The graphic that was pressed.
    Ref<Graphic> Target;

    /// The position in a node's own space, as the camera that shows the node sees it.
    Vec2 PositionIn(const Node& node) const;
    Vec2 DeltaIn(const Node& node) const;
};

// An event goes to the topmost graphic's node and then up through its parents. It stops at the first node with a live
// component that takes its kind, and reaches every such component there. A handler may destroy anything.

class IPressHandler {
public:
    virtual void WhenPressed(const PointerEvent&) {}
    /// Follows every press, wherever the finger lifts, or as soon as another node takes it as a drag.
    virtual void WhenReleased(const PointerEvent&) {}
    /// After the release, when the finger lifted over the node that it pressed.
    virtual void WhenClicked(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

class IDragHandler {
public:
    /// At the press, which may or may not become a drag.
    virtual void WhenTouched(const PointerEvent&) {}
    /// Declining leaves the drag to the nodes above.
    virtual bool TakesDrag(const PointerEvent&) const { return true; }
    virtual void WhenDragBegins(const PointerEvent&) {}
    virtual void WhenDragged(const PointerEvent&) {}
    virtual void WhenDragEnds(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

/// A finger that lifts has left; the mouse stays where it is.
class IHoverHandler {
public:
    virtual void WhenPointerEnters(const PointerEvent&) {}
    virtual void WhenPointerExits(const PointerEvent&) {}

protected:
    ~IHoverHandler() = default;
};

class IScrollHandler {
public:
    /// Declining leaves the wheel to the nodes above.
    virtual bool TakesScroll([[maybe_unused]] Vec2 notches) const { return true; }
    virtual void WhenScrolled(Vec2 notches) = 0;

protected:
    ~IScrollHandler() = default;
};

}  // namespace Quondel
