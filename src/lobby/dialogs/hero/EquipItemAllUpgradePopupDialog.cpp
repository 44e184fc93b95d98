/*
 * Shows what composing weapons has produced, as a before-and-after pair for one compose and as a
 * list for composing everything. Both dialogs look the new weapons up by id through Logic(), so
 * the player's data must already hold them. The pair closes itself if a weapon or its config row
 * is missing. The list skips such weapons, draws the others as hidden cells, and then a routine
 * uncovers them one at a time while adding up their hammers. That routine reads the rows and ids
 * that TryInit builds, so it is stopped before they are rebuilt and when the dialog closes.
 */
#include "lobby/dialogs/hero/EquipItemAllUpgradePopupDialog.h"

#include "config/text/GradeText.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/ui/UIExtensions.h"

namespace Quondel {

void ComposeWeaponFace::Describe(Fields<ComposeWeaponFace>& fields) {
    using Self = ComposeWeaponFace;
    fields.Add("IconImage", &Self::icon_);
    fields.Add("BGImage", &Self::background_);
    fields.Add("LevelText", &Self::level_);
    fields.Add("DamageText", &Self::damage_);
    fields.Add("DescText", &Self::desc_);
    fields.Add("GradeText", &Self::grade_);
}

// BaseConfig is used here without a test, so the caller has to check it first, as TryInit does for
// both weapons.
void ComposeWeaponFace::Set(const UserEquipItemData& weapon) {
    icon_->Sprite = WeaponIcon(weapon);
    background_->Sprite = WeaponBackground(weapon);
    level_->Value = Format("+ {0}", weapon.Level);
    damage_->Value = TranslateFormat("weapon/card/arrowdamage"_key, weapon.BaseDamage());
    desc_->Value = weapon.GetDescText();
    grade_->Value = weapon.BaseConfig()->GradeString();
    grade_->Color = EquipItemGradeColor(weapon.BaseConfig()->Grade);
}

void HeroEquipItemUpgradePopupDialog::Describe(Fields<HeroEquipItemUpgradePopupDialog>& fields) {
    using Self = HeroEquipItemUpgradePopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("TitleText", &Self::titleText_);
    fields.Add("PreItem", &Self::preItem_);
    fields.Add("UpgradeItem", &Self::upgradeItem_);
    fields.Add("RegainHammerText", &Self::regainHammerText_);
}

Ref<HeroEquipItemUpgradePopupDialog> HeroEquipItemUpgradePopupDialog::OpenPopup(
    std::shared_ptr<const UserEquipItemData> source, int newItemId, const NetClientLogic::Refund& refund) {
    // The lambda holds its arguments by reference, so it is good only while this call runs.
    return Open<HeroEquipItemUpgradePopupDialog>(
        "HeroEquipItemUpgradePopupDialog",
        [&](HeroEquipItemUpgradePopupDialog& dialog) { dialog.TryInit(source, newItemId, refund); });
}

void HeroEquipItemUpgradePopupDialog::TryInit(const std::shared_ptr<const UserEquipItemData>& source, int newItemId,
                                              const NetClientLogic::Refund& refund) {
    const auto made = Logic().FindUserEquipItemByID(newItemId);
    // Set on every call, so a dialog that is filled again does not keep an earlier failure. When
    // something is missing the views stay untouched, and OnWillOpen closes the dialog.
    isMissing_ = !source || !source->BaseConfig() || !made || !made->BaseConfig();
    if (isMissing_) return;
    titleText_->Value = TranslateFormat("common/fmt/upgradecomplete"_key, source->BaseConfig()->Name());
    preItem_->Set(*source);
    regainHammerText_->Value = HammerRefundText(refund);
    upgradeItem_->Set(*made);
}

void HeroEquipItemUpgradePopupDialog::OnWillOpen() {
    if (isMissing_) return CloseDialog();
    GameDialog::OnWillOpen();
}

void EquipItemAllUpgradePopupDialog::Describe(Fields<EquipItemAllUpgradePopupDialog>& fields) {
    using Self = EquipItemAllUpgradePopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("UpgradeItemPrefab", &Self::upgradeItemPrefab_);
    fields.Add("UpgradeItemListView", &Self::upgradeItemListView_);
    fields.Add("RegainHammerText", &Self::regainHammerText_);
    fields.Add("ItemShowInterval", &Self::itemShowInterval_);
    fields.Method("OnExecuteStartOpenSequence", &Self::OnExecuteStartOpenSequence);
}

Ref<EquipItemAllUpgradePopupDialog> EquipItemAllUpgradePopupDialog::OpenPopup(
    const std::vector<int>& upgradeItems, const OrderedMap<int, NetClientLogic::Refund>& regains) {
    const Ref<EquipItemAllUpgradePopupDialog> dialog = Open<EquipItemAllUpgradePopupDialog>("WeaponAllComposePopup");
    if (dialog) dialog->TryInit(upgradeItems, regains);
    return dialog;
}

void EquipItemAllUpgradePopupDialog::TryInit(const std::vector<int>& upgradeItems,
                                             const OrderedMap<int, NetClientLogic::Refund>& regains) {
    // The routine and the count-up belong to the last result. Left running, they would walk rows
    // that are being rebuilt and write over the "0" set below.
    reveal_.Stop();
    Tweens::Kill(*regainHammerText_);
    rows_.DoCleanup();
    upgradeItems_ = upgradeItems;
    regainPossessions_ = regains;
    rowItems_.clear();
    // A cell and its id are added together, so rowItems_[i] is the weapon of row i even when one
    // is skipped. With ids 3, 5 and 9 and no record for 5, the rows are 9 and 3.
    for (auto id = upgradeItems_.rbegin(); id != upgradeItems_.rend(); ++id) {
        const auto item = Logic().FindUserEquipItemByID(*id);
        if (!item || !item->BaseConfig()) continue;
        rows_.Pop()->Set(*item);
        rowItems_.push_back(*id);
    }
    regainHammerText_->Value = "0";
    upgradeItemListView_->ScrollToTop();
    // A new result while the last one shows starts over.
    if (isShown_) OnExecuteStartOpenSequence();
}

void EquipItemAllUpgradePopupDialog::OnOpen() {
    isShown_ = true;
    OnExecuteStartOpenSequence();
}

void EquipItemAllUpgradePopupDialog::OnWillClose() {
    GameDialog::OnWillClose();
    // With this off, a later TryInit only prepares the rows and leaves the reveal to OnOpen.
    isShown_ = false;
    reveal_.Stop();
}

void EquipItemAllUpgradePopupDialog::OnExecuteStartOpenSequence() {
    // Stopping first keeps two reveals from running at once, each with a total of its own.
    reveal_.Stop();
    reveal_ = StartRoutine(Reveal());
}

// A refund that lists zero hammers still gives a value, 0. A weapon with no refund, or a refund
// without a hammer entry, gives nothing.
std::optional<int> EquipItemAllUpgradePopupDialog::HammersFor(int itemId) const {
    const NetClientLogic::Refund* refund = regainPossessions_.Find(itemId);
    const int* hammers = refund ? refund->Find(PossessionType::Hammer) : nullptr;
    return hammers ? std::optional(*hammers) : std::nullopt;
}

// Hammers join a running total, and a row without a hammer entry leaves the text alone: refunds of
// 10, none and 5 aim the text at 10, then at 15 on the third row.
Routine EquipItemAllUpgradePopupDialog::Reveal() {
    int total = 0;
    for (int i = 0; i < rows_.LiveCount(); ++i) {
        if (const std::optional<int> hammers = HammersFor(rowItems_[i])) {
            total += *hammers;
            // The previous count-up is given the same time as a row's wait, so it may still be
            // writing when the next one begins.
            Tweens::Kill(*regainHammerText_);
            Tweens::Type(*regainHammerText_, Format("{0:N0}", total), itemShowInterval_, true);
        }
        rows_.GetAt(i)->Reveal();
        co_await WaitSeconds(itemShowInterval_);
        // Repeated for each row, since every reveal turns on one more cell in the list.
        PX::UI::UIExtensions::CalculateLayoutHeightFromLayout(*upgradeItemListView_->Content);
    }
}

}  // namespace Quondel
