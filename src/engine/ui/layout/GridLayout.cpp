/*
 * Fills cells of one size, working on one axis at a time. Measuring an axis fixes the cell size
 * that arranging it uses, and arranging the widths settles columns_, from which the row count and
 * so the height follow; heights must therefore be measured after widths are arranged.
 */
#include "engine/ui/layout/GridLayout.h"

namespace Quondel {

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("Columns", &GridLayout::Columns);
    fields.Add("CellSize", &GridLayout::CellSize);
    fields.Add("Gap", &GridLayout::Gap);
    fields.Add("AlignLastRow", &GridLayout::AlignLastRow);
}

float GridLayout::MeasureChildren(int axis) {
    cell_[axis] = CellSize[axis];
    if (CellSize[axis] <= 0) {
        for (const LayoutItem& item : Items()) cell_[axis] = std::max(cell_[axis], item.WantedSize(axis));
    }
    if (axis == 1) return Span(1, RowCount());
    return Span(0, Columns > 0 ? Columns : ItemCount());
}

void GridLayout::ArrangeChildren(int axis, float room) {
    // With room 320, cells of 100 and a gap of 10, (320 + 10 + 0.5) / 110 gives 3 columns. At
    // least one is kept, since columns_ is a divisor below.
    const float stride = cell_[axis] + Gap[axis];
    // The half unit forgives rounding in a width that was made to fit exactly.
    if (axis == 0) columns_ = Columns > 0 ? Columns : std::max(Saturate<int>((room + Gap.x + 0.5f) / stride), 1);

    for (int i = 0; i < ItemCount(); ++i) {
        const int column = i % columns_;
        // With 8 items in 3 columns, item 7 is in column 1 of the row that starts at 6, so 8 - 6 =
        // 2 cells are aligned.
        const int cellsInRow = AlignLastRow ? std::min(columns_, ItemCount() - (i - column)) : columns_;
        const float lead = (room - Span(axis, axis == 0 ? cellsInRow : RowCount())) * LeadingShare(Align)[axis];
        Place(Items()[i], axis, lead + stride * static_cast<float>(axis == 0 ? column : i / columns_), cell_[axis]);
    }
}

float GridLayout::Span(int axis, int cells) const {
    return (cell_[axis] + Gap[axis]) * static_cast<float>(cells) - Gap[axis];
}

}  // namespace Quondel
