/*
 * Replaces the coasting of the scroll view with a pull towards the page in page_, so turning a
 * page only changes that number and Coast does the sliding in later frames. Pages are the active
 * children of the content, counted anew at each call, so hiding one renumbers those after it.
 */
#include "engine/ui/controls/PageView.h"

#include <ranges>

#include "engine/ui/layout/Layout.h"

namespace Quondel {
namespace {

/// A drag that ends faster than this turns the page, however short it was.
constexpr float FlickSpeed = 400;
/// Of the exponential approach to a page, per second.
constexpr float SlideRate = 12;

}  // namespace

int PageView::PageCount() const {
    int count = 0;
    for (const Node& child : Content->Children()) count += child.IsActive();
    return count;
}

void PageView::ChangePage(int page) {
    page = std::max(std::min(page, PageCount() - 1), 0);
    if (std::exchange(page_, page) != page) PageChanged.Fire(page);
}

void PageView::JumpToPage(int page) {
    ChangePage(page);
    Layout::Run(*Content);
    SetOffset(0, OffsetOf(page_));
}

void PageView::WhenDragEnds(const PointerEvent& event) {
    ScrollView::WhenDragEnds(event);
    const int nearest = NearestPage();
    const float speed = Velocity().x;
    // The speed must be read before StopMovement clears it. A positive one means the content moves
    // left, towards the next page.
    const bool isFlick = nearest == page_ && std::abs(speed) > FlickSpeed;
    StopMovement();
    ChangePage(isFlick ? page_ + (speed > 0 ? 1 : -1) : nearest);
}

void PageView::Coast(int axis, float seconds) {
    // Pages may have gone since.
    ChangePage(page_);
    const float target = OffsetOf(page_);
    // The exponential makes the slide independent of the frame rate: in a sixtieth of a second
    // about 82% of the distance is left. The last half unit is skipped.
    const float left = (Offset()[axis] - target) * std::exp(-SlideRate * seconds);
    SetOffset(axis, std::abs(left) < 0.5f ? target : target + left);
}

float PageView::OffsetOf(int page) const {
    for (const Node& child : Content->Children()) {
        if (child.IsActive() && page-- == 0) return OffsetThatCentres(child).x;
    }
    return 0;
}

int PageView::NearestPage() const {
    const auto distance = [this](int page) { return std::abs(OffsetOf(page) - Offset().x); };
    // At least one candidate, since the minimum of an empty range is undefined.
    return std::ranges::min(std::views::iota(0, std::max(PageCount(), 1)), {}, distance);
}

}  // namespace Quondel
