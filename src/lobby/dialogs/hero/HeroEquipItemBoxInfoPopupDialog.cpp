/*
 * Runs the popup of one owned weapon, where the player levels it up, composes it, equips it or
 * takes it off, and the smaller dialog that confirms a level-down. TryInit stores the weapon and
 * the page, OnWillOpen turns away an empty weapon, and OnUpdateView draws the card and the
 * buttons. Level-up, compose and level-down go to the rules through Logic() and continue in a
 * callback, while equipping goes to the page. The page is held by plain pointer, so it must still
 * exist when an equip button is pressed.
 */
#include "lobby/dialogs/hero/HeroEquipItemBoxInfoPopupDialog.h"

#include "config/resources/GameResources.h"
#include "config/text/GradeText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ButtonControl.h"
#include "lobby/dialogs/hero/EquipItemAllUpgradePopupDialog.h"
#include "lobby/dialogs/hero/HeroDialogCells.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {
namespace {

// Checked before the first use of Logic(). TryInit stores a weapon only after this test, so the
// handlers that need the rules test for a weapon instead.
bool IsRulesUp() {
    return NetClientLogic::Active() != nullptr;
}

/// Whether every row that the dialog draws from is there.
bool HasConfigs(const UserEquipItemData& item) {
    return item.BaseConfig() && item.FightBaseConfig() && item.LevelConfig() && item.FightLevelPropertyConfig();
}

}  // namespace

void HeroEquipItemBoxInfoPopupDialog::Describe(Fields<HeroEquipItemBoxInfoPopupDialog>& fields) {
    using Self = HeroEquipItemBoxInfoPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("Card", &Self::card_);
    fields.Add("LevelUpEffect", &Self::levelUpEffect_);
    fields.Add("LevelUpMaxButton", &Self::levelUpMaxButton_);
    fields.Add("UpgradeBtn", &Self::upgradeBtn_);
    fields.Add("UpgradeDisBtn", &Self::upgradeDisBtn_);
    fields.Add("LevelDownBtn", &Self::levelDownBtn_);
    fields.Add("EquipBtn", &Self::equipBtn_);
    fields.Add("UnEquipBtn", &Self::unEquipBtn_);
    fields.Method("OnFireLevelUp", &Self::OnFireLevelUp);
    fields.Method("OnFireCompose", &Self::OnFireCompose);
    fields.Method("OnFireLevelDown", &Self::OnFireLevelDown);
    fields.Method("OnFireEquip", &Self::OnFireEquip);
    fields.Method("OnFireUnEquip", &Self::OnFireUnEquip);
}

Ref<HeroEquipItemBoxInfoPopupDialog> HeroEquipItemBoxInfoPopupDialog::OpenPopup(HeroEquipSelection& page,
                                                                                HeroEquipSelection::Weapon item) {
    // The weapon is moved out of the captured argument, so the lambda can fill only one dialog.
    return Open<HeroEquipItemBoxInfoPopupDialog>(
        "WeaponSlotPopup02", [&](HeroEquipItemBoxInfoPopupDialog& dialog) { dialog.TryInit(page, std::move(item)); });
}

void HeroEquipItemBoxInfoPopupDialog::WhenCreated() {
    // Any change of the weapons, the level-down behind its own dialog too, redraws this one.
    if (IsRulesUp()) RefreshWhileOpen(Logic().OnUpdateUserEquipItem());
}

void HeroEquipItemBoxInfoPopupDialog::TryInit(HeroEquipSelection& page, HeroEquipSelection::Weapon item) {
    if (!IsRulesUp()) return;
    // Written on both paths, so a dialog that is filled again with a weapon drops an earlier
    // failure.
    isMissing_ = !item;
    if (!item) return;
    // A press on either button turns it off, so both are made ready again for the new weapon.
    equipBtn_->SetInteractable(true);
    unEquipBtn_->SetInteractable(true);
    page_ = &page;
    // Slot -1 means that the weapon is not worn, so slot 0 counts as worn. This has to be read
    // before the move below empties `item`.
    const bool isWorn = item->Slot() != -1;
    equipItemInfo_ = std::move(item);
    equipBtn_->SetActive(!isWorn);
    unEquipBtn_->SetActive(isWorn);
}

void HeroEquipItemBoxInfoPopupDialog::OnWillOpen() {
    if (isMissing_) {
        Toast("error/data"_key);
        return CloseDialog();
    }
    // Keeps the effect of an earlier level-up from showing as the dialog opens.
    levelUpEffect_->SetActive(false);
    GameDialog::OnWillOpen();
}

void HeroEquipItemBoxInfoPopupDialog::OnUpdateView() {
    if (!equipItemInfo_) return;
    const UserEquipItemData& item = *equipItemInfo_;
    // Comes before any drawing, because the call below dereferences BaseConfig.
    if (!HasConfigs(item)) {
        Toast("error/default"_key);
        return CloseDialog();
    }
    card_->Set(item);
    DrawButtons(item, *item.BaseConfig());
}

void HeroEquipItemBoxInfoPopupDialog::DrawButtons(const UserEquipItemData& item, const EquipItemInfoBaseConfig& base) {
    // A level-down goes back to level 1, so the button appears from level 2 on.
    levelDownBtn_->SetActive(item.Level > 1);
    // The rules decide whether composing is allowed, and exactly one of the two compose buttons is
    // on as a result.
    const bool isComposable = Logic().ComposeOffer(item.Id).IsAllowed();
    upgradeBtn_->SetActive(isComposable);
    upgradeDisBtn_->SetActive(!isComposable);
    // The rules refuse a level-up at the limit with their own message.
    levelUpMaxButton_->SetActive(item.Level >= base.LevelLimit);
}

