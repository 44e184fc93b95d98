/*
 * Switches between the lobby's pages, closing the old one before opening the new, and passes each
 * frame to the open page alone. Before the first switch no page has been chosen.
 */
#include "lobby/pages/MainPagesView.h"

#include "engine/EngineTime.h"

namespace Quondel {

void MainPagesView::Describe(Fields<MainPagesView>& fields) {
    fields.Add("PageView", &MainPagesView::pages_);
    fields.Add("BottomMenuCanvas", &MainPagesView::bottomMenuCanvas_);
}

void MainPagesView::WhenCreated() {
    bottomMenuCanvas_->Alpha = 1;
    for (const Ref<MainPageViewBase>& page : pages_) {
        if (page) page->SetActive(false);
    }
}

Ref<MainPageViewBase> MainPagesView::FindPageView(PageView view) const {
    const auto index = static_cast<std::size_t>(view);
    return index < pages_.size() ? pages_[index] : nullptr;
}

void MainPagesView::OnFireGoPageView(PageView view) {
    if (!IsActiveInHierarchy() || view == current_ || !FindPageView(view)) return;
    // The exchange makes current_ name the new page while the old one is still closing, and
    // ActivePage below relies on it.
    if (const Ref<MainPageViewBase> previous = FindPageView(std::exchange(current_, view))) previous->OnFireClosePage();
    ActivePage()->OnFireOpenPage();
}

void MainPagesView::EachFrame() {
    if (const Ref<MainPageViewBase> page = ActivePage()) page->OnUpdateFrame(EngineTime::Delta());
}

}  // namespace Quondel
