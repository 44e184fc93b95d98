/*
 * Lists the rewards of one challenge chapter, rebuilt from the tables and the player's record at
 * each view update. OpenPopup passes the chapter number in through the init callback, and
 * WhenCreated ties the cell factory to its prefab before cells can be popped.
 */
#include "fight/modes/dialogs/ChallengeModeChapterRewardPopupDialog.h"

#include "base/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/Layout.h"
#include "fight/modes/dialogs/ChallengeModeRewardBoxUi.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {

void ChallengeModeChapterRewardPopupDialog::Describe(Fields<ChallengeModeChapterRewardPopupDialog>& fields) {
    using Self = ChallengeModeChapterRewardPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("ChapterTitleText", &Self::chapterTitleText_);
    fields.Add("RewardPrefab", &Self::rewardPrefab_);
    fields.Add("RewardView", &Self::rewardView_);
}

Ref<ChallengeModeChapterRewardPopupDialog> ChallengeModeChapterRewardPopupDialog::OpenPopup(int chapterNumber) {
    const auto init = [chapterNumber](ChallengeModeChapterRewardPopupDialog& dialog) {
        dialog.currentChapterNumber_ = chapterNumber;
    };
    return Open<ChallengeModeChapterRewardPopupDialog>("ChallengeModeChapterRewardPopup", init);
}

void ChallengeModeChapterRewardPopupDialog::WhenCreated() {
    rewardListUis_.TryInit(rewardPrefab_);
}

void ChallengeModeChapterRewardPopupDialog::OnUpdateView() {
    // A negative number is not looked up at all; like an unknown chapter, it closes the dialog.
    const auto chapter = currentChapterNumber_ < 0
                             ? nullptr
                             : Workbook().StageConfigsDirector().GetChallengeModeConfig(currentChapterNumber_);
    if (!chapter) return CloseDialog();

    // Without this, each update would add its cells to those of the last.
    rewardListUis_.DoCleanup();
    const auto record = Logic().GetUserChallengeModePartInfo(chapter->PartNum);
    // With a RewardIndex of 4, chapter 4 shows only its repeat rewards, while chapter 5 shows both
    // kinds. A player without a record for the part sees both everywhere.
    if (!record || record->RewardIndex < chapter->ChapterNumber) {
        for (const InGameRewardInfo& reward : chapter->InGameRewards)
            rewardListUis_.Pop()->TrySetRewardInfo(reward, true);
    }
    for (const InGameRewardInfo& reward : chapter->RepeatRewards) rewardListUis_.Pop()->TrySetRewardInfo(reward, false);
    chapterTitleText_->Value = Format("Lv.{0:D2}", chapter->Index);
    Layout::Run(GetNode());
}

}  // namespace Quondel
