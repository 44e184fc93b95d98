#pragma once

#include "lobby/pages/MainPageViewBase.h"

namespace Quondel {

class ButtonControl;
class ChapterScenery;

namespace PX::UI {
class DialogUI;
class DialogUISystem;
}  // namespace PX::UI

/// The page that the lobby opens on: a browser over the normal chapters, from which a fight starts. Each chapter has a
/// background template of its own, which carries its buttons, texts and ghosts.
class MainPageFightViewNormal : public MainPageViewBase {
public:
    static void Describe(Fields<MainPageFightViewNormal>& fields);

    void OnFireOpenPage() override;

private:
    void OpenSettingPopup();
    void OpenCrossGamePopup();
    void OpenCandyPopup();
    void OpenCaptureRewardPopup();
    void OpenAchievementPopup();
    void OpenRankPopup();
    void WhenEnabled() override;
    void WhenDisabled() override;

    bool IsShown() const;
    void OnUpdateCloseDialog(PX::UI::DialogUI&, PX::UI::DialogUISystem&) { InternalOnUpdateView(); }
    void ShowChapter(int chapter);
    void InternalOnFireFightAction();

    void InternalBuildMainView(int chapter);
    void ShowBackground(int chapter);
    void BuildNavigation();
    void BuildGhosts();

    void InternalOnUpdateView();
    void UpdateStageText();
    void UpdatePassView();
    void InternalOnUpdateHeroView();

    Ref<Node> fightBGView_;
    /// Moves into each background, just above its scenery.
    Ref<Node> idleRewardView_;
    Ref<Node> heroView_;
    Ref<Node> captureRewardNewIcon_;
    Ref<Node> achievementNewIcon_;
    Ref<Node> rankButton_;
    Ref<Node> singleStageRankNewIcon_;

    Ref<Node> background_;
    Ref<ChapterScenery> scenery_;
    Ref<Node> avatar_;
    /// Below 1 until a chapter has been built.
    int chapterNum_ = -1;
};

}  // namespace Quondel
