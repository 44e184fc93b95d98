#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutItem.h"

namespace Quondel {

/// A layout of a node's active children. Disable it to move them by hand.
class LayoutGroup : public Layout {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    /// At the sides, and at the top and the bottom. A single edge can be given its own.
    Vec2 Padding;
    std::optional<float> PaddingLeft, PaddingTop, PaddingRight, PaddingBottom;
    /// Where the children go when there is room to spare.
    Alignment Align = Alignment::Center;

    /// What the children and the padding need, as of the last run.
    Vec2 PreferredSize() const { return preferred_; }
    /// Lays out now, and makes the node as large as the children need along an axis.
    void Fit(int axis);

protected:
    // Distances are measured inside the padding, from the left and from the top.

    virtual float MeasureChildren(int axis) = 0;
    virtual void ArrangeChildren(int axis, float room) = 0;

    const std::vector<LayoutItem>& Items() const { return items_; }
    void Place(const LayoutItem& item, int axis, float start, float size) const;

    void Measure(int axis) override;
    void Arrange(int axis) override;

private:
    float InnerSize(int axis) const;
    float LeadingPadding(int axis) const;
    float TotalPadding(int axis) const;

    std::vector<LayoutItem> items_;
    Vec2 preferred_;
};

}  // namespace Quondel
