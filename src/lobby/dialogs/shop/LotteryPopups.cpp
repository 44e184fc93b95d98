/*
 * Shows the prizes of a draw in two dialogs, one for weapons and one for ghosts. OpenPopup counts
 * the prizes in the rules' draw list, picks a template by that count and calls TryInit, which
 * fills a cell for each prize and empties the cells left over. The Show methods, which the
 * templates can call by name, then start the clip that reveals the prizes. The draw list must be
 * filled before OpenPopup, and closing the dialog clears it.
 */
#include "lobby/dialogs/shop/LotteryPopups.h"

#include <algorithm>

#include "base/EnumTable.h"
#include "config/resources/GameResources.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "lobby/dialogs/shop/LotteryCells.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {
namespace {

// These must match the clip names in the templates. Only the ghost dialog plays the Open clips
// from code, while both dialogs play the Get clips.
constexpr std::string_view SingleOpen = "ShootingLottery01_Open";
constexpr std::string_view MultipleOpen = "ShootingLottery10_Open";
constexpr std::string_view SingleGet = "ShootingLottery01_Get";
constexpr std::string_view MultipleGet = "ShootingLottery10_Get";

/// The glow of a cell, which is on only for a prize.
void EnableImages(Node& view, bool enabled) {
    // Reaches the node itself and its direct children; images deeper down keep their state.
    if (const Ref<Image> image = view.Get<Image>()) image->SetEnabled(enabled);
    for (Node& child : view.Children()) {
        if (const Ref<Image> image = child.Get<Image>()) image->SetEnabled(enabled);
    }
}

/// The prize at a cell, or -1 past the end of the list.
int PrizeAt(const std::vector<int>& prizes, std::size_t index) {
    // The cells' Set takes -1 as an empty place, so the result can be passed on unchecked.
    return index < prizes.size() ? prizes[index] : -1;
}

}  // namespace

void Describe(EnumTable<LotteryGetRandomEquipItemPopup::ViewType>& table) {
    using enum LotteryGetRandomEquipItemPopup::ViewType;
    table.AddNamed<SingleLow, SingleHigh, Multiple>();
}

void Describe(EnumTable<LotteryGetRandomGhostPopup::ViewType>& table) {
    using enum LotteryGetRandomGhostPopup::ViewType;
    table.AddNamed<Single, Multiple>();
}

// Weapons

void LotteryGetRandomEquipItemPopup::Describe(Fields<LotteryGetRandomEquipItemPopup>& fields) {
    using Self = LotteryGetRandomEquipItemPopup;
    fields.Inherit<GameDialog>();
    fields.Add("ViewAnimation", &Self::viewAnimation_);
    fields.Add("RewardIconView", &Self::rewardIconView_);
    fields.Add("RewardWhiteEffView", &Self::rewardWhiteEffView_);
    fields.Add("DecoEffView", &Self::decoEffView_);
    fields.Method("ShowItemView", &Self::ShowItemView);
}

Ref<LotteryGetRandomEquipItemPopup> LotteryGetRandomEquipItemPopup::OpenPopup(int id, bool isTicket) {
    // The count helps to choose the template, so the list must already hold the draw.
    const std::size_t count = Logic().GetIngameRewardEquipItemRandomList().size();
    const LotteryTemplate chosen = GameResources::DrawRevealTemplate("Item", id, isTicket, count);
    const auto dialog = OpenFrom<LotteryGetRandomEquipItemPopup>(chosen.Path, chosen.Name, nullptr);
    // SingleHigh is not chosen here, and ShowItemView plays the same clip for both single types.
    if (dialog) dialog->TryInit(chosen.IsSingle ? ViewType::SingleLow : ViewType::Multiple);
    return dialog;
}

