/*
 * Fills a reward cell through its base class and then sets the first-clear mark. An invalid reward
 * goes to the base alone and leaves the mark as it was.
 */
#include "fight/modes/dialogs/ChallengeModeRewardBoxUi.h"

namespace Quondel {

void ChallengeModeRewardBoxUi::Describe(Fields<ChallengeModeRewardBoxUi>& fields) {
    fields.Inherit<CommonSingleRewardBoxUi>();
    fields.Add("FirstClearMentText", &ChallengeModeRewardBoxUi::FirstClearMentText).Optional();
}

void ChallengeModeRewardBoxUi::TrySetRewardInfo(const InGameRewardInfo& reward, bool isFirstClearReward) {
    if (!reward.IsValid()) return CommonSingleRewardBoxUi::TrySetRewardInfo(reward);  // logs it
    IsUseShowToolTip = true;
    CommonSingleRewardBoxUi::TrySetRewardInfo(reward);
    // Set both ways, since a reused cell may still show the mark.
    if (FirstClearMentText) FirstClearMentText->SetActive(isFirstClearReward);
}

}  // namespace Quondel
