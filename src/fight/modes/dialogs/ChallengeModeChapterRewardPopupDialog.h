#pragma once

#include "framework/containers/InHierarchyPrefabFactory.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ChallengeModeRewardBoxUi;
class Text;

/// What one challenge chapter pays: its first-clear rewards until it is cleared, then what every clear pays.
class ChallengeModeChapterRewardPopupDialog final : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/ChallengeModeChapterRewardPopup";
    static void Describe(Fields<ChallengeModeChapterRewardPopupDialog>& fields);

    /// `chapterNumber` is the chapter's number over all parts.
    static Ref<ChallengeModeChapterRewardPopupDialog> OpenPopup(int chapterNumber);

    void OnUpdateView() override;

private:
    void WhenCreated() override;

    Ref<Text> chapterTitleText_;
    Ref<ChallengeModeRewardBoxUi> rewardPrefab_;
    Ref<Node> rewardView_;
    InHierarchyPrefabFactory<ChallengeModeRewardBoxUi> rewardListUis_;
    int currentChapterNumber_ = 1;
};

}  // namespace Quondel
