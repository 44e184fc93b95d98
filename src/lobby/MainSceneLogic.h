#pragma once

#include "app/SceneLogic.h"
#include "config/GameEnums.h"
#include "config/LobbyPages.h"

namespace Quondel {

class MainPagesView;
class MainPageViewController;

/// The lobby. It joins the bottom menu to the pages, routes commands, keeps the menu's badges current, and greets the
/// player with whatever is due: the first guide, notices, the day's attendance reward.
class MainSceneLogic : public PX::SceneLogic {
public:
    static constexpr std::string_view SceneUniqName = "MainScene";

    static void Describe(Fields<MainSceneLogic>& fields);

    /// Where the lobby takes up a player who comes back from a fight.
    struct Return {
        PageView Page = PageView::FightNormalView;
        /// The normal chapter to show, or the challenge part for its dialog; -1 for none.
        int Chapter = -1;
        PostCommadOpenScene Command = PostCommadOpenScene::NONE;

        bool operator==(const Return&) const = default;
    };

    /// Goes to the lobby, which opens on that page. A page that this lobby lacks gives way to the normal fights.
    static void LoadLevel(Ref<PX::SceneLogic> current, PageView page = PageView::FightNormalView, int chapter = -1,
                          PostCommadOpenScene command = PostCommadOpenScene::NONE);
    /// `number` is the chapter fought, or in the challenge mode its part.
    static Return ReturnFromFight(FightPlayMode mode, int number);
    /// The page and the number that the lobby was asked for. They hold until the lobby has started.
    static PageView ReservedPageView();
    static int ReservedChapter();
    /// The mode dialog that a returning fight asked for. It waits until a lobby start after the first guide takes it.
    static PostCommadOpenScene PostCommand();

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
    /// Its turn come, unless it was told meanwhile or the clock has been put right.
    void OpenClockBehindMessage();
    void GoToPage(PageView page);

    Ref<MainPageViewController> pageController_;
    Ref<MainPagesView> pagesView_;
    Ref<Node> heroNewIcon_;
    Ref<Node> ghostNewIcon_;
    Ref<Node> shopNewIcon_;
    Ref<Node> contentsNewIcon_;
};

}  // namespace Quondel
