#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Quondel {

/// Children one after another. Where the width runs out, those that hug their content give way, so that texts wrap.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& fields);

    float Gap = 0;
    /// Every child fills the line's breadth.
    bool Stretch = false;
    /// The children share the line's length equally.
    bool Equal = false;

protected:
    explicit LineLayout(int axis) : axis_(axis) {}

    void SetAxis(int axis) { axis_ = axis; }
    float MeasureChildren(int axis) override;
    void ArrangeChildren(int axis, float room) override;

private:
    float TotalGap() const;
    float FlexOf(const LayoutItem& item) const;
    /// Before the room that is left or lacking has been shared out.
    float BaseLength(const LayoutItem& item) const;
    void ArrangeAlong(float room);
    void ArrangeAcross(int axis, float room);

    int axis_;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) { Align = Alignment::Top; }
};

}  // namespace Quondel
