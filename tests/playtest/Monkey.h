#pragma once

#include <cstdint>
#include <optional>

#include "base/Random.h"
#include "playtest/Player.h"

namespace Quondel {

/// Taps, drags and goes back at random. It leaves alone whatever is at or below a node tagged "Fatal", which is how
/// the buttons that quit or delete data are marked.
class Monkey {
public:
    /// It has a source of its own, so that it does not change the game's luck.
    Monkey(Player& player, std::uint64_t seed) : player_(player), random_(seed) {}

    /// One action, and a moment for it to take effect.
    void Act();

private:
    Vec2 AnyPoint();
    std::optional<Vec2> AnyTarget();

    Player& player_;
    Random random_;
};

}  // namespace Quondel
