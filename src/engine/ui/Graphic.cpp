/*
 * Finds the graphic under a screen point by collecting the draw order afresh and walking it
 * backwards, so that what is drawn last is asked first.
 */
#include "engine/ui/Graphic.h"

#include "engine/EngineLocal.h"
#include "engine/render/DrawOrder.h"

namespace Quondel {
namespace {

EngineLocal<DrawOrder> order;

Graphic* Hit(const DrawOrder::Pass& pass, const DrawOrder::Item& item, Vec2 point) {
    // Items outside a canvas have no canvas order and are never hit.
    if (!item.Context.CanvasOrder || !item.Context.BlocksPointer || !pass.Draws(item)) return nullptr;
    auto* graphic = dynamic_cast<Graphic*>(item.What);
    if (!graphic || !graphic->TakesPointer || !pass.ClipOf(item).Contains(point)) return nullptr;

    const Node& node = graphic->GetNode();
    const Affine toScreen = pass.ToScreen * node.ToWorld();
    // A node flattened to no area has no inverse transform, so the determinant is checked first.
    // Testing in local space keeps the hit exact for rotated nodes.
    return toScreen.Determinant() != 0 && node.LocalRect().Contains(toScreen.Inverse().Point(point)) ? graphic
                                                                                                     : nullptr;
}

}  // namespace

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("TakesPointer", &Graphic::TakesPointer);
}

Ref<Graphic> Graphic::TopmostAt(Vec2 point) {
    order->Collect();
    // Passes form the outer loop because a later pass draws over everything in an earlier one.
    for (const DrawOrder::Pass& pass : order->Passes() | std::views::reverse) {
        for (const DrawOrder::Item& item : order->Items() | std::views::reverse) {
            if (Graphic* graphic = Hit(pass, item, point)) return graphic;
        }
    }
    return nullptr;
}

}  // namespace Quondel
