#pragma once

#include <string_view>

#include "base/Math.h"

namespace Quondel {

/// The keys that do something other than type.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End };

enum class MouseButton { Left, Right };

/// What the player does. Positions are screen points.
///
/// The window, or a script in its place, reports events as they come. The next frame begins by handing them to the UI
/// in that order, so a press and its release may fall into one frame and still make a click.
class Input {
public:
    /// The mouse is one more finger, which touches while its left button is held.
    static constexpr int Mouse = -1;

    /// How many fingers are down.
    static int TouchCount();
    /// Where a pointer was last seen.
    static Vec2 PointerPosition();
    /// Whether the key went down in this frame. A field that is being edited keeps its keys to itself.
    static bool WasPressed(Key key);
    /// In this frame. Any finger counts as the left button.
    static bool WasPressed(MouseButton button);
    static bool WasReleased(MouseButton button);
    /// The notches turned in this frame.
    static Vec2 Wheel();

    /// While off, a finger that joins another is counted but does not reach the UI.
    static void SetMultiTouch(bool enabled);
    /// How many pixels a press may wander before it becomes a drag.
    static void SetDragThreshold(float pixels);

    // Reporting

    static void Press(Vec2 position, int finger = Mouse);
    /// The mouse also moves while it is not pressed.
    static void Move(Vec2 position, int finger = Mouse);
    static void Release(Vec2 position, int finger = Mouse);
    /// Lifts every finger without a click, as when the window loses the focus.
    static void CancelTouches();
    /// The UI ignores this button.
    static void SetRightButton(bool down);
    /// In notches, at the pointer's position: positive is up and to the right.
    static void TurnWheel(Vec2 notches);
    static void PressKey(Key key);
    static void Type(std::string_view text);

private:
    friend class Engine;

    static void Dispatch();
};

}  // namespace Quondel
