#pragma once

#include "app/SceneLogic.h"
#include "lobby/pages/PageView.h"

namespace Quondel {

class MainPagesView;
class MainPageViewController;

/// The lobby. It joins the bottom menu to the pages, routes commands, keeps the menu's badges current, and greets the
/// player with whatever is due: the first guide, notices, the day's attendance reward.
class MainSceneLogic : public PX::SceneLogic {
public:
    static constexpr std::string_view SceneUniqName = "MainScene";

    static void Describe(Fields<MainSceneLogic>& fields);

    /// Goes to the lobby, which opens on that page.
    static void LoadLevel(Ref<PX::SceneLogic> current, PageView page = PageView::FightNormalView);

    std::string_view SceneName() const override { return SceneUniqName; }

    /// With nothing left to close, asks whether to quit.
    bool OnBackBtn() override;
    using SceneLogic::OnFireCommand;
    /// Never claims a command, so later receivers get it too.
    bool OnFireCommand(IngameCommandVal command, const std::string& parameter) override;

    /// Refreshes the badges.
    void OnUpdateView();

private:
    void WhenCreated() override;
    void WhenStarted() override;

    void OnFireChangePageView(PageView previous, PageView current);
    void GoToPage(PageView page);

    Ref<MainPageViewController> pageController_;
    Ref<MainPagesView> pagesView_;
    Ref<Node> heroNewIcon_;
    Ref<Node> ghostNewIcon_;
    Ref<Node> shopNewIcon_;
};

}  // namespace Quondel
