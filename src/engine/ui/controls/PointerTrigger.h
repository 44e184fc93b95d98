/*
 * Forwards every pointer call straight to the event that belongs to it, with no state, filter or
 * pairing of its own. A listener added in the middle of a drag therefore gets DragEnded without
 * having seen DragBegan.
 */
#pragma once

#include "base/Event.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace Quondel {

/// Offers a node's presses and drags as events, for a listener that lives elsewhere.
class PointerTrigger : public Component, public IPressHandler, public IDragHandler, public IHoverHandler {
public:
    // Listeners receive a reference, so one that needs the values later must copy them.
    Event<const PointerEvent&> Pressed, Released, Clicked;
    Event<const PointerEvent&> DragBegan, Dragged, DragEnded;
    Event<const PointerEvent&> Entered, Exited;

    void WhenPressed(const PointerEvent& event) override { Pressed.Fire(event); }
    void WhenReleased(const PointerEvent& event) override { Released.Fire(event); }
    void WhenClicked(const PointerEvent& event) override { Clicked.Fire(event); }
    void WhenDragBegins(const PointerEvent& event) override { DragBegan.Fire(event); }
    void WhenDragged(const PointerEvent& event) override { Dragged.Fire(event); }
    void WhenDragEnds(const PointerEvent& event) override { DragEnded.Fire(event); }
    void WhenPointerEnters(const PointerEvent& event) override { Entered.Fire(event); }
    void WhenPointerExits(const PointerEvent& event) override { Exited.Fire(event); }
};

}  // namespace Quondel
