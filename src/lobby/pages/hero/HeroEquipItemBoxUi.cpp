/*
 * Draws a weapon in three kinds of cell: one for the page's list, a plain one for guides and one
 * for a hero's slot, all built on a shared picture of background, icon and level. The page pushes
 * a weapon record into a cell, which keeps it for later taps. A tap opens the weapon's information
 * or, while a slot is being chosen, hands the slot number back to the page. The list cell learns
 * its page with each update, the slot cell through Create, and until then a tap does nothing.
 */
#include "lobby/pages/hero/HeroEquipItemBoxUi.h"

#include "app/AppContext.h"
#include "config/resources/GameResources.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ButtonControl.h"
#include "lobby/dialogs/hero/HeroEquipItemBoxInfoPopupDialog.h"
#include "lobby/pages/hero/MainPageHeroView.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {

namespace {

/// A weapon row that composes into nothing shows no target count.
bool HasUpgradeTarget(const EquipItemInfoBaseConfig& row) {
    // Negative values mean there is no target. Zero passes the test, so both numbers have to be
    // negative-aware in the data rather than zeroed.
    return row.UpgradeItemCount >= 0 && row.UpgradeItemId >= 0;
}

}  // namespace

// The target is tested first, so `reached` has no effect on a weapon that composes into nothing.
// With 1200 copies and a target of 3 the text is "1,200 / 3"; without a target it is "1,200".
std::string EquipItemCountText(const UserEquipItemData& item, bool reached) {
    const auto& row = *item.BaseConfig();
    if (!HasUpgradeTarget(row)) return Format("{0:N0}", item.Count);
    if (reached) return Format("<color=#FFFF00>{0:N0} / {1:N0}</color>", item.Count, row.UpgradeItemCount);
    return Format("{0:N0} / {1:N0}", item.Count, row.UpgradeItemCount);
}

void EquipItemPicture::Describe(Fields<EquipItemPicture>& fields) {
    fields.Add("ItemBGImage", &EquipItemPicture::itemBGImage_);
    fields.Add("ItemIconImage", &EquipItemPicture::itemIconImage_);
    fields.Add("ItemLevelText", &EquipItemPicture::itemLevelText_);
}

// The item must have a base row, because the row is read without a test.
void EquipItemPicture::ShowPicture(const UserEquipItemData& item) const {
    const auto& row = *item.BaseConfig();
    GameResources& resources = *AppContext::Resources();
    itemBGImage_->Sprite = resources.GetEquipItemBgImage(row.Grade);
    itemIconImage_->Sprite = resources.GetEquipItemIconImage(row.ArrowId);
    itemLevelText_->Value = Format("+ {0}", item.Level);
}

// Switches the three parts rather than the cell's node, so an empty slot keeps its button and its
// lock.
void EquipItemPicture::EnablePicture(bool enabled) const {
    itemBGImage_->SetEnabled(enabled);
    itemIconImage_->SetEnabled(enabled);
    itemLevelText_->SetEnabled(enabled);
}

// The list cell

void HeroEquipItemBoxUi::Describe(Fields<HeroEquipItemBoxUi>& fields) {
    fields.Inherit<EquipItemPicture>();
    fields.Add("EquipImage", &HeroEquipItemBoxUi::equipImage_);
    fields.Add("NewIcon", &HeroEquipItemBoxUi::newIcon_);
    fields.Add("ItemCountText", &HeroEquipItemBoxUi::itemCountText_);
    fields.Add("SelectBtn", &HeroEquipItemBoxUi::selectBtn_);
}

// A null record leaves the cell untouched, even its visibility. Otherwise the record is replaced
// at every call, also when the drawing below is skipped, so a tap opens the latest one.
void HeroEquipItemBoxUi::OnUpdateItemData(EquipItem info, MainPageHeroView& view) {
    if (!info) return;
    view_ = view;
    selectBtn_->Action = {this, &HeroEquipItemBoxUi::OnSelect};
    currentItem_ = std::move(info);
    const UserEquipItemData& item = *currentItem_;
    // The worn mark is set ahead of the comparison because Drawn does not hold the slot. Equipping
    // changes neither level nor count, so below the early return the mark would go stale.
    equipImage_->SetEnabled(item.Slot() != -1);
    if (item.Count == 0) return SetActive(false);
    SetActive(true);

    // The row is compared by address, and holding it in drawn_ keeps that address from being
    // reused by another row. A fresh cell has a null row there, so its first weapon is always
    // drawn.
    Drawn drawn{item.BaseConfig(), item.Level, item.Count, Logic().IsEquipItemCountReached(item.Id)};
    if (drawn == drawn_) return;
    ShowPicture(item);
    itemCountText_->Value = EquipItemCountText(item, drawn.IsCountReached);
    newIcon_->SetActive(drawn.IsCountReached);
    drawn_ = std::move(drawn);
}

