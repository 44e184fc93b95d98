#include "playtest/Player.h"

#include "base/Format.h"
#include "engine/input/KeyboardFocus.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Control.h"
#include "playtest/ScriptLine.h"
#include "playtest/Sight.h"

namespace Quondel {
namespace {

/// Longer than any fade that blocks the pointer.
constexpr float PatienceSeconds = 3;
constexpr float ReferenceWidth = 1080;
constexpr int DragFrames = 12;
constexpr float DragRestSeconds = 0.4f;

int FramesIn(float seconds) {
    return Saturate<int>(std::round(seconds / Player::FrameSeconds));
}

std::optional<Vec2> FirstReachablePoint(std::string_view path, bool mustBeUsable) {
    for (const Ref<Node>& node : Sight::Find(path)) {
        const Ref<Control> control = node->Get<Control>();
        if (mustBeUsable && control && !control->IsUsable()) continue;
        if (const std::optional<Vec2> point = Sight::ReachablePoint(*node)) return point;
    }
    return std::nullopt;
}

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
    DragBetween(from, from + distance * (Screen::Bounds().Width() / ReferenceWidth), DragRestSeconds);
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
        Input::Move(Lerp(from, to, static_cast<float>(frame) / DragFrames));
        Step();
    }
    Wait(restSeconds);
    Input::Release(to);
    Step();
}

Vec2 Player::AwaitTarget(std::string_view path) {
    if (engine_.IsQuitRequested()) throw PlayError("the game has quit");
    std::optional<Vec2> point;
    WaitUntil([&] { return (point = FirstReachablePoint(path, true)).has_value(); }, PatienceSeconds);
    // A script may want to see that a disabled control does nothing.
    if (!point) point = FirstReachablePoint(path, false);
    if (!point) throw PlayError(WhyUnreachable(path));
    return *point;
}

}  // namespace Quondel
