/*
 * Queues reported events and replays them when a frame begins. The reporting functions just fill
 * the queue; Dispatch clears the last frame's flags and then handles the reports in order, so the
 * queries answer for one frame until the next Dispatch. Presses and moves go to one Pointer per
 * finger, which calls the UI, while keys and text go to the keyboard's holder. All of this state
 * lives in one engine-local InputState.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <string>
#include <vector>

#include "engine/EngineLocal.h"
#include "engine/input/KeyboardFocus.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Scheduler.h"

namespace Quondel {
namespace {

// One reported event. What decides which of the other fields count.
struct Report {
    enum class Kind { Press, Move, Release, Cancel, RightDown, RightUp, Wheel, Key, Text };

    Kind What;
    Vec2 Vector{};
    int Finger = Input::Mouse;
    Key PressedKey{};
    std::string Text{};
};

/// What holds for one frame only.
struct Happenings {
    std::bitset<32> Keys;
    std::bitset<2> Pressed;
    std::bitset<2> Released;
    Vec2 Wheel;
};

// Touches lists every finger that is down; pointers_ holds the mouse and the fingers that reached
// the UI.
class InputState {
public:
    std::vector<Report> Queue;
    std::vector<int> Touches;
    Happenings Frame;
    Vec2 Position;
    bool MultiTouch = true;
    float DragThreshold = 10;

    void Dispatch() {
        Frame = {};
        // By index, since a handler that reports input grows the queue and may move its storage.
        for (std::size_t i = 0; i < Queue.size(); ++i) Handle(std::move(Queue[i]));
        Queue.clear();
    }

private:
    void Handle(Report report) {
        switch (report.What) {
            using enum Report::Kind;
            case Press: return PressAt(report.Vector, report.Finger);
            case Move: return MoveTo(report.Vector, report.Finger);
            // The move comes first, so that hovering and dragging see the last position before the
            // press ends.
            case Release: MoveTo(report.Vector, report.Finger); return Lift(report.Finger, &Pointer::Release);
            // Lift takes the finger off Touches, which ends the loop.
            case Cancel:
                while (!Touches.empty()) Lift(Touches.back(), &Pointer::Cancel);
                return;
            case RightDown: Frame.Pressed.set(ToNumber(MouseButton::Right)); return;
            case RightUp: Frame.Released.set(ToNumber(MouseButton::Right)); return;
            case Wheel: Frame.Wheel += report.Vector; return Pointer::Scroll(Position, report.Vector);
            case Key:
                // A key that goes to a holder does not show in WasPressed.
                if (!ToKeyboard([&](IKeyHandler& holder) { holder.WhenKeyPressed(report.PressedKey); })) {
                    Frame.Keys.set(ToNumber(report.PressedKey));
                }
                return;
            case Text: ToKeyboard([&](IKeyHandler& holder) { holder.WhenTyped(report.Text); }); return;
        }
    }

    void PressAt(Vec2 position, int finger) {
        // Its release may have been lost.
        Lift(finger, &Pointer::Cancel);

        const bool isAlone = Touches.empty();
        Touches.push_back(finger);
        // With multi-touch off, a joining touch gets no Pointer, so MoveTo and Lift later pass
        // over it.
        if (!isAlone && !MultiTouch) return;
        Position = position;
        Frame.Pressed.set(ToNumber(MouseButton::Left));
        pointers_[finger].Press(position);
    }

    void MoveTo(Vec2 position, int finger) {
        // The mouse hovers before any press, so its Pointer is made on demand; an unknown finger
        // is ignored.
        if (finger != Input::Mouse && !pointers_.contains(finger)) return;
        Position = position;
        pointers_[finger].Move(position, DragThreshold);
    }

    void Lift(int finger, void (Pointer::*end)()) {
        std::erase(Touches, finger);
        const auto found = pointers_.find(finger);
        if (found == pointers_.end() || !found->second.IsDown()) return;

        // Set before the call, so that the handlers already see the release.
        Frame.Released.set(ToNumber(MouseButton::Left));
        (found->second.*end)();
        if (finger == Input::Mouse) return;
        // A lifted finger is gone: Leave sends the hover exit while the Pointer still exists.
        found->second.Leave();
        pointers_.erase(found);
    }

    static bool ToKeyboard(FunctionRef<void(IKeyHandler&)> call) {
        const Ref<IKeyHandler> holder = KeyboardFocus::Holder();
        if (!holder) return false;
        Scheduler::Guard(*holder.As<Component>(), [&] { call(*holder); });
        // The input counts as taken once there is a holder, whatever the holder does with it.
        return true;
    }

    std::map<int, Pointer> pointers_;
};

EngineLocal<InputState> state;

}  // namespace

int Input::TouchCount() {
    return static_cast<int>(state->Touches.size());
}

Vec2 Input::PointerPosition() {
    return state->Position;
}

bool Input::WasPressed(Key key) {
    return state->Frame.Keys[ToNumber(key)];
}

bool Input::WasPressed(MouseButton button) {
    return state->Frame.Pressed[ToNumber(button)];
}

bool Input::WasReleased(MouseButton button) {
    return state->Frame.Released[ToNumber(button)];
}

Vec2 Input::Wheel() {
    return state->Frame.Wheel;
}

void Input::SetMultiTouch(bool enabled) {
    state->MultiTouch = enabled;
}

void Input::SetDragThreshold(float pixels) {
    state->DragThreshold = pixels;
}

void Input::Press(Vec2 position, int finger) {
    state->Queue.push_back({Report::Kind::Press, position, finger});
}

void Input::Move(Vec2 position, int finger) {
    // A mouse may report a thousand times a second, and every move costs a hit test.
    std::vector<Report>& queue = state->Queue;
    // Only neighbours merge, so the order against presses holds: Press, Move, Move, Release
    // becomes Press, Move, Release.
    if (!queue.empty() && queue.back().What == Report::Kind::Move && queue.back().Finger == finger) queue.pop_back();
    queue.push_back({Report::Kind::Move, position, finger});
}

void Input::Release(Vec2 position, int finger) {
    state->Queue.push_back({Report::Kind::Release, position, finger});
}

void Input::CancelTouches() {
    state->Queue.push_back({Report::Kind::Cancel});
}

void Input::SetRightButton(bool down) {
    state->Queue.push_back({down ? Report::Kind::RightDown : Report::Kind::RightUp});
}

void Input::TurnWheel(Vec2 notches) {
    state->Queue.push_back({Report::Kind::Wheel, notches});
}

void Input::PressKey(Key key) {
    state->Queue.push_back({.What = Report::Kind::Key, .PressedKey = key});
}

void Input::Type(std::string_view text) {
    // Copied, because the caller's text may be gone by the time of Dispatch.
    state->Queue.push_back({.What = Report::Kind::Text, .Text = std::string(text)});
}

void Input::Dispatch() {
    state->Dispatch();
}

}  // namespace Quondel
