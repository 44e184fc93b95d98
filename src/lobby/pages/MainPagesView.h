#pragma once

#include <vector>

#include "config/LobbyPages.h"
#include "lobby/pages/MainPageViewBase.h"

namespace Quondel {

/// Keeps one page open at a time. It hides the pages when it is created, so it stands after them in its scene: their
/// own create hooks must have run by then.
class MainPagesView : public Component {
public:
    static void Describe(Fields<MainPagesView>& fields);

    PageView CurrentPageView() const { return current_; }
    Ref<MainPageViewBase> ActivePage() const { return FindPageView(current_); }
    /// Null for a page that the scene lacks.
    Ref<MainPageViewBase> FindPageView(PageView view) const;

    void OnFireGoPageView(PageView view);

private:
    void WhenCreated() override;
    void EachFrame() override;

    std::vector<Ref<MainPageViewBase>> pages_;
    Ref<CanvasGroup> bottomMenuCanvas_;
    PageView current_ = PageView::NumValues;
};

}  // namespace Quondel
