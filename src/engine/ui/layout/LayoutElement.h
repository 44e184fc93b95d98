#pragma once

#include "engine/scene/Component.h"

namespace Quondel {

/// Tells the layout around a node how to treat it.
class LayoutElement final : public Component {
public:
    static void Describe(Fields<LayoutElement>& fields);

    /// Where above 0, it stands for the node's size.
    Vec2 Preferred;
    /// No size is less than this.
    Vec2 Minimum;
    /// The node's share of the room that is left along a row or a column.
    float Flexible = 0;
    /// Leaves the node to its anchors, as for a background or a badge.
    bool Ignore = false;
};

}  // namespace Quondel
