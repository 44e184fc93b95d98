/*
 * Follows one finger from press to lift and sends each step to the nearest node that takes it.
 * Press picks the press target, Move updates the hover and may turn the press into a drag, and
 * Lift ends both. Takers are found by walking from a graphic up through its parents, then kept in
 * pressed_, dragged_ and hovered_. Handlers may destroy nodes, so these members are updated before
 * the calls that announce the change.
 */
#include "engine/input/Pointer.h"

#include "engine/input/KeyboardFocus.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Graphic.h"

namespace Quondel {
namespace {

template <class Handler>
Handler* LiveAs(Component& component) {
    return component.IsLive() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The nearest node, from a graphic upwards, with a live handler that meets the condition.
template <class Handler, class Condition>
Ref<Node> FindTaker(Ref<Graphic> graphic, Condition takes) {
    if (!graphic) return nullptr;
    for (Ref<Node> node = graphic->GetNode(); node; node = node->Parent()) {
        for (Component& component : node->Components()) {
            if (const Handler* handler = LiveAs<Handler>(component); handler && takes(*handler)) return node;
        }
    }
    return nullptr;
}

template <class Handler>
Ref<Node> FindTaker(Ref<Graphic> graphic) {
    return FindTaker<Handler>(graphic, [](const Handler&) { return true; });
}

/// The memory of a destroyed node lasts to the end of the frame, so the walk outlives whatever a handler does.
template <class Handler, class Parameter, class Argument>
void Send(Ref<Node> node, void (Handler::*method)(Parameter), const Argument& argument) {
    if (!node) return;
    for (Component& component : node->Components()) {
        if (Handler* handler = LiveAs<Handler>(component)) {
            Scheduler::Guard(component, [&] { (handler->*method)(argument); });
        }
        // The handler just called may have destroyed the node.
        if (!node) return;
    }
}

void TakeKeyboardUnlessKept(Ref<Graphic> pressed) {
    const Ref<IKeyHandler> holder = KeyboardFocus::Holder();
    if (holder && !(pressed && holder->KeepsKeyboard(pressed->GetNode()))) KeyboardFocus::Give(nullptr);
}

}  // namespace

Ref<Node> Pointer::PressTaker(Ref<Graphic> graphic) {
    return FindTaker<IPressHandler>(graphic);
}

void Pointer::Scroll(Vec2 position, Vec2 notches) {
    const auto takes = [&](const IScrollHandler& handler) { return handler.TakesScroll(notches); };
    Send(FindTaker<IScrollHandler>(Graphic::TopmostAt(position), takes), &IScrollHandler::WhenScrolled, notches);
}

void Pointer::Press(Vec2 position) {
    event_ = {.Position = position, .Delta = {}, .PressPosition = position, .Target = Graphic::TopmostAt(position)};
    down_ = true;
    pastThreshold_ = false;
    Hover(event_.Target);
    // Done before the press is sent, so a handler that claims the keyboard during the press keeps
    // it.
    TakeKeyboardUnlessKept(event_.Target);
    Send(FindTaker<IDragHandler>(event_.Target), &IDragHandler::WhenTouched, event_);
    pressed_ = PressTaker(event_.Target);
    Send(pressed_, &IPressHandler::WhenPressed, event_);
}

void Pointer::Move(Vec2 position, float dragThreshold) {
    if (position == event_.Position) return;
    event_.Delta = position - std::exchange(event_.Position, position);
    Hover(Graphic::TopmostAt(position));
    // Measured in a straight line from the press: with a threshold of 10, going from (0, 0) to (6,
    // 8) begins a drag.
    if (down_ && !pastThreshold_ && glm::distance(position, event_.PressPosition) >= dragThreshold) BeginDrag();
    Send(dragged_, &IDragHandler::WhenDragged, event_);
}

void Pointer::Release() {
    Lift(true);
}

void Pointer::Cancel() {
    Lift(false);
}

void Pointer::BeginDrag() {
    // Set even when no node takes the drag, so each press asks only once.
    pastThreshold_ = true;
    dragged_ =
        FindTaker<IDragHandler>(event_.Target, [&](const IDragHandler& handler) { return handler.TakesDrag(event_); });
    if (!dragged_) return;
    // Another node's drag ends the press, and with it the click. A node that takes both keeps its
    // press and may still be clicked.
    if (dragged_ != pressed_) Send(std::exchange(pressed_, nullptr), &IPressHandler::WhenReleased, event_);
    Send(dragged_, &IDragHandler::WhenDragBegins, event_);
}

void Pointer::Hover(Ref<Graphic> graphic) {
    const Ref<Node> node = FindTaker<IHoverHandler>(graphic);
    // Moving between graphics that share a taker changes nothing.
    if (node == hovered_) return;
    Send(std::exchange(hovered_, node), &IHoverHandler::WhenPointerExits, event_);
    Send(node, &IHoverHandler::WhenPointerEnters, event_);
}

bool Pointer::IsStillOn(Node& pressed) const {
    if (PressTaker(Graphic::TopmostAt(event_.Position)) == pressed) return true;
    // A button that squashes draws its edge away from under a finger that has not moved.
    if (pastThreshold_ || !event_.Target) return false;
    const Node& face = event_.Target->GetNode();
    // Inside the pressed graphic's rectangle, something else must now lie on top, so there is no
    // click. Outside it, with the threshold not passed, the click still counts.
    return !face.LocalRect().Contains(event_.PositionIn(face));
}

void Pointer::Lift(bool mayClick) {
    down_ = false;
    const Ref<Node> pressed = std::exchange(pressed_, nullptr);
    // Decided before WhenReleased, which may move or destroy what lies under the finger.
    const bool clicks = mayClick && pressed && IsStillOn(*pressed);
    Send(pressed, &IPressHandler::WhenReleased, event_);
    if (clicks) Send(pressed, &IPressHandler::WhenClicked, event_);
    Send(std::exchange(dragged_, nullptr), &IDragHandler::WhenDragEnds, event_);
}

}  // namespace Quondel
