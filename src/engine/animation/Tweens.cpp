/*
 * Turns requests such as moving a node or fading a renderer into TweenState objects from the
 * TweenPool, and finds or ends them again by target or id. Node properties go through Change,
 * which packs the goal into a vec4 and stores closures that reach the node; other objects go
 * through To, which ends in Detail::Make. Either way MakeFor ties the state to its object. Apart
 * from Type, making a tween neither reads nor writes the animated value; the stored closures do
 * that later.
 */
#include "engine/animation/Tweens.h"

#include "engine/animation/TweenPool.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quondel::Tweens {
namespace {

using Kind = TweenState::Kind;

/// One of a node's vectors, or some of its axes, as a tween sees it.
struct Property {
    Vec3 (*Get)(const Node&);
    void (*Set)(Node&, Vec3);
};

// clang-format off
constexpr Property WorldPosition{[](const Node& node) { return node.Position(); },
                                 [](Node& node, Vec3 value) { node.SetPosition(value); }};
constexpr Property LocalPosition{[](const Node& node) { return node.LocalPosition(); },
                                 [](Node& node, Vec3 value) { node.SetLocalPosition(value); }};
// The z given here is filler, and the setter drops it again, so a change of all axes needs no
// extra read to protect z.
constexpr Property AnchoredPosition{[](const Node& node) { return Vec3(node.AnchoredPosition(), 0); },
                                    [](Node& node, Vec3 value) { node.SetAnchoredPosition(Vec2(value)); }};
constexpr Property LocalScale{[](const Node& node) { return node.LocalScale(); },
                              [](Node& node, Vec3 value) { node.SetLocalScale(value); }};
// The angle fills all three axes on the way in, but x alone is written back.
constexpr Property LocalRotation{[](const Node& node) { return Vec3(node.LocalRotation()); },
                                 [](Node& node, Vec3 value) { node.SetLocalRotation(value.x); }};
// clang-format on

enum Axes { X = 1, Y = 2, Z = 4, XY = X | Y, XYZ = XY | Z };

// Subject guards the closures, which hold plain references into the object: HasLiveTarget turns
// false once it is gone. Target starts out the same, and is the one that IsTweening and Kill
// compare.
TweenState& MakeFor(const Tracked& target, Kind kind, float seconds) {
    TweenState& tween = TweenPool::Get().Make(kind, seconds);
    tween.Subject = tween.Target = target.Life();
    return tween;
}

// Both Changed and Written are fixed at compile time, so the closures need to capture nothing but
// the node.
template <const Property& Changed, Axes Written = XYZ>
TweenState& Change(Node& node, Vec3 to, float seconds, Kind kind = Kind::Value) {
    TweenState& tween = MakeFor(node, kind, seconds);
    tween.Goal = Detail::Pack(to);
    tween.Read = [&node] { return Detail::Pack(Changed.Get(node)); };
    tween.Write = [&node](glm::vec4 value) {
        // Axes outside Written are read afresh at each write, so another tween may move them
        // meanwhile. With X alone, a value of (5, 5, 5) on a node at (1, 2, 3) gives (5, 2, 3).
        // When all axes are written, the read is skipped.
        const Vec3 kept = Written == XYZ ? Vec3() : Changed.Get(node);
        Changed.Set(node,
                    {Written & X ? value.x : kept.x, Written & Y ? value.y : kept.y, Written & Z ? value.z : kept.z});
    };
    return tween;
}

// The member must live inside owner, or at least as long: the closures keep a reference to it, and
// only owner's life is watched.
template <class T>
Tween ChangeMember(const Tracked& owner, T& member, T to, float seconds) {
    const auto get = [&member] { return member; };
    const auto set = [&member](T value) { member = value; };
    return To(owner, get, set, to, seconds);
}

// At least one swing is kept, so a count of 0 or less acts as 1.
Tween Swinging(TweenState& tween, float amplitude, int swings) {
    tween.Amplitude = amplitude;
    tween.Swings = std::max(swings, 1);
    return Tween(tween);
}

// The predicate is used only during the walk, so callers may pass a temporary lambda that captures
// by reference.
void KillWhere(FunctionRef<bool(const TweenState&)> matches) {
    TweenPool::Get().ForEach([&](TweenState& tween) {
        if (matches(tween)) tween.Kill();
    });
}

}  // namespace

Tween Move(Node& node, Vec2 to, float seconds) {
    return Tween(Change<WorldPosition, XY>(node, {to, 0}, seconds));
}

Tween Move(Node& node, Vec3 to, float seconds) {
    return Tween(Change<WorldPosition>(node, to, seconds));
}

Tween MoveLocal(Node& node, Vec2 to, float seconds) {
    return Tween(Change<LocalPosition, XY>(node, {to, 0}, seconds));
}

Tween MoveLocal(Node& node, Vec3 to, float seconds) {
    return Tween(Change<LocalPosition>(node, to, seconds));
}

Tween MoveLocalX(Node& node, float to, float seconds) {
    return Tween(Change<LocalPosition, X>(node, Vec3(to), seconds));
}

Tween MoveLocalY(Node& node, float to, float seconds) {
    return Tween(Change<LocalPosition, Y>(node, Vec3(to), seconds));
}

Tween MoveAnchored(Node& node, Vec2 to, float seconds) {
    return Tween(Change<AnchoredPosition>(node, {to, 0}, seconds));
}

Tween MoveAnchoredX(Node& node, float to, float seconds) {
    return Tween(Change<AnchoredPosition, X>(node, Vec3(to), seconds));
}

