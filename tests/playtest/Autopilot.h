#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "base/Math.h"
#include "engine/scene/Node.h"
#include "playtest/Player.h"

namespace Quondel {

/// Plays a fight as a careful person would: it looks five times a second, drags the hero at a finger's pace to where
/// it is safe and under a ghost, and takes what the dialogs offer.
class Autopilot {
public:
    explicit Autopilot(Player& player) : player_(player) {}

    /// One look, and the frames until the next. Answers true, having let go of the hero, once a result is showing.
    bool Act();
    void LetGo();

private:
    struct Sighting {
        Vec2 Position;
        Vec2 Velocity;
        float Radius;
    };

    void Look();
    Vec2 ChooseSpot(Vec2 hero) const;
    float Danger(Vec2 hero, Vec2 spot) const;
    float DistanceFromAim(Vec2 spot) const;
    bool IsSheltered(const Sighting& ghost, float fromY) const;
    void DragTowards(Vec2 hero, Vec2 spot);
    void AnswerDialog(Node& dialog);

    Player& player_;
    std::optional<Sighting> hero_;
    std::vector<Sighting> bullets_;
    std::vector<Sighting> ghosts_;
    std::vector<Sighting> obstacles_;
    std::unordered_map<Handle, Vec2> lastSeen_;
    /// In the world, while it is down.
    std::optional<Vec2> finger_;
    std::size_t taps_ = 0;
};

}  // namespace Quondel
