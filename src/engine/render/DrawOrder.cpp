/*
 * Builds the passes from the cameras and the items from a walk down the node tree, then sorts the
 * items by key. Items are listed once for all passes, and each pass decides through Draws and
 * ClipOf which of them it shows and where.
 */
#include "engine/render/DrawOrder.h"

#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

namespace Quondel {

bool DrawOrder::Pass::Draws(const Item& item) const {
    // An OnlyCamera that holds null matches the pass without a camera. Items that have none set
    // are left to the cameras that see their layer.
    if (item.Context.OnlyCamera) return *item.Context.OnlyCamera == Through;
    return Through && Through->Sees(item.What->GetNode().Layer);
}

Rect DrawOrder::Pass::ClipOf(const Item& item) const {
    const std::optional<Rect>& clip = item.Context.Clip;
    if (!clip) return Viewport;
    return Viewport.Intersection({glm::round(ToScreen.Point(clip->Min)), glm::round(ToScreen.Point(clip->Max))});
}

void DrawOrder::Collect() {
    CollectPasses();
    items_.clear();
    Scenes::ForEachTopNode([this](const Node& top) { Visit(top, {}); });

    // The sequence does what a stable sort would, without its buffer.
    const auto place = [](const Item& item) { return std::tie(item.Key, item.Sequence); };
    if (!std::ranges::is_sorted(items_, {}, place)) std::ranges::sort(items_, {}, place);
}

void DrawOrder::CollectPasses() {
    passes_.clear();
    for (const Camera* camera : Camera::All()) {
        // Cameras of equal order stay in the order of Camera::All. The pass without a camera must
        // be added after the loop, since the search reads Through of each pass.
        const auto later =
            std::ranges::upper_bound(passes_, camera->Order, {}, [](const Pass& pass) { return pass.Through->Order; });
        passes_.insert(later, {camera, camera->ToScreen(), camera->PixelRect()});
    }
    passes_.push_back({nullptr, {}, Screen::Bounds()});
}

void DrawOrder::Visit(const Node& node, DrawContext context) {
    if (!node.IsActiveInHierarchy()) return;

    // All modifiers run before any renderer is listed, so their order among the node's components
    // does not matter to its renderers. The context is a copy, so changes reach the children but
    // not the siblings.
    for (const Component& component : node.Components()) {
        const auto* modifier = dynamic_cast<const DrawModifier*>(&component);
        if (modifier && modifier->IsLive()) modifier->Modify(context);
    }
    for (Component& component : node.Components()) {
        auto* renderer = dynamic_cast<Renderer*>(&component);
        if (!renderer || !renderer->IsLive()) continue;
        const bool followsCanvas = context.CanvasOrder && renderer->SortingLayer.empty();
        const SortKey key =
            followsCanvas ? *context.CanvasOrder : SortKey::Of(renderer->SortingLayer, renderer->SortingOrder, node);
        items_.push_back({renderer, context, key, static_cast<int>(items_.size())});
    }
    for (const Node& child : node.Children()) Visit(child, context);
}

}  // namespace Quondel
