#pragma once

#include <string_view>

#include "base/FunctionRef.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace Quondel {

/// A player's hand and patience: it reports real input, and steps the frames that this takes. What cannot be done
/// raises PlayError. For paths, see Sight.
class Player {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    explicit Player(Engine& engine) : engine_(engine) {}

    void Step();
    void Wait(float seconds);
    /// False when the time ran out.
    bool WaitUntil(FunctionRef<bool()> condition, float seconds);

    /// Waits a little for a target that is still on its way in.
    void Tap(std::string_view path);
    /// By units of a screen that is 1080 wide, y up. The finger rests before it lifts, so nothing is flung.
    void Drag(std::string_view path, Vec2 distance);
    void Type(std::string_view text);
    void Press(Key key);
    /// Taps an input field, empties it key by key, types the text and presses enter.
    void Fill(std::string_view path, std::string_view text);
    /// Opens a drop-down and taps the entry of that text (or the one entry that contains it), turning the wheel over
    /// a long list until the entry is in view.
    void Choose(std::string_view path, std::string_view entry);
    /// With the mouse's right button, which the UI ignores and the level editor's field polls.
    void RightTap(std::string_view path);
    void RightDrag(std::string_view path, Vec2 distance);
    /// Drags the first node onto the second, with either button.
    void DragOnto(std::string_view path, std::string_view target, MouseButton button);
    /// Notches with the mouse over the node, positive up.
    void TurnWheel(std::string_view path, float notches);

    // The same at screen points.

    void TapAt(Vec2 point);
    /// Lifts the finger after it has rested for that long.
    void DragBetween(Vec2 from, Vec2 to, float restSeconds);
    void RightDragBetween(Vec2 from, Vec2 to, float restSeconds);

private:
    Vec2 AwaitTarget(std::string_view path);
    Vec2 Scaled(Vec2 distance) const;

    Engine& engine_;
};

}  // namespace Quondel
