/*
 * Does one random thing per call. Act rolls for back, drag, blind tap or aimed tap; AnyTarget
 * finds the point for an aimed tap, and where IsFatal objects to the chosen point, Back is pressed
 * instead.
 */
#include "playtest/Monkey.h"

#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "playtest/Sight.h"

namespace Quondel {
namespace {

constexpr int BackPercent = 6;
constexpr int DragPercent = 14;
constexpr int BlindTapPercent = 8;

bool IsFatal(Vec2 point) {
    const Ref<Graphic> hit = Graphic::TopmostAt(point);
    for (Ref<Node> node = hit ? &hit->GetNode() : nullptr; node; node = node->Parent()) {
        if (node->Tag == "Fatal") return true;
    }
    return false;
}

}  // namespace

void Monkey::Act() {
    // The upper bound is left out, as the index in AnyTarget needs too: 0 to 5 go back, 6 to 19
    // drag, 20 to 27 tap blindly, and the other 72 rolls aim.
    const int roll = random_.Int(0, 100);
    const bool aims = roll >= BackPercent + DragPercent + BlindTapPercent;
    const std::optional<Vec2> target = aims ? AnyTarget() : std::nullopt;
    const Vec2 point = target ? *target : AnyPoint();

    if (roll < BackPercent || IsFatal(point)) {
        player_.Press(Key::Back);
    } else if (roll < BackPercent + DragPercent) {
        player_.DragBetween(point, AnyPoint(), 0);
    } else {
        player_.TapAt(point);
    }
    // Mostly short, since faults hide in what is tapped while something is still moving.
    const float pause = random_.Float(0, 1);
    player_.Wait(pause * pause);
}

Vec2 Monkey::AnyPoint() {
    return Screen::WindowBounds().At({random_.Float(0, 1), random_.Float(0, 1)});
}

std::optional<Vec2> Monkey::AnyTarget() {
    std::vector<Ref<Node>> nodes = Sight::VisibleNodes();
    std::erase_if(nodes, [](const Ref<Node>& node) { return !Sight::IsTappable(*node); });
    // Each failed pick is erased, so the loop ends even when nothing can be tapped.
    while (!nodes.empty()) {
        const auto pick = nodes.begin() + random_.Int(0, static_cast<int>(nodes.size()));
        const std::optional<Vec2> point = Sight::ReachablePoint(**pick);
        if (point && !IsFatal(*point)) return point;
        nodes.erase(pick);
    }
    return std::nullopt;
}

}  // namespace Quondel
