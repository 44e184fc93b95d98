/*
 * Shows how a story fight ended and lets an ad pay the stage's reward again. OpenPopup picks a
 * template by the outcome and stores the shared result; OnUpdateView then combines that result
 * with the stage's config row to fill the view. A press on the ad button sends the row's reward to
 * the game logic, and OnAdRewarded updates the view once the ad has paid.
 */
#include "fight/modes/dialogs/FightStoryModeResultPopupDialog.h"

#include "base/Format.h"
#include "config/ConfigContext.h"
#include "config/Const_Values.h"
#include "config/modes/StoryModeConfigManagement.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/handover/FightResultInfo.h"
#include "playerdata/records/Workbook.h"
#include "widgets/RewardIcon.h"

namespace Quondel {
namespace {

// Found by chapter and stage together; callers check the row for null before they use it.
std::shared_ptr<const StoryModeStageConfig> StageOf(const FightResultInfo& result) {
    return Workbook().StoryModeConfigs().GetStageConfig(result.ChapterNumber, result.StageNumber);
}

}  // namespace

void FightStoryModeResultPopupDialog::Describe(Fields<FightStoryModeResultPopupDialog>& fields) {
    using Self = FightStoryModeResultPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("StageName", &Self::stageName_);
    fields.Add("RewardCount", &Self::rewardCount_).Optional();
    fields.Add("RewardImage", &Self::rewardImage_).Optional();
    fields.Add("AdRewardButton", &Self::adRewardButton_).Optional();
    fields.Method("OnFireAdReward", &Self::OnFireAdReward);
}

Ref<FightStoryModeResultPopupDialog> FightStoryModeResultPopupDialog::OpenPopup(std::shared_ptr<FightResultInfo> result,
                                                                                Action close) {
    const std::string_view path = Templates[result->IsClearStage ? 0 : 1];
    // The dialog is named after the last part of its path, here StoryMode_ResultPopup or
    // StoryMode_ResultPopup_Fail, so the two outcomes have different names.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    const auto init = [&](FightStoryModeResultPopupDialog& dialog) { dialog.TryInit(result); };
    return OpenFrom<FightStoryModeResultPopupDialog>(path, name, init, std::move(close));
}

void FightStoryModeResultPopupDialog::TryInit(std::shared_ptr<FightResultInfo> result) {
    result_ = std::move(result);
    // Undoes the lock that OnAdRewarded sets, so that a new result can offer its ad.
    if (adRewardButton_) adRewardButton_->SetInteractable(true);
}

void FightStoryModeResultPopupDialog::OnUpdateView() {
    if (!result_) return;
    stageName_->Value = TranslateFormat("storymode/fmt/stage"_key, StoryChapterName(result_->ChapterNumber),
                                        result_->ChapterNumber, result_->StageNumber);
    ShowRewardCount(result_->AcquireHammer);
    const auto row = StageOf(*result_);
    if (rewardImage_ && row) rewardImage_->Sprite = RewardIcon(row->Reward);
}

void FightStoryModeResultPopupDialog::ShowRewardCount(int count) {
    if (rewardCount_) rewardCount_->Value = Format("x {0}", count);
}

void FightStoryModeResultPopupDialog::OnFireAdReward() {
    // Without a result or a config row there is no reward to name, and the press does nothing.
    const auto row = result_ ? StageOf(*result_) : nullptr;
    if (!row) return;
    Logic().OnExecuteAdvertisement(Const_Values::ADS_UNIT_ID_REWARDAD, row->Reward, true,
                                   {this, &FightStoryModeResultPopupDialog::OnAdRewarded});
}

void FightStoryModeResultPopupDialog::OnAdRewarded(bool rewarded) {
    // The answer may come after the dialog has closed, and then there is no view to update.
    if (!rewarded || !IsVisible()) return;
    Tell("common/msg/rewardreceived"_key);
    // Locks the button so that the ad pays once for this result.
    if (adRewardButton_) adRewardButton_->SetInteractable(false);
    // Shows the fight's own reward plus the same again: 30 becomes "x 60".
    ShowRewardCount(result_->AcquireHammer * 2);
}

}  // namespace Quondel