Tween MoveAnchoredY(Node& node, float to, float seconds) {
    return Tween(Change<AnchoredPosition, Y>(node, Vec3(to), seconds));
}

Tween Scale(Node& node, float to, float seconds) {
    return Scale(node, Vec3(to), seconds);
}

Tween Scale(Node& node, Vec3 to, float seconds) {
    return Tween(Change<LocalScale>(node, to, seconds));
}

Tween Rotate(Node& node, float toDegrees, float seconds) {
    return Tween(Change<LocalRotation>(node, Vec3(toDegrees), seconds));
}

Tween Jump(Node& node, Vec3 to, float height, int arcs, float seconds) {
    return Swinging(Change<WorldPosition>(node, to, seconds, Kind::Jump), height, arcs);
}

Tween JumpLocal(Node& node, Vec3 to, float height, int arcs, float seconds) {
    return Swinging(Change<LocalPosition>(node, to, seconds, Kind::Jump), height, arcs);
}

// The goal stays zero, because a shake has no destination; its size travels in Amplitude.
Tween Shake(Node& node, float reach, int swings, float seconds) {
    return Swinging(Change<AnchoredPosition>(node, {}, seconds, Kind::Shake), reach, swings);
}

Tween Fade(CanvasGroup& group, float toAlpha, float seconds) {
    return ChangeMember(group, group.Alpha, toAlpha, seconds);
}

Tween Fade(Renderer& renderer, float toAlpha, float seconds) {
    return ChangeMember(renderer, renderer.Color.A, toAlpha, seconds);
}

// Writes all four channels, alpha included, so it competes with a Fade that runs on the same
// renderer.
Tween Tint(Renderer& renderer, Color to, float seconds) {
    return ChangeMember(renderer, renderer.Color, to, seconds);
}

Tween Fill(Image& image, float toAmount, float seconds) {
    const auto get = [&image] { return image.FillAmount(); };
    const auto set = [&image](float amount) { image.SetFillAmount(amount); };
    return To(image, get, set, toAmount, seconds);
}

// The old value is copied when this is called, not when the tween starts, and tags are switched on
// at once. The tween itself only runs a number from 0 to 1, which the setter turns into text.
Tween Type(Text& text, std::string to, float seconds, bool scramble) {
    text.RichText = true;
    const auto set = [&text, to = std::move(to), from = text.Value, scramble](float shown) {
        const std::size_t length = std::max(to.size(), from.size());
        // Rounds down, so a place settles only once it is fully reached: at 0.5 of 5 places, 2 are
        // settled.
        const auto settled = static_cast<std::size_t>(shown * static_cast<float>(length));
        if (settled >= length) {
            text.Value = to;
            return;
        }
        // When the new text is the shorter one, settled can pass its end, hence the min. Going
        // from "Hello" to "Hi", 0.5 gives "Hillo" and 0.9 gives "Hio", so the old tail is eaten
        // from the left.
        std::string value = to.substr(0, std::min(settled, to.size()));
        for (std::size_t i = settled; i < length; ++i) {
            if (!scramble) {
                if (i < from.size()) value += from[i];
                continue;
            }
            // Any digit will do, as long as it changes as the tween runs; the game's luck is left alone.
            const auto step = static_cast<std::size_t>(shown * 997);
            // At 0.5 step is 498, so places 2, 3 and 4 show 2, 5 and 8. The digits depend only on
            // progress and place, so the same moment looks the same each time.
            value += static_cast<char>('0' + (step * 7 + i * 13) % 10);
        }
        text.Value = std::move(value);
    };
    // Linear ease makes the places settle at an even pace.
    return Between(text, 0.0f, 1.0f, seconds, set).SetEase(Ease::Linear);
}

// Has neither Subject nor Target, and a handle that was never set does not count as gone, so no
// object's death ends it through HasLiveTarget.
Tween Sequence() {
    return Tween(TweenPool::Get().Make(Kind::Sequence, 0));
}

Tween Sequence(const Tracked& target) {
    return Sequence().SetTarget(target);
}

// Read and Write stay unset, yet the target still counts: the timer can be found and killed
// through it.
Tween Timer(const Tracked& target, float seconds) {
    return Tween(MakeFor(target, Kind::Pause, seconds));
}

bool IsTweening(const Tracked& target) {
    bool found = false;
    TweenPool::Get().ForEach([&](const TweenState& tween) { found |= tween.Target == target.Life(); });
    return found;
}

// An empty id finds nothing; without that check it would match tweens whose Id was never set.
bool IsTweening(std::string_view id) {
    bool found = false;
    TweenPool::Get().ForEach([&](const TweenState& tween) { found |= !id.empty() && tween.Id == id; });
    return found;
}

// Compares Target, not Subject, so a tween that was given another target is found under that one.
void Kill(const Tracked& target) {
    KillWhere([&](const TweenState& tween) { return tween.Target == target.Life(); });
}

void Kill(std::string_view id) {
    KillWhere([&](const TweenState& tween) { return !id.empty() && tween.Id == id; });
}

void KillAll() {
    KillWhere([](const TweenState&) { return true; });
}

// The common end of To for every value type. Values arrive packed in a vec4, and the closures do
// the converting, so this needs no template.
Tween Detail::Make(const Tracked& target, Delegate<glm::vec4()> read, Delegate<void(glm::vec4)> write, glm::vec4 to,
                   float seconds) {
    TweenState& tween = MakeFor(target, Kind::Value, seconds);
    tween.Read = std::move(read);
    tween.Write = std::move(write);
    tween.Goal = to;
    return Tween(tween);
}

}  // namespace Quondel::Tweens
