#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Quondel {

/// Children in cells of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    GridLayout() { Align = Alignment::Top; }

    /// 0 for as many as fit.
    int Columns = 0;
    /// Where 0, that of the largest child.
    Vec2 CellSize;
    Vec2 Gap;
    /// Aligns a row that is not full on its own, instead of keeping it to the columns.
    bool AlignLastRow = false;

protected:
    float MeasureChildren(int axis) override;
    void ArrangeChildren(int axis, float room) override;

private:
    int ItemCount() const { return static_cast<int>(Items().size()); }
    int RowCount() const { return (ItemCount() - 1) / columns_ + 1; }
    float Span(int axis, int cells) const;

    Vec2 cell_;
    int columns_ = 1;
};

}  // namespace Quondel
