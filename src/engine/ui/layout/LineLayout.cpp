/*
 * Puts children one after another along axis_ and aligns them across it. Measuring adds up the
 * sizes along the line and takes the largest across it. Arranging shares out what is left or
 * lacking along the line. As widths are arranged before heights are measured, a text that was
 * narrowed here then asks for its wrapped height.
 */
#include "engine/ui/layout/LineLayout.h"

namespace Quondel {

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("Gap", &LineLayout::Gap);
    fields.Add("Stretch", &LineLayout::Stretch);
    fields.Add("Equal", &LineLayout::Equal);
}

float LineLayout::MeasureChildren(int axis) {
    float sum = 0;
    float largest = 0;
    for (const LayoutItem& item : Items()) {
        const float size = item.WantedSize(axis);
        sum += size;
        largest = std::max(largest, size);
    }
    if (axis != axis_) return largest;
    // For sizes 30, 50 and 40 with a gap of 10, the plain sum gives 140, while equal shares need 3
    // * 50 + 20 = 170 to hold the largest.
    return (Equal ? largest * static_cast<float>(Items().size()) : sum) + TotalGap();
}

void LineLayout::ArrangeChildren(int axis, float room) {
    if (axis == axis_) return ArrangeAlong(room);
    ArrangeAcross(axis, room);
}

float LineLayout::TotalGap() const {
    return Gap * static_cast<float>(Items().size() - 1);
}

float LineLayout::FlexOf(const LayoutItem& item) const {
    if (Equal) return 1;
    return item.Flexible() > 0 ? item.Flexible() : item.Stretches(axis_) ? 1.0f : 0.0f;
}

float LineLayout::BaseLength(const LayoutItem& item) const {
    // Equal children start from nothing, so the whole room less the gaps is shared by their equal
    // flex.
    return Equal ? 0 : item.WantedSize(axis_);
}

void LineLayout::ArrangeAlong(float room) {
    // Heights give way only where the anchors stretch, because a wrapped text cannot do with less
    // height.
    const auto givesWay = [this](const LayoutItem& item) {
        return item.Stretches(axis_) || (axis_ == 0 && item.Hugs(0));
    };

    float spare = room - TotalGap();
    float flex = 0;
    float yielding = 0;
    for (const LayoutItem& item : Items()) {
        spare -= BaseLength(item);
        flex += FlexOf(item);
        if (givesWay(item)) yielding += BaseLength(item);
    }
    const float growth = spare > 0 && flex > 0 ? spare / flex : 0;
    // With room 200, a gap of 10, a yielding 120 and a fixed 110, spare is -40 and shrinkage 1/3:
    // the first becomes 80, and 80 + 10 + 110 fills the room. The cap at 1 keeps lengths from
    // going negative.
    const float shrinkage = spare < 0 && yielding > 0 ? std::min(-spare / yielding, 1.0f) : 0;

    // Alignment moves the line by what growth or shrinkage has not used up, which is 0 when either
    // could absorb it all.
    float start = (spare - growth * flex + shrinkage * yielding) * LeadingShare(Align)[axis_];
    for (const LayoutItem& item : Items()) {
        const float length = BaseLength(item) * (givesWay(item) ? 1 - shrinkage : 1) + growth * FlexOf(item);
        Place(item, axis_, start, length);
        start += length + Gap;
    }
}

void LineLayout::ArrangeAcross(int axis, float room) {
    for (const LayoutItem& item : Items()) {
        float size = Stretch || item.Stretches(axis) ? room : item.WantedSize(axis);
        // A hugging width is held to the room so that its text wraps.
        if (axis == 0 && item.Hugs(0)) size = std::min(size, room);
        Place(item, axis, (room - size) * LeadingShare(Align)[axis], size);
    }
}

}  // namespace Quondel
