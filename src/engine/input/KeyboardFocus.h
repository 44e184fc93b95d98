#pragma once

#include <string_view>

#include "base/Ref.h"
#include "engine/input/Input.h"

namespace Quondel {

class Node;

/// A component that can hold the keyboard.
class IKeyHandler {
public:
    /// Whether a press on that node leaves the keyboard where it is.
    virtual bool KeepsKeyboard(const Node& pressed) const = 0;
    virtual void WhenKeyPressed(Key key) = 0;
    virtual void WhenTyped([[maybe_unused]] std::string_view text) {}
    virtual void WhenKeyboardIsLost() {}

protected:
    ~IKeyHandler() = default;
};

/// Who has the keyboard. A press elsewhere takes it away.
class KeyboardFocus {
public:
    static Ref<IKeyHandler> Holder();
    /// Null gives the keys back to the game.
    static void Give(Ref<IKeyHandler> holder);
    /// Does nothing when another has the keyboard. A holder calls this when it is disabled.
    static void Drop(IKeyHandler& holder);
};

}  // namespace Quondel
