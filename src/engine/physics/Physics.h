#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace Quondel {

/// Contact detection. Nothing falls, pushes or bounces by itself.
class Physics {
public:
    static constexpr std::uint32_t AllLayers = ~0u;

    /// Lets the colliders of two different layers meet. At first none do.
    static void Pair(Layer a, Layer b);

    // Queries see triggers too, and every collider where it stands now. `layers` is a sum of Layer::Bit.

    /// Replaces the contents of `found`, which a caller may keep to save allocating.
    static void OverlapCircle(Vec2 centre, float radius, std::uint32_t layers, std::vector<Ref<Collider>>& found);
    static std::vector<Ref<Collider>> OverlapPoint(Vec2 point, std::uint32_t layers = AllLayers);
};

}  // namespace Quondel
