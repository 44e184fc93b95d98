#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawContext.h"

namespace Quondel {

class Renderer;

/// Lists the live renderers camera by camera, back to front. Drawing and the pointer both go by it.
class DrawOrder {
public:
    struct Item {
        Renderer* What;
        DrawContext Context;
        SortKey Key;
        int Sequence;
    };

    /// What one camera draws. The last has no camera, and holds the canvases that have none.
    struct Pass {
        const Camera* Through;
        Affine ToScreen;
        Rect Viewport;

        bool Draws(const Item& item) const;
        /// In screen points.
        Rect ClipOf(const Item& item) const;
    };

    /// What it lists is good until the scenes change.
    void Collect();

    std::span<const Pass> Passes() const { return passes_; }
    std::span<const Item> Items() const { return items_; }

private:
    void CollectPasses();
    void Visit(const Node& node, DrawContext context);

    std::vector<Pass> passes_;
    std::vector<Item> items_;
};

}  // namespace Quondel
