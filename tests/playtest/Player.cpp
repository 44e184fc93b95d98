/*
 * Turns script actions into pointer, wheel and key input, and steps the engine between them so
 * that the game gets frames in which to react. Actions that take a path go through AwaitTarget,
 * which waits for a point that the pointer can reach and otherwise throws a PlayError that says
 * why. Gestures between bare points, such as TapAt and DragBetween, look for no target. Once the
 * game has quit, Step does nothing, while AwaitTarget and a wait with frames still to run throw.
 */
#include "playtest/Player.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/input/KeyboardFocus.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "playtest/ScriptLine.h"
#include "playtest/Sight.h"

namespace Quondel {
namespace {

/// Longer than any fade that blocks the pointer.
constexpr float PatienceSeconds = 3;
constexpr float ReferenceWidth = 1080;
constexpr int DragFrames = 12;
constexpr float DragRestSeconds = 0.4f;
/// More than any list of the game or the tool needs to bring an entry into view.
constexpr int MaxWheelTurns = 60;

int FramesIn(float seconds) {
    return Saturate<int>(std::round(seconds / Player::FrameSeconds));
}

std::optional<Vec2> FirstReachablePoint(std::string_view path, bool mustBeUsable) {
    for (const Ref<Node>& node : Sight::Find(path)) {
        const Ref<Control> control = node->Get<Control>();
        // A node without a control passes as usable.
        if (mustBeUsable && control && !control->IsUsable()) continue;
        if (const std::optional<Vec2> point = Sight::ReachablePoint(*node)) return point;
    }
    return std::nullopt;
}

template <class T>
Ref<T> FirstWith(std::string_view path) {
    for (const Ref<Node>& node : Sight::Find(path)) {
        if (const Ref<T> found = node->Get<T>()) return found;
    }
    return nullptr;
}

/// The entry of exactly that text, or else the only one that contains it.
int EntryIndex(const Dropdown& dropdown, std::string_view entry) {
    const std::vector<std::string>& options = dropdown.Options();
    // An exact match goes first, so that "One" can be chosen from a list that also has "One more".
    if (const auto exact = std::ranges::find(options, entry); exact != options.end()) {
        return static_cast<int>(exact - options.begin());
    }
    int found = -1;
    for (int index = 0; index < std::ssize(options); ++index) {
        if (options[index].find(entry) == std::string::npos) continue;
        if (found >= 0)
            throw PlayError(Format("\"{0}\" and \"{1}\" both contain \"{2}\"", options[found], options[index], entry));
        found = index;
    }
    if (found < 0) throw PlayError(Format("there is no entry \"{0}\" among \"{1}\"", entry, Join(options, "\", \"")));
    return found;
}

// Explains the first match only, and looks for a cover just at its centre.
std::string WhyUnreachable(std::string_view path) {
    const std::vector<Ref<Node>> nodes = Sight::Find(path);
    if (nodes.empty()) return Format("{0} is not visible", path);
    const Node& node = *nodes.front();
    const Ref<Graphic> cover = Graphic::TopmostAt(Canvas::LocalToScreen(node, node.LocalRect().Centre()));
    if (!cover) return Format("{0} is out of view, or takes no pointer", node.Path());
    return Format("{0} is covered by {1}", node.Path(), cover->GetNode().Path());
}

}  // namespace

void Player::Step() {
    if (!engine_.IsQuitRequested()) engine_.Step(FrameSeconds);
}

void Player::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Player::WaitUntil(FunctionRef<bool()> condition, float seconds) {
    // The condition is tested before the first step and after the last: two frames give up to
    // three tests, and zero seconds still gives one. A condition that holds wins over a quit.
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        if (engine_.IsQuitRequested()) throw PlayError("the game has quit");
        Step();
    }
    return true;
}

void Player::Tap(std::string_view path) {
    TapAt(AwaitTarget(path));
}

void Player::Drag(std::string_view path, Vec2 distance) {
    const Vec2 from = AwaitTarget(path);
    DragBetween(from, from + Scaled(distance), DragRestSeconds);
}

void Player::Type(std::string_view text) {
    if (!KeyboardFocus::Holder()) throw PlayError("no field is being edited");
    Input::Type(text);
    Step();
}

void Player::Press(Key key) {
    Input::PressKey(key);
    Step();
}

void Player::Fill(std::string_view path, std::string_view text) {
    const Ref<InputField> field = FirstWith<InputField>(path);
    if (!field) throw PlayError(Format("{0} is no input field", path));
    Tap(path);
    if (!field->IsEditing()) throw PlayError(Format("{0} does not take the keyboard", path));
    // Backspace removes what stands before the caret, hence End first. The count is fixed
    // beforehand, one key for each code point, so a field that keeps its text cannot hold the loop
    // forever.
    Press(Key::End);
    for (int count = CodePointCount(field->Value()); count > 0 && field->IsEditing(); --count) {
        Press(Key::Backspace);
    }
    if (!field->Value().empty()) throw PlayError(Format("{0} keeps \"{1}\"", path, field->Value()));
    if (!text.empty()) Type(text);
    Press(Key::Enter);
}

