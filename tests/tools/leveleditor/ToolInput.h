#pragma once

#include <string_view>

#include "engine/input/Input.h"
#include "playtest/Player.h"
#include "support/TestEngine.h"

// The level tool driven as a designer drives it: the mouse's two buttons and the keyboard.
namespace Quondel::ToolInput {

/// Presses the left button at a point and lets go.
inline void LeftClick(TestEngine& game, Vec2 point) {
    Input::Move(point);
    Input::Press(point);
    Input::Release(point);
    game.Step();
}

/// Presses the right button at one point, moves to another in a few frames, and lets go.
inline void RightDrag(TestEngine& game, Vec2 from, Vec2 to) {
    Input::Move(from);
    Input::SetRightButton(true);
    game.Step();
    for (int i = 1; i <= 4; ++i) {
        Input::Move(from + (to - from) * (static_cast<float>(i) / 4));
        game.Step();
    }
    Input::SetRightButton(false);
    game.Step();
}

/// Taps a field, empties it, types and presses enter: every keystroke is an edit.
inline void TypeInto(Player& player, TestEngine& game, std::string_view path, std::string_view text) {
    player.Tap(path);
    game.Step(2);
    for (int i = 0; i < 10; ++i) player.Press(Key::Backspace);
    player.Type(text);
    player.Press(Key::Enter);
    game.Step(2);
}

}  // namespace Quondel::ToolInput
