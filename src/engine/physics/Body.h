#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Quondel {

/// Moves its node so that the colliders on it miss nothing on the way, however fast. Writing the node's position is a
/// teleport instead. While a body is disabled, its colliders meet nothing.
class Body final : public Component {
public:
    /// Moves in the coming physics step, reporting what it touches in order of impact, each with the node standing at
    /// the point of impact. Nothing stops it but a handler: one that calls MoveTo replaces the rest of the path, and
    /// one that disables or teleports the body ends it.
    void MoveTo(Vec2 worldPosition) { destination_ = worldPosition; }

private:
    friend class ContactFinder;

    void WhenEnabled() override;
    void WhenDisabled() override;

    std::optional<Vec2> destination_;
    // The last step's move in the parent's space, along which the node is drawn.
    Vec2 from_;
    Vec2 to_;
};

}  // namespace Quondel
