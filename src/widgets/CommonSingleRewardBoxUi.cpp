/*
 * Fills a cell from one reward: name, count, weapon grade and picture, then a tap handler that
 * opens the tooltip on the picture's node. Widgets are optional, so each step checks for its own.
 * A cell can be filled repeatedly, and each filling sets visibility again, which also brings the
 * picture back after ShowNothing.
 */
#include "widgets/CommonSingleRewardBoxUi.h"

#include "base/Log.h"
#include "config/equipment/EquipItemConfigs.h"
#include "config/rewards/RewardUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ButtonControl.h"
#include "widgets/RewardIcon.h"
#include "widgets/RewardToolTipBox.h"

namespace Quondel {

void CommonSingleRewardBoxUi::Describe(Fields<CommonSingleRewardBoxUi>& fields) {
    fields.Add("RewardName", &CommonSingleRewardBoxUi::RewardName).Optional();
    fields.Add("RewardCount", &CommonSingleRewardBoxUi::RewardCount).Optional();
    fields.Add("RewardImage", &CommonSingleRewardBoxUi::RewardImage).Optional();
    fields.Add("ToolTipButton", &CommonSingleRewardBoxUi::ToolTipButton).Optional();
    fields.Add("GradeImage", &CommonSingleRewardBoxUi::GradeImage).Optional();
    fields.Add("GradeText", &CommonSingleRewardBoxUi::GradeText).Optional();
    fields.Add("IsUseShowToolTip", &CommonSingleRewardBoxUi::IsUseShowToolTip);
}

void CommonSingleRewardBoxUi::TrySetRewardInfo(const InGameRewardInfo& reward) {
    if (!reward.IsValid()) {
        Log::Error("CommonSingleRewardBoxUi : RewardInfo Error! = Reward:{0} / Count:{1} / Identity:{2}", reward.Reward,
                   reward.Count, reward.Identity);
        return;
    }
    SetActive(true);
    if (RewardName) RewardName->Value = RewardItemName(reward);
    if (RewardCount) RewardCount->Value = Format("{0:N0}", reward.Count);
    ShowGrade(reward);
    // The tooltip is anchored to the picture, so without one no tap is set up, even where a
    // ToolTipButton exists.
    if (!RewardImage) return;

    RewardImage->SetActive(true);
    RewardImage->Sprite = RewardIcon(reward);
    if (!IsUseShowToolTip) return;
    // The handler holds its own copy of the reward, because the caller's reference may be gone by
    // the time of the tap. Assigning Action replaces the handler of an earlier reward.
    TapTarget().Action = {this,
                          [this, reward] { RewardToolTipBox::Show(RewardItemName(reward), RewardImage->GetNode()); }};
}

void CommonSingleRewardBoxUi::ShowGrade(const InGameRewardInfo& reward) {
    // Null stands for other rewards and for weapons unknown to the workbook. Both hide the grade
    // widgets, so a reused cell keeps nothing of an earlier weapon.
    const auto weapon = RewardWeapon(reward);
    if (GradeImage) {
        GradeImage->SetActive(weapon != nullptr);
        GradeImage->Sprite = RewardBackground(reward);
    }
    if (GradeText) {
        GradeText->SetActive(weapon != nullptr);
        GradeText->Value = weapon ? weapon->GradeString() : std::string();
    }
}

void CommonSingleRewardBoxUi::ShowNothing() {
    if (GradeImage) GradeImage->SetActive(false);
    if (GradeText) GradeText->SetActive(false);
    if (RewardImage) RewardImage->SetActive(false);
    if (RewardCount) RewardCount->Value = "0";
}

// The state lasts until the next call. TrySetRewardInfo does not reset it, so a reused cell needs
// a call with false.
void CommonSingleRewardBoxUi::SetAsGrayMaterial(bool gray) {
    if (RewardImage) RewardImage->Grey = gray;
    if (RewardCount) RewardCount->Grey = gray;
    if (RewardName) RewardName->Grey = gray;
}

// Requires RewardImage when there is no ToolTipButton. GetOrAdd lets repeated fillings reuse the
// same components on the picture.
ButtonControl& CommonSingleRewardBoxUi::TapTarget() const {
    if (ToolTipButton) return *ToolTipButton;
    RewardImage->TakesPointer = true;
    RewardImage->GetNode().GetOrAdd<Button>();
    return *RewardImage->GetNode().GetOrAdd<ButtonControl>();
}

}  // namespace Quondel
