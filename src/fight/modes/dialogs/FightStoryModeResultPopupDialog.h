#pragma once

#include <array>
#include <memory>

#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ButtonControl;
class Image;
class Text;
struct FightResultInfo;

/// The end of a story fight: the stage, what it paid, and an ad that pays the stage's reward once more.
class FightStoryModeResultPopupDialog final : public GameDialog {
public:
    /// For a cleared stage, and for a lost fight.
    static constexpr std::array<std::string_view, 2> Templates = {"Prefab/Popup/StoryMode/StoryMode_ResultPopup",
                                                                  "Prefab/Popup/StoryMode/StoryMode_ResultPopup_Fail"};

    static void Describe(Fields<FightStoryModeResultPopupDialog>& fields);

    /// `close` runs when the player closes it, or at once when it cannot open.
    static Ref<FightStoryModeResultPopupDialog> OpenPopup(std::shared_ptr<FightResultInfo> result, Action close);

    bool OnBackButtonCloseAction() override { return false; }

private:
    void TryInit(std::shared_ptr<FightResultInfo> result);
    void OnUpdateView() override;
    void OnFireAdReward();
    void OnAdRewarded(bool rewarded);
    void ShowRewardCount(int count);

    Ref<Text> stageName_;
    Ref<Text> rewardCount_;
    Ref<Image> rewardImage_;
    Ref<ButtonControl> adRewardButton_;

    std::shared_ptr<FightResultInfo> result_;
};

}  // namespace Quondel
