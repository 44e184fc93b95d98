/*
 * Keeps one reference to the keyboard's holder and tells the old holder when it changes.
 */
#include "engine/input/KeyboardFocus.h"

#include "engine/EngineLocal.h"
#include "engine/scene/Scheduler.h"

namespace Quondel {
namespace {
EngineLocal<Ref<IKeyHandler>> current;
}

Ref<IKeyHandler> KeyboardFocus::Holder() {
    return *current;
}

void KeyboardFocus::Give(Ref<IKeyHandler> holder) {
    // The new holder is in place before the old one hears of it, so a Drop from there does
    // nothing.
    const Ref<IKeyHandler> previous = std::exchange(*current, holder);
    if (!previous || previous == holder) return;
    Scheduler::Guard(*previous.As<Component>(), [&] { previous->WhenKeyboardIsLost(); });
}

void KeyboardFocus::Drop(IKeyHandler& holder) {
    if (current->Get() == &holder) Give(nullptr);
}

}  // namespace Quondel
