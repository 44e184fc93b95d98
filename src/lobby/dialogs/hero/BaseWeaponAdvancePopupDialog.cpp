/*
 * Supplies the arrow's side of the advance flow: which levels to compare, how to draw them and
 * which rules to call. Nothing about the hero is stored; each method looks up the active one when
 * it runs. FindLevels comes first and tests for a hero, and the drawing methods rely on that.
 */
#include "lobby/dialogs/hero/BaseWeaponAdvancePopupDialog.h"

#include "config/resources/GameResources.h"
#include "engine/ui/Text.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

// Gives 0 when the hero has no level row. This is the arrow's ordinary level, separate from the
// reforge level FindLevels works with.
int ArrowLevelOf(const UserHeroCharInfo& hero) {
    const auto level = hero.LevelConfig();
    return level ? level->BulletLevel : 0;
}

}  // namespace

void BaseWeaponAdvancePopupDialog::Describe(Fields<BaseWeaponAdvancePopupDialog>& fields) {
    using Self = BaseWeaponAdvancePopupDialog;
    fields.Inherit<AdvancePopupDialog>();
    fields.Add("LevelText", &Self::levelText_);
    fields.Add("PrevWeaponObj", &Self::prevInfo_);
    fields.Add("NextWeaponObj", &Self::nextInfo_);
    fields.Add("BaseWeaponAdvanceButtonControl", &Self::advanceButton_);
}

Ref<BaseWeaponAdvancePopupDialog> BaseWeaponAdvancePopupDialog::OpenPopup(Action onClose) {
    return Open<BaseWeaponAdvancePopupDialog>("WeaponReforgePopup", nullptr, std::move(onClose));
}

auto BaseWeaponAdvancePopupDialog::FindLevels() -> std::optional<Levels> {
    const auto hero = Logic().FindUserActiveHeroChar();
    if (!hero) return std::nullopt;
    Levels levels{.Current = hero->BaseArrowAdvanceConfig()};
    // Having no reforge row counts as level 0, so the first attempt looks up level 1 and a held 4
    // looks up 5. A lookup that finds no row leaves Next null, which the base draws as the last
    // level.
    const int held = levels.Current ? levels.Current->Level : 0;
    levels.Next = Workbook().FightModeConfigsManagement().GetBaseArrowAdvanceLevelConfig(held + 1);
    return levels;
}

void BaseWeaponAdvancePopupDialog::DrawHeader(const Levels&) {
    const auto hero = Logic().FindUserActiveHeroChar();
    levelText_->Value = Format("Lv.{0}", ArrowLevelOf(*hero));
}

void BaseWeaponAdvancePopupDialog::DrawLevelInfo(WeaponLevelInfoView& view, const BaseArrowAdvanceLevelConfig* level) {
    // A hero whose reforge level has no row keeps that view as it was.
    if (!level) return;
    const auto hero = Logic().FindUserActiveHeroChar();
    // The image follows the arrow's ordinary level, so both views show the same picture and differ
    // only in the row.
    view.Set(*level, GameResources::Instance()->GetHeroArrowImage(hero->UniqueNumber, ArrowLevelOf(*hero)));
}

void BaseWeaponAdvancePopupDialog::DrawLastLevelInfo(const BaseArrowAdvanceLevelConfig* current) {
    DrawLevelInfo(*nextInfo_, current);
    DrawLevelInfo(*prevInfo_, current);
}

Offer BaseWeaponAdvancePopupDialog::AttemptOffer() const {
    return Logic().BaseArrowAdvanceOffer(Logic().ActiveHeroNumber());
}

void BaseWeaponAdvancePopupDialog::Attempt(Answer answer) {
    Logic().OnExecuteAdvanceUserBaseArrow(Logic().ActiveHeroNumber(), std::move(answer));
}

}  // namespace Quondel
