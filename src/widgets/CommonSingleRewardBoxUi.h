#pragma once

#include "config/rewards/InGameRewardInfo.h"
#include "engine/scene/Component.h"

namespace Quondel {

class ButtonControl;
class Image;
class Text;

/// The cell of nearly every reward list: an icon, a name and a count. A tap names the reward in a tooltip.
class CommonSingleRewardBoxUi : public Component {
public:
    static void Describe(Fields<CommonSingleRewardBoxUi>& fields);

    // A template may leave out any of these.
    Ref<Text> RewardName;
    Ref<Text> RewardCount;
    Ref<Image> RewardImage;
    /// Takes the tap in the image's place.
    Ref<ButtonControl> ToolTipButton;
    /// Shown for a weapon only: the ground of its grade, under the image, and the grade's name.
    Ref<Image> GradeImage;
    Ref<Text> GradeText;

    bool IsUseShowToolTip = true;

    /// Shows the cell. An invalid reward is a logged error, and changes nothing.
    virtual void TrySetRewardInfo(const InGameRewardInfo& reward);
    /// An empty slot: no picture, and a count of 0.
    void ShowNothing();
    /// For a reward that is taken or out of reach.
    void SetAsGrayMaterial(bool gray);

private:
    void ShowGrade(const InGameRewardInfo& reward);
    ButtonControl& TapTarget() const;
};

}  // namespace Quondel