void LotteryGetRandomEquipItemPopup::TryInit(ViewType view) {
    viewType_ = view;
    const std::vector<int> prizes = Logic().GetIngameRewardEquipItemRandomList();
    // An index is used only if all three lists have it: lists of 10, 10 and 9 entries give 9
    // cells. With 3 prizes, cells 3 to 8 are then emptied and lose their glow and decoration.
    const std::size_t cells = std::min({rewardIconView_.size(), rewardWhiteEffView_.size(), decoEffView_.size()});
    for (std::size_t index = 0; index < cells; ++index) {
        const bool isPrize = index < prizes.size();
        rewardIconView_[index]->Set(PrizeAt(prizes, index));
        EnableImages(*rewardWhiteEffView_[index], isPrize);
        decoEffView_[index]->SetActive(isPrize);
    }
    // The reveal stays off until ShowItemView turns it on.
    viewAnimation_->SetActive(false);
}

void LotteryGetRandomEquipItemPopup::ShowItemView() {
    // TryInit left the player's node inactive, so it is turned on before the clip starts.
    viewAnimation_->SetActive(true);
    viewAnimation_->Play(viewType_ == ViewType::Multiple ? MultipleGet : SingleGet);
}

void LotteryGetRandomEquipItemPopup::OnWillClose() {
    GameDialog::OnWillClose();
    // The prizes have been shown by now, and a later OpenPopup must not count them again.
    Logic().ClearIngameRewardEquiptemRandomList();
}

// Ghosts

void LotteryGetRandomGhostPopup::Describe(Fields<LotteryGetRandomGhostPopup>& fields) {
    using Self = LotteryGetRandomGhostPopup;
    fields.Inherit<GameDialog>();
    fields.Add("ViewAnimation", &Self::viewAnimation_);
    fields.Add("GetViewAnimation", &Self::getViewAnimation_);
    fields.Add("RewardIconView", &Self::rewardIconView_);
    fields.Add("HiddenIconView", &Self::hiddenIconView_);
    fields.Add("DecoEffView", &Self::decoEffView_);
    fields.Method("ShowGhostView", &Self::ShowGhostView);
}

Ref<LotteryGetRandomGhostPopup> LotteryGetRandomGhostPopup::OpenPopup(int id, bool isTicket) {
    const std::size_t count = Logic().GetIngameRewardGhostRandomList().size();
    const LotteryTemplate chosen = GameResources::DrawRevealTemplate("Ghost", id, isTicket, count);
    const auto dialog = OpenFrom<LotteryGetRandomGhostPopup>(chosen.Path, chosen.Name, nullptr);
    if (dialog) dialog->TryInit(chosen.IsSingle ? ViewType::Single : ViewType::Multiple);
    return dialog;
}

void LotteryGetRandomGhostPopup::TryInit(ViewType view) {
    // Hides the second stage, which ShowGhostView brings in after the covered faces.
    getViewAnimation_->SetActive(false);
    viewType_ = view;
    const std::vector<int> prizes = Logic().GetIngameRewardGhostRandomList();
    const std::size_t cells = std::min({rewardIconView_.size(), hiddenIconView_.size(), decoEffView_.size()});
    for (std::size_t index = 0; index < cells; ++index) {
        const int ghost = PrizeAt(prizes, index);
        rewardIconView_[index]->Set(ghost);
        // The covered face gets the real id as well, because its frame depends on the ghost's
        // grade.
        hiddenIconView_[index]->Set(ghost);
        decoEffView_[index]->SetActive(index < prizes.size());
    }
    // Unlike the weapon dialog, this one starts its opening clip as soon as it is filled.
    viewAnimation_->Play(viewType_ == ViewType::Multiple ? MultipleOpen : SingleOpen);
}

void LotteryGetRandomGhostPopup::ShowGhostView() {
    getViewAnimation_->SetActive(true);
    getViewAnimation_->Play(viewType_ == ViewType::Multiple ? MultipleGet : SingleGet);
    // The cells already hold their pictures, so the list is no longer needed. OnWillClose clears
    // it as well, for a dialog that closes before the ghosts were shown.
    Logic().ClearIngameRewardGhostRandomList();
}

void LotteryGetRandomGhostPopup::OnWillClose() {
    GameDialog::OnWillClose();
    Logic().ClearIngameRewardGhostRandomList();
}

}  // namespace Quondel
