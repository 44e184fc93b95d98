#pragma once

#include "engine/render/DrawContext.h"

namespace Quondel {

/// Fades, locks or lets the pointer through everything at and below its node.
class CanvasGroup : public DrawModifier {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    /// Whether every group at or above the node is interactable.
    static bool AllowsInteraction(const Node& node);
    /// The product of their alphas.
    static float AlphaOf(const Node& node);

    float Alpha = 1;
    bool Grey = false;
    /// When false, the controls below are disabled but still take the pointer.
    bool Interactable = true;
    /// When false, the pointer passes through.
    bool BlocksPointer = true;

    void Modify(DrawContext& context) const override;
};

}  // namespace Quondel
