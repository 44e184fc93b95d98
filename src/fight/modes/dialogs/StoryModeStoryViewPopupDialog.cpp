/*
 * Fetches the lines of one story when the dialog opens and steps through them with currentIndex_,
 * one step per OnFireNext. OnShowMent draws the current line, both its speaker and its text.
 * Moving past the last line closes the dialog.
 */
#include "fight/modes/dialogs/StoryModeStoryViewPopupDialog.h"

#include "base/Format.h"
#include "config/ConfigContext.h"
#include "config/resources/GameResources.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Text.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {

void StoryModeStoryViewPopupDialog::Describe(Fields<StoryModeStoryViewPopupDialog>& fields) {
    using Self = StoryModeStoryViewPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("NpcSpine", &Self::npcSpine_);
    fields.Add("NpcSpineShadow", &Self::npcSpineShadow_);
    fields.Add("MentText", &Self::mentText_);
    fields.Method("OnFireNext", &Self::OnFireNext);
}

Ref<StoryModeStoryViewPopupDialog> StoryModeStoryViewPopupDialog::OpenPopup(int chapter, int stage, StoryShowType type,
                                                                            Action close) {
    const Ref<StoryModeStoryViewPopupDialog> dialog =
        Open<StoryModeStoryViewPopupDialog>("StoryModeStoryViewPopupDialog", nullptr, std::move(close));
    // Runs once Open has returned, so an empty story closes a dialog that already exists, and the
    // caller still gets its reference.
    if (dialog) dialog->TryInit(chapter, stage, type);
    return dialog;
}

void StoryModeStoryViewPopupDialog::TryInit(int chapter, int stage, StoryShowType type) {
    storyList_ = Workbook().StoryModeConfigs().GetStoryList(chapter, stage, type);
    currentIndex_ = 0;
    if (storyList_.empty()) return CloseDialog();
    OnShowMent();
}

void StoryModeStoryViewPopupDialog::OnShowMent() {
    if (currentIndex_ >= storyList_.size()) return;
    const StoryModeStageStoryConfig& line = *storyList_[currentIndex_];

    // An Npc of 0 or less means no speaker. The null skeleton then hides both views below, and the
    // text is shown alone.
    const auto skeleton = line.Npc > 0 ? GameResources::LoadSDGhostSkeletonDataAsset(line.Npc) : nullptr;
    // A line without a speaker is the narrator's; the next speaker comes back into view.
    for (const Ref<SkeletonRenderer>& view : {npcSpine_, npcSpineShadow_}) {
        view->SetActive(skeleton != nullptr);
        if (!skeleton) continue;
        view->SetData(skeleton);
        view->Play(line.NpcAni, SkeletonRenderer::Repeat::Loop);
        view->SetEnabled(true);
    }
    if (skeleton) Tweens::Scale(npcSpineShadow_->GetNode(), line.NpcScale, ScaleSeconds);

    // The text is looked up by the row's own numbers: UniqueNum 12 with Index 3 gives
    // "storymode/story/12/3".
    const std::string key = Format("storymode/story/{0}/{1}", line.UniqueNum, line.Index);
    mentText_->Value = Translate(TextKey::BuiltFromRow(key));
}

void StoryModeStoryViewPopupDialog::OnFireNext() {
    if (!IsVisible() || currentIndex_ >= storyList_.size()) return;
    // With three lines, two taps move the index to 1 and 2, and the third makes it 3 and closes.
    // The index then stays at the size, so the check above drops further taps.
    if (++currentIndex_ < storyList_.size()) return OnShowMent();
    CloseDialog();
}

}  // namespace Quondel
