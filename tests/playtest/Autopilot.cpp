/*
 * Steers the hero in a fight by what the physics colliders show. Act is one turn: an open dialog
 * comes first and is answered or reported as the end; otherwise Look rebuilds the sightings,
 * ChooseSpot weighs a grid of places, and DragTowards moves the held finger. The const methods
 * read what Look has just filled in, so Look must run before them. Between turns, finger_ carries
 * the press and lastSeen_ the positions from which velocities are measured.
 */
#include "playtest/Autopilot.h"

#include "engine/input/Input.h"
#include "engine/physics/ContactFinder.h"
#include "engine/render/Camera.h"
#include "fight/world/field/FightLayers.h"
#include "framework/dialogs/DialogUISystem.h"
#include "playtest/Sight.h"

namespace Quondel {
namespace {

// One turn of dragging or waiting steps this many frames, and Look divides by the same span to get
// velocities, so the two must agree.
constexpr int FramesPerLook = 12;
constexpr float LookSeconds = FramesPerLook * Player::FrameSeconds;
constexpr float FingerSpeed = 7;
constexpr float ArrowSpeed = 14;
/// Faster than this, it was not the same bullet: its pool has used it again.
constexpr float FastestBullet = 25;
constexpr float Foresight = 0.9f;
constexpr float SafetyMargin = 0.25f;
const Rect Ground{{-3.1f, -4.8f}, {3.1f, -2.4f}};
constexpr float RestingY = -4;

// Ends exactly on the target once it is within a step, which also keeps a zero distance away from
// Normalized.
Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    return glm::distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

}  // namespace

bool Autopilot::Act() {
    if (const Ref<PX::UI::DialogUI> dialog = PX::UI::DialogUISystem::Instance()->CurrentDialog()) {
        LetGo();
        // The result ends the fight, and a story after a clear is for the player to read.
        const std::string& name = dialog->GetNode().Name;
        if (name.find("Result") != std::string::npos || name == "StoryModeStoryViewPopupDialog") return true;
        AnswerDialog(dialog->GetNode());
        return false;
    }

    Look();
    // A hero that does not follow was grabbed while the fight took no input.
    if (!hero_ || (finger_ && glm::distance(*finger_, hero_->Position) > hero_->Radius)) LetGo();
    if (hero_) {
        DragTowards(hero_->Position, ChooseSpot(hero_->Position));
    } else {
        player_.Wait(LookSeconds);
    }
    return false;
}

void Autopilot::LetGo() {
    // Emptying finger_ while testing it makes a second call do nothing, so each press is released
    // once.
    if (!std::exchange(finger_, std::nullopt)) return;
    Input::Release(Input::PointerPosition());
    player_.Step();
}

void Autopilot::Look() {
    hero_.reset();
    bullets_.clear();
    ghosts_.clear();
    obstacles_.clear();
    const auto before = std::exchange(lastSeen_, {});
    for (const Collider* collider : ContactFinder::Get().Colliders()) {
        const Rect bounds = collider->WorldShape().Bounds();
        Sighting seen{bounds.Centre(), {}, bounds.Width() / 2};
        // A first sighting keeps zero velocity. At five looks a second, a shift of 1 unit gives a
        // speed of 5, while a shift of 5 units or more reaches FastestBullet and is left at zero.
        if (const auto last = before.find(collider->Life()); last != before.end()) {
            const Vec2 velocity = (seen.Position - last->second) / LookSeconds;
            if (glm::length(velocity) < FastestBullet) seen.Velocity = velocity;
        }
        lastSeen_[collider->Life()] = seen.Position;

        const Node& node = collider->GetNode();
        if (node.Layer.Name() == FightLayers::Hero) hero_ = seen;
        if (node.Layer.Name() == FightLayers::EnemyBullets) bullets_.push_back(seen);
        if (node.Tag.starts_with("Monster")) ghosts_.push_back(seen);
        if (node.Tag == "MapObstacle") obstacles_.push_back(seen);
    }
}

Vec2 Autopilot::ChooseSpot(Vec2 hero) const {
    constexpr int Columns = 24;
    constexpr int Rows = 3;
    Rect ground = Ground;
    // Holds without ghosts too. An obstacle at height -1 then lifts the top of the ground from
    // -2.4 to -0.7.
    if (std::ranges::all_of(ghosts_, [&](const Sighting& ghost) { return IsSheltered(ghost, Ground.Max.y); })) {
        // Only a shot from beyond the obstacles can hit.
        for (const Sighting& obstacle : obstacles_) ground.Max.y = std::max(ground.Max.y, obstacle.Position.y + 0.3f);
    }

    Vec2 best = hero;
    float lowest = std::numeric_limits<float>::max();
    for (int row = 0; row <= Rows; ++row) {
        for (int column = 0; column <= Columns; ++column) {
            const Vec2 spot = ground.At(Vec2(column, row) / Vec2(Columns, Rows));
            // Danger outweighs the aim: a depth of 0.1 at the first sample alone costs 60 * 0.1 *
            // 1.125 = 6.75, while the aim term is at most the ground's width, 6.2.
            const float cost = 60 * Danger(hero, spot) + DistanceFromAim(spot) + 0.3f * glm::distance(hero, spot) +
                               0.4f * std::abs(spot.y - RestingY);
            if (cost < lowest) std::tie(best, lowest) = std::pair(spot, cost);
        }
    }
    return best;
}

/// How deep the way to a spot, and the wait there, lead into harm. What comes sooner weighs more.
float Autopilot::Danger(Vec2 hero, Vec2 spot) const {
    constexpr float Interval = 0.075f;
    float danger = 0;
    for (const std::vector<Sighting>* threats : {&bullets_, &ghosts_}) {
        for (const Sighting& threat : *threats) {
            const float reach = threat.Radius + hero_->Radius + SafetyMargin;
            // The lowest edge that the threat gets to within Foresight. At height 3, falling at 5
            // with a reach of 0.5, that is 3 - 4.5 - 0.5 = -2, so a way that stays below -2 is
            // sampled and one above it too, but one wholly under -2 is skipped.
            const float lowest = threat.Position.y + std::min(threat.Velocity.y, 0.0f) * Foresight - reach;
            if (lowest > std::max(hero.y, spot.y)) continue;
            for (float time = Interval; time <= Foresight; time += Interval) {
                const Vec2 there = MoveTowards(hero, spot, FingerSpeed * time);
                const float depth = reach - glm::distance(there, threat.Position + threat.Velocity * time);
                danger += std::max(depth, 0.0f) * (1.2f - time);
            }
        }
    }
    return danger;
}

float Autopilot::DistanceFromAim(Vec2 spot) const {
    // Without ghosts the hero is drawn to x = 0. With ghosts that are all sheltered or not above
    // the spot, the full width stays as the cost.
    float nearest = ghosts_.empty() ? std::abs(spot.x) : Ground.Width();
    for (const Sighting& ghost : ghosts_) {
        // Leads the target: an arrow needs 0.5 seconds to a ghost 7 units up, so one drifting at 2
        // is aimed at 1 unit ahead.
        const float flight = (ghost.Position.y - spot.y) / ArrowSpeed;
        if (flight <= 0 || IsSheltered(ghost, spot.y)) continue;
        nearest = std::min(nearest, std::abs(ghost.Position.x + ghost.Velocity.x * flight - spot.x));
    }
    return nearest;
}

// Judges a shot straight up at the ghost's own x, wherever the hero stands.
bool Autopilot::IsSheltered(const Sighting& ghost, float fromY) const {
    return std::ranges::any_of(obstacles_, [&](const Sighting& obstacle) {
        const bool isBetween = fromY < obstacle.Position.y && obstacle.Position.y < ghost.Position.y;
        return isBetween && std::abs(obstacle.Position.x - ghost.Position.x) < obstacle.Radius;
    });
}

void Autopilot::DragTowards(Vec2 hero, Vec2 spot) {
    if (!finger_) Input::Press(Camera::Main()->WorldToScreen(finger_.emplace(hero)));
    for (int frame = 0; frame < FramesPerLook; ++frame) {
        finger_ = MoveTowards(*finger_, spot, FingerSpeed * Player::FrameSeconds);
        Input::Move(Camera::Main()->WorldToScreen(*finger_));
        player_.Step();
    }
}

/// Tries the dialog's buttons in turn, which also gets through one that wants a choice confirmed.
void Autopilot::AnswerDialog(Node& dialog) {
    std::vector<Vec2> points;
    dialog.ForEachInTree([&](Node& node) {
        if (!node.IsActiveInHierarchy() || !Sight::IsTappable(node)) return;
        if (const std::optional<Vec2> point = Sight::ReachablePoint(node)) points.push_back(*point);
    });
    // taps_ runs on from call to call: with two points, counts 3 and 4 pick the second and then
    // the first.
    if (!points.empty()) player_.TapAt(points[taps_++ % points.size()]);
    player_.Wait(0.5f);
}

}  // namespace Quondel