void HeroEquipItemBoxInfoPopupDialog::OnFireLevelUp() {
    if (!equipItemInfo_) return;
    Logic().OnExecuteLevelupUserEquipItem(equipItemInfo_->Id, {this, [this](bool isDone) {
                                                                   if (!isDone) return;
                                                                   // The effect may still be on from the last level-up,
                                                                   // and switching it on again would then change
                                                                   // nothing. Going off first makes it start anew for
                                                                   // each level gained.
                                                                   levelUpEffect_->SetActive(false);
                                                                   levelUpEffect_->SetActive(true);
                                                                   OnUpdateView();
                                                               }});
}

void HeroEquipItemBoxInfoPopupDialog::OnFireCompose() {
    // The callback keeps its own copy, so the source weapon for the result dialog does not depend
    // on what this dialog holds by then.
    const HeroEquipSelection::Weapon item = equipItemInfo_;
    if (!item) return;
    Logic().OnExecuteUpgradeUserEquipItem(
        item->Id, {this, [this, item](bool isDone, int resultId, const NetClientLogic::Refund& refund) {
                       if (!isDone) return;
                       // This dialog closes first; what follows uses only the captured weapon and
                       // the callback's arguments. A refused compose leaves it open.
                       CloseDialog();
                       HeroEquipItemUpgradePopupDialog::OpenPopup(item, resultId, refund);
                   }});
}

void HeroEquipItemBoxInfoPopupDialog::OnFireLevelDown() {
    if (equipItemInfo_)
        HeroEquipItemLevelDownPopupDialog::OpenPopup(equipItemInfo_,
                                                     {this, &HeroEquipItemBoxInfoPopupDialog::OnUpdateView});
}

void HeroEquipItemBoxInfoPopupDialog::OnFireEquip() {
    // The page may open this dialog again from the call, which replaces what it holds.
    HeroEquipSelection* const page = page_;
    const HeroEquipSelection::Weapon item = equipItemInfo_;
    if (!page || !item || !equipBtn_->IsInteractable()) return;
    // Turned off before the page is called, so a second press fails the test above. TryInit turns
    // it on again.
    equipBtn_->SetInteractable(false);
    page->OnChangeStateItemEquip(true, item);
    CloseDialog();
}

void HeroEquipItemBoxInfoPopupDialog::OnFireUnEquip() {
    // Local copies for the same reason as in OnFireEquip: the page's call may fill this dialog
    // anew.
    HeroEquipSelection* const page = page_;
    const HeroEquipSelection::Weapon item = equipItemInfo_;
    if (!page || !item || !unEquipBtn_->IsInteractable()) return;
    unEquipBtn_->SetInteractable(false);
    // The slot is read at the press, not remembered from when the dialog was filled.
    page->OnExecuteUnEquipItem(item->Slot());
    CloseDialog();
}

void HeroEquipItemLevelDownPopupDialog::Describe(Fields<HeroEquipItemLevelDownPopupDialog>& fields) {
    using Self = HeroEquipItemLevelDownPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("BeforeBGImage", &Self::beforeBGImage_);
    fields.Add("BeforeIconImage", &Self::beforeIconImage_);
    fields.Add("BeforeLevelText", &Self::beforeLevelText_);
    fields.Add("AfterBGImage", &Self::afterBGImage_);
    fields.Add("AfterIconImage", &Self::afterIconImage_);
    fields.Add("AfterLevelText", &Self::afterLevelText_);
    fields.Add("GetHammerCount", &Self::getHammerCount_);
    fields.Method("OnFireLevelDown", &Self::OnFireLevelDown);
}

Ref<HeroEquipItemLevelDownPopupDialog> HeroEquipItemLevelDownPopupDialog::OpenPopup(HeroEquipSelection::Weapon item,
                                                                                    Action onClose) {
    // The filling and `onClose` are separate arguments; the weapon popup passes its own
    // OnUpdateView as the latter, to redraw itself.
    return Open<HeroEquipItemLevelDownPopupDialog>(
        "HeroEquipItemLevelDownPopupDialog",
        [&](HeroEquipItemLevelDownPopupDialog& dialog) { dialog.TryInit(std::move(item)); }, std::move(onClose));
}

void HeroEquipItemLevelDownPopupDialog::TryInit(HeroEquipSelection::Weapon item) {
    // Nothing is drawn or stored without the weapon and its fight row, and OnFireLevelDown does
    // nothing while item_ is empty.
    if (!item || !item->FightBaseConfig()) return;
    item_ = std::move(item);
    // Both sides show the same weapon, so they share one picture and background and differ only in
    // the level text.
    beforeIconImage_->Sprite = afterIconImage_->Sprite = WeaponIcon(*item_);
    beforeBGImage_->Sprite = afterBGImage_->Sprite = WeaponBackground(*item_);
    beforeLevelText_->Value = Format("+ {0}", item_->Level);
    // The level-down is a full reset, not a single step: a weapon at level 7 shows "+ 7" before
    // and "+ 1" after.
    afterLevelText_->Value = "+ 1";
    getHammerCount_->Value = HammerRefundText(item_->LevelDownGetPossessions());
}

void HeroEquipItemLevelDownPopupDialog::OnFireLevelDown() {
    if (!item_) return;
    Logic().OnExecuteLevelDownUserEquipItem(item_->Id, {this, [this](bool isDone) {
                                                            // Closes only on success; after a refusal the dialog
                                                            // stays open and the player can try again.
                                                            if (isDone) CloseDialog();
                                                        }});
}

}  // namespace Quondel
