#pragma once

#include "engine/ui/controls/ScrollView.h"

namespace Quondel {

/// A horizontal scroll view that comes to rest with one of the content's active children in the middle.
class PageView : public ScrollView {
public:
    PageView() { Direction = ScrollDirection::Horizontal; }

    Event<int> PageChanged;

    int PageCount() const;
    /// From 0. The page that is shown, or is being slid to.
    int CurrentPage() const { return page_; }
    /// Slides there. Clamped to the pages.
    void ChangePage(int page);
    void JumpToPage(int page);

    void WhenDragEnds(const PointerEvent& event) override;
    /// The wheel is left to a list around the pages.
    bool TakesScroll(Vec2) const override { return false; }

protected:
    void Coast(int axis, float seconds) override;

private:
    float OffsetOf(int page) const;
    int NearestPage() const;

    int page_ = 0;
};

}  // namespace Quondel
