/*
 * Fills a popup about the active hero's arrow from the hero's current level row and its reforge
 * row. OnUpdateView looks everything up again on each call, draws the arrow as it stands, and asks
 * for the level rows of the next arrow level. If there are some, DrawNextArrow shows the hero
 * level and grade of the first one; if not, DrawLastArrow shows the grade held now as the final
 * one. The reforge dialog receives OnUpdateView as its callback, so the same path also redraws
 * after it.
 */
#include "lobby/dialogs/hero/HeroBaseWeaponPopupDialog.h"

#include "config/resources/GameResources.h"
#include "config/text/GradeText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/dialogs/hero/BaseWeaponAdvancePopupDialog.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {
namespace {

// HeroReinforceGradeLevel gives a number above zero for a reinforced grade. Both draw methods use
// this one test to choose between a grade icon and that number.
bool IsReinforceGrade(GradePosition grade) {
    return HeroReinforceGradeLevel(grade) > 0;
}

}  // namespace

void HeroBaseWeaponPopupDialog::Describe(Fields<HeroBaseWeaponPopupDialog>& fields) {
    using Self = HeroBaseWeaponPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("ArrowIconImage", &Self::arrowIconImage_);
    fields.Add("NextGradeIconImage", &Self::nextGradeIconImage_);
    fields.Add("AdvanceLevelImage", &Self::advanceLevelImage_);
    fields.Add("MaxLevelGradeImage", &Self::maxLevelGradeImage_);
    fields.Add("ArrowLevelText", &Self::arrowLevelText_);
    fields.Add("ArrowDamageText", &Self::arrowDamageText_);
    fields.Add("NextUpgradeLevelText", &Self::nextUpgradeLevelText_);
    fields.Add("ReinforceText", &Self::reinforceText_);
    fields.Add("AdvanceLevelText", &Self::advanceLevelText_);
    fields.Add("MaxLevelReinforceText", &Self::maxLevelReinforceText_);
    fields.Add("NormalGradeObj", &Self::normalGradeObj_);
    fields.Add("ReinforceGradeObj", &Self::reinforceGradeObj_);
    fields.Add("MaxLevelViewObj", &Self::maxLevelViewObj_);
    fields.Add("MaxLevelNormalGradeObj", &Self::maxLevelNormalGradeObj_);
    fields.Add("MaxLevelReinforceGradeObj", &Self::maxLevelReinforceGradeObj_);
    fields.Method("OnFireAdvance", &Self::OnFireAdvance);
}

Ref<HeroBaseWeaponPopupDialog> HeroBaseWeaponPopupDialog::OpenPopup() {
    return Open<HeroBaseWeaponPopupDialog>("WeaponSlotPopup01");
}

void HeroBaseWeaponPopupDialog::OnUpdateView() {
    const auto hero = Logic().FindUserActiveHeroChar();
    const auto held = hero ? hero->LevelConfig() : nullptr;
    const auto heroConfig = hero ? hero->Config() : nullptr;
    // Without a hero both pointers are null, so this one test covers the hero as well. The views
    // then stay as they were.
    if (!held || !heroConfig) return;
    GameResources& resources = *GameResources::Instance();

    arrowIconImage_->Sprite = resources.GetHeroArrowImage(hero->UniqueNumber, held->BulletLevel);
    // The lookup goes by arrow level, not hero level: a hero with arrow level 4 asks for the rows
    // of arrow level 5. An empty result means that the arrow grows no further.
    const auto nextRows = heroConfig->GetLevelConfigs(held->BulletLevel + 1);
    if (nextRows.empty()) {
        DrawLastArrow(*held);
    } else {
        DrawNextArrow(*nextRows.front());
    }

    const auto reforge = hero->BaseArrowAdvanceConfig();
    // An arrow without a reforge row is drawn with phase 0 here and with 0 extra damage below.
    advanceLevelImage_->Sprite = resources.GetBaseArrowAdvanceLevelIcon(reforge ? reforge->VisualPhase : 0);
    advanceLevelText_->Value = Format("{0}", hero->ArrowAdvanceLevel);
    // This is the level of the arrow, whereas nextUpgradeLevelText_ shows the Level of a hero row,
    // though both are written as "Lv.".
    arrowLevelText_->Value = Format("Lv.{0}", held->BulletLevel);
    arrowDamageText_->Value =
        TranslateFormat("weapon/base/fmt/attack"_key, held->HitDamage) + " \n" +
        TranslateFormat("weapon/base/advance/fmt/damagedesc"_key, Format("{0}", reforge ? reforge->CharDamage : 0));
}

// Each branch sets only the views that it names.
void HeroBaseWeaponPopupDialog::DrawNextArrow(const FightHeroLevelConfig& next) {
    nextUpgradeLevelText_->Value = Format("Lv.{0}", next.Level);
    if (IsReinforceGrade(next.Position)) {
        normalGradeObj_->SetActive(false);
        reinforceGradeObj_->SetActive(true);
        reinforceText_->Value = Format("{0}", HeroReinforceGradeLevel(next.Position));
        return;
    }
    nextUpgradeLevelText_->SetEnabled(true);
    nextGradeIconImage_->SetEnabled(true);
    nextGradeIconImage_->Sprite = GameResources::Instance()->GetGradePosition(next.Position);
}

// Takes the current row, as there is no next one to describe. The two grade nodes are set as
// opposites, so exactly one of them is on.
void HeroBaseWeaponPopupDialog::DrawLastArrow(const FightHeroLevelConfig& held) {
    maxLevelViewObj_->SetActive(true);
    nextUpgradeLevelText_->SetEnabled(false);
    nextGradeIconImage_->SetEnabled(false);
    const bool isReinforced = IsReinforceGrade(held.Position);
    maxLevelNormalGradeObj_->SetActive(!isReinforced);
    maxLevelReinforceGradeObj_->SetActive(isReinforced);
    if (isReinforced) {
        maxLevelReinforceText_->Value = Format("{0}", HeroReinforceGradeLevel(held.Position));
    } else {
        maxLevelGradeImage_->Sprite = GameResources::Instance()->GetGradePosition(held.Position);
    }
}

void HeroBaseWeaponPopupDialog::OnFireAdvance() {
    BaseWeaponAdvancePopupDialog::OpenPopup({this, &HeroBaseWeaponPopupDialog::OnUpdateView});
}

}  // namespace Quondel
