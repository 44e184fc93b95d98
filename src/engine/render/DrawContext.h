#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"

namespace Quondel {

class Camera;

/// A place in the order of drawing. Equal ones are drawn in the order of the hierarchy.
struct SortKey {
    /// The sorting layers are the lines of content/SortingLayers.txt, back to front. An empty name is "Default".
    static SortKey Of(std::string_view sortingLayer, int order, const Node& node);

    int Layer = 0;
    int Order = 0;
    /// A lower z is nearer.
    float Nearness = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// What a renderer takes over from the nodes above it.
struct DrawContext {
    /// Set inside a canvas.
    std::optional<SortKey> CanvasOrder;
    /// Set inside a canvas in camera space: the only camera that draws it, or null for straight onto the screen.
    std::optional<const Camera*> OnlyCamera;
    /// In the world.
    std::optional<Rect> Clip;
    float Alpha = 1;
    bool Grey = false;
    bool BlocksPointer = true;
};

/// A component that changes, while it is enabled, how its node and everything below it is drawn.
class DrawModifier : public Component {
public:
    virtual void Modify(DrawContext& context) const = 0;
};

}  // namespace Quondel