void HeroEquipItemBoxUi::OnSelect() {
    if (currentItem_ && view_) HeroEquipItemBoxInfoPopupDialog::OpenPopup(*view_, currentItem_);
}

// The guides' cell

void HeroEquipItemSimpleBoxUi::Describe(Fields<HeroEquipItemSimpleBoxUi>& fields) {
    fields.Inherit<EquipItemPicture>();
    fields.Add("ItemCountText", &HeroEquipItemSimpleBoxUi::itemCountText_).Optional();
}

// Unlike the list cell, this one redraws at each call and needs no page, since it has no button.
void HeroEquipItemSimpleBoxUi::OnUpdateItemData(EquipItem info) {
    if (!info) return;
    currentItem_ = std::move(info);
    if (currentItem_->Count == 0) return SetActive(false);
    SetActive(true);
    ShowPicture(*currentItem_);
    if (itemCountText_) {
        itemCountText_->Value = EquipItemCountText(*currentItem_, Logic().IsEquipItemCountReached(currentItem_->Id));
    }
}

// The slot

void HeroSlotEquipItemBoxUi::Describe(Fields<HeroSlotEquipItemBoxUi>& fields) {
    fields.Inherit<EquipItemPicture>();
    fields.Add("UnLockLevelText", &HeroSlotEquipItemBoxUi::unLockLevelText_);
    fields.Add("SelectBtn", &HeroSlotEquipItemBoxUi::selectBtn_);
    fields.Add("LockBtn", &HeroSlotEquipItemBoxUi::lockBtn_);
    fields.Add("SlotEffectAnim", &HeroSlotEquipItemBoxUi::slotEffectAnim_);
}

// Has to run before OnUpdateView, which looks up the opening level by slot_. Returning the cell
// lets InitSlots fill it straight away.
HeroSlotEquipItemBoxUi& HeroSlotEquipItemBoxUi::Create(int slot, MainPageHeroView& view) {
    slot_ = slot;
    view_ = view;
    selectBtn_->Action = {this, &HeroSlotEquipItemBoxUi::OnSelect};
    return *this;
}

// The lock's node is itself the state, so whichever of OnUpdateView and SetLockState ran last
// decides the answer.
bool HeroSlotEquipItemBoxUi::IsLocked() const {
    return lockBtn_->IsActive();
}

// Equip mode comes first, so a tap on a filled slot then reports the slot instead of opening its
// weapon.
void HeroSlotEquipItemBoxUi::OnSelect() {
    if (!view_) return;
    if (equipMode_) return view_->OnExecuteEquipItem(slot_);
    if (currentItem_) HeroEquipItemBoxInfoPopupDialog::OpenPopup(*view_, currentItem_);
}

// Null means an empty slot and clears the stored weapon. Without an active hero or its config the
// lock stays as it was.
void HeroSlotEquipItemBoxUi::OnUpdateView(EquipItem info) {
    currentItem_ = std::move(info);
    const auto hero = Logic().FindUserActiveHeroChar();
    const auto config = hero ? hero->Config() : nullptr;
    if (config) {
        const auto& openLevels = config->SlotOpenLevel;
        const bool isListed = slot_ >= 0 && slot_ < std::ssize(openLevels);
        const int openLevel = isListed ? openLevels[slot_] : 0;
        // A slot that opens at level 30 is locked at 29 and open at 30. A slot beyond the listed
        // levels is never locked here, and its label keeps its text.
        lockBtn_->SetActive(isListed && hero->Level < openLevel);
        if (isListed) unLockLevelText_->Value = Format("Lv. {0}", openLevel);
    }
    EnablePicture(currentItem_ != nullptr);
    if (currentItem_) ShowPicture(*currentItem_);
}

void HeroSlotEquipItemBoxUi::OnChangeEquipState(bool value) {
    equipMode_ = value;
    slotEffectAnim_->Stop();
    slotEffectAnim_->Play(value ? EquipClip : IdleClip);
}

void HeroSlotEquipItemBoxUi::SetLockState(bool value) {
    lockBtn_->SetActive(value);
}

}  // namespace Quondel
