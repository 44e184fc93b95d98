/*
 * Draws rewards for the ghost capture dialog in two forms: a revealed set of cells, and rows that
 * each stand for one tier. RewardRevealView hands its rewards to the cells in order, and each cell
 * picks a background to suit its reward. A tier row draws its state from the standing it is given
 * and keeps the claim action only while the tier can be claimed.
 */
#include "lobby/dialogs/GhostCaptureRewardCells.h"

#include "config/ConfigContext.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ButtonControl.h"
#include "widgets/RewardIcon.h"

namespace Quondel {

void RevealedRewardCell::Describe(Fields<RevealedRewardCell>& fields) {
    fields.Inherit<CommonSingleRewardBoxUi>();
    fields.Add("RewardBackground", &RevealedRewardCell::background_);
}

void RevealedRewardCell::WhenCreated() {
    // The template's own look is saved before a reward can replace it. TrySetRewardInfo falls back
    // on it, so this has to run first.
    plainSprite_ = background_->Sprite;
    plainColor_ = background_->Color;
}

void RevealedRewardCell::TrySetRewardInfo(const InGameRewardInfo& reward) {
    CommonSingleRewardBoxUi::TrySetRewardInfo(reward);
    const auto background = RewardBackground(reward);
    // A cell is used again for other rewards, so one without a background must bring the plain
    // look back. White leaves a reward's own sprite untinted.
    background_->Sprite = background ? background : plainSprite_;
    background_->Color = background ? Color::White() : plainColor_;
}

void RewardRevealView::Describe(Fields<RewardRevealView>& fields) {
    fields.Add("Items", &RewardRevealView::items_);
}

void RewardRevealView::Show(std::span<const InGameRewardInfo> rewards) {
    // Shown first, so that the cells have been created before they are filled.
    SetActive(true);
    for (std::size_t index = 0; index < items_.size(); ++index) {
        RevealedRewardCell& cell = *items_[index];
        // Cells beyond the rewards are hidden and keep their old content. With 2 rewards, only the
        // cells at index 0 and 1 are shown and filled.
        cell.SetActive(index < rewards.size());
        if (index < rewards.size()) cell.TrySetRewardInfo(rewards[index]);
    }
}

void GhostCaptureTierRow::Describe(Fields<GhostCaptureTierRow>& fields) {
    fields.Add("ItemIcon", &GhostCaptureTierRow::itemIcon_);
    fields.Add("Title", &GhostCaptureTierRow::title_);
    fields.Add("Need", &GhostCaptureTierRow::need_);
    fields.Add("GetItemBtn", &GhostCaptureTierRow::getItemBtn_);
    fields.Add("CompleteItem", &GhostCaptureTierRow::completeItem_);
}

void GhostCaptureTierRow::Set(int tier, int need, const InGameRewardInfo& reward, Standing standing, Action claim) {
    itemIcon_->TrySetRewardInfo(reward);
    title_->Value = TranslateFormat("common/fmt/phase"_key, tier);
    need_->Value = TranslateFormat("ghost/capture/fmt/need"_key, need);
    // Claimed shows the mark and Reached shows the button. Any other standing shows neither.
    completeItem_->SetActive(standing == Standing::Claimed);
    getItemBtn_->SetActive(standing == Standing::Reached);
    getItemBtn_->SetInteractable(standing == Standing::Reached);
    // A row that is not claimable drops its action, so a claim from an earlier draw cannot be run
    // again.
    getItemBtn_->Action = standing == Standing::Reached ? std::move(claim) : nullptr;
}

}  // namespace Quondel