void Player::Choose(std::string_view path, std::string_view entry) {
    const Ref<Dropdown> dropdown = FirstWith<Dropdown>(path);
    if (!dropdown) throw PlayError(Format("{0} is no drop-down", path));
    const int index = EntryIndex(*dropdown, entry);
    if (!dropdown->IsOpen()) Tap(path);
    if (!dropdown->IsOpen()) throw PlayError(Format("{0} does not open", path));

    // Rows go by index, not by text: index 2 in a drop-down named Language gives
    // LanguageOptions/Option2.
    const std::string row = Format("{0}Options/Option{1}", dropdown->GetNode().Name, index);
    // The row is found anew each time, since the list moves under the wheel, by one notch and one
    // frame a turn. A row outside a ScrollView, or still out of reach after MaxWheelTurns, ends in
    // an error.
    for (int turns = 0;; ++turns) {
        const std::vector<Ref<Node>> rows = Sight::Find(row);
        if (rows.empty()) throw PlayError(Format("{0} is not in the list", row));
        if (Sight::ReachablePoint(*rows.front())) break;
        const Ref<ScrollView> list = rows.front()->GetInParents<ScrollView>();
        if (!list || turns >= MaxWheelTurns) throw PlayError(WhyUnreachable(row));
        // Up while the entry lies above the middle of the list.
        const Vec2 middle = Canvas::LocalToScreen(list->GetNode(), list->GetNode().LocalRect().Centre());
        const Vec2 at = Canvas::LocalToScreen(*rows.front(), rows.front()->LocalRect().Centre());
        Input::Move(middle);
        Input::TurnWheel({0, at.y > middle.y ? 1.0f : -1.0f});
        Step();
    }
    Tap(row);
}

void Player::RightTap(std::string_view path) {
    const Vec2 point = AwaitTarget(path);
    // The right button is set without a position, so the pointer has to be there first.
    Input::Move(point);
    Input::SetRightButton(true);
    Step();
    Input::SetRightButton(false);
    Step();
}

void Player::RightDrag(std::string_view path, Vec2 distance) {
    const Vec2 from = AwaitTarget(path);
    RightDragBetween(from, from + Scaled(distance), DragRestSeconds);
}

void Player::DragOnto(std::string_view path, std::string_view target, MouseButton button) {
    const Vec2 from = AwaitTarget(path);
    // Looked up once, after the wait for the start. The target must be visible, but unlike the
    // start it need not be reachable.
    const std::vector<Ref<Node>> targets = Sight::Find(target);
    if (targets.empty()) throw PlayError(Format("{0} is not visible", target));
    const Node& onto = *targets.front();
    const Vec2 to = Canvas::LocalToScreen(onto, onto.LocalRect().Centre());
    if (button == MouseButton::Right) {
        RightDragBetween(from, to, DragRestSeconds);
    } else {
        DragBetween(from, to, DragRestSeconds);
    }
}

void Player::TurnWheel(std::string_view path, float notches) {
    Input::Move(AwaitTarget(path));
    Step();
    Input::TurnWheel({0, notches});
    Step();
}

Vec2 Player::Scaled(Vec2 distance) const {
    // Distances are meant for a screen 1080 wide: on one of 540, 100 becomes 50. Both axes take
    // the width's factor, which keeps the direction.
    return distance * (Screen::Bounds().Width() / ReferenceWidth);
}

void Player::TapAt(Vec2 point) {
    Input::Press(point);
    Step();
    Input::Release(point);
    Step();
}

void Player::DragBetween(Vec2 from, Vec2 to, float restSeconds) {
    Input::Press(from);
    Step();
    for (int frame = 1; frame <= DragFrames; ++frame) {
        // The last move has a fraction of 12 / 12 and so lands on the end point, where the button
        // stays down for restSeconds.
        Input::Move(Lerp(from, to, static_cast<float>(frame) / DragFrames));
        Step();
    }
    Wait(restSeconds);
    Input::Release(to);
    Step();
}

void Player::RightDragBetween(Vec2 from, Vec2 to, float restSeconds) {
    Input::Move(from);
    Step();
    Input::SetRightButton(true);
    Step();
    for (int frame = 1; frame <= DragFrames; ++frame) {
        Input::Move(Lerp(from, to, static_cast<float>(frame) / DragFrames));
        Step();
    }
    Wait(restSeconds);
    Input::SetRightButton(false);
    Step();
}

Vec2 Player::AwaitTarget(std::string_view path) {
    // WaitUntil tests its condition before it looks for a quit, so a target that is still found
    // would pass without this check.
    if (engine_.IsQuitRequested()) throw PlayError("the game has quit");
    std::optional<Vec2> point;
    // The condition leaves its latest finding in point. A disabled control is passed over until
    // the patience runs out, so tapping one takes the full three seconds of game time.
    WaitUntil([&] { return (point = FirstReachablePoint(path, true)).has_value(); }, PatienceSeconds);
    // A script may want to see that a disabled control does nothing.
    if (!point) point = FirstReachablePoint(path, false);
    if (!point) throw PlayError(WhyUnreachable(path));
    return *point;
}

}  // namespace Quondel
