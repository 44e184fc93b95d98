#pragma once

#include "engine/render/DrawContext.h"

namespace Quondel {

/// Hides, from the eye and from the pointer, whatever at or below its node lies outside the node's upright bounds.
class RectClip : public DrawModifier {
public:
    void Modify(DrawContext& context) const override {
        const Rect bounds = GetNode().WorldBounds();
        context.Clip = context.Clip ? context.Clip->Intersection(bounds) : bounds;
    }
};

}  // namespace Quondel
