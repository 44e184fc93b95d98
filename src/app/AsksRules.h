#pragma once

#include "base/Ref.h"

namespace Quondel {

class NetClientLogic;

/// Base of whatever shows or changes the player's game: dialogs, pages, cells, widgets, scene controllers and the
/// developer's tools. They ask their rules here, and never reach for the application root themselves.
class AsksRules {
public:
    /// The game's rules. Raises NullReference while the game quits or restarts, when no screen runs.
    static NetClientLogic& Logic();
    /// The same, or null while the game quits or restarts: for what may run then, such as a farewell to a listener.
    static Ref<NetClientLogic> LogicIfAny();
    /// The rules while they are active; null otherwise, without starting anything.
    template <class Rules = NetClientLogic>
    static Ref<Rules> ActiveLogic() {
        return Rules::Active();
    }
};

}  // namespace Quondel
