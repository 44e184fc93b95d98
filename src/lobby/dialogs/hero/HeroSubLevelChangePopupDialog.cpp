/*
 * Draws an arrow before and after an upgrade as two matching columns of icon, level and damage.
 * OpenPopup copies the four numbers into the init callback, TryInit sorts them into an old and a
 * new pair, and Draw fills one column from each pair. The damages and levels come from the caller,
 * and only the icon is looked up here.
 */
#include "lobby/dialogs/hero/HeroSubLevelChangePopupDialog.h"

#include "config/resources/GameResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {

void HeroSubLevelChangePopupDialog::Describe(Fields<HeroSubLevelChangePopupDialog>& fields) {
    using Self = HeroSubLevelChangePopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("PreArrowIconImage", &Self::preArrowIconImage_);
    fields.Add("PreArrowLevelText", &Self::preArrowLevelText_);
    fields.Add("PreArrowDamageText", &Self::preArrowDamageText_);
    fields.Add("NextArrowIconImage", &Self::nextArrowIconImage_);
    fields.Add("NextArrowLevelText", &Self::nextArrowLevelText_);
    fields.Add("NextArrowDamageText", &Self::nextArrowDamageText_);
}

Ref<HeroSubLevelChangePopupDialog> HeroSubLevelChangePopupDialog::OpenPopup(std::int64_t preDamage,
                                                                            std::int64_t nextDamage, int preLevel,
                                                                            int nextLevel) {
    // The name is that of the template, not of the class.
    return Open<HeroSubLevelChangePopupDialog>("WeaponUpgradePopup", [=](HeroSubLevelChangePopupDialog& dialog) {
        dialog.TryInit(preDamage, nextDamage, preLevel, nextLevel);
    });
}

void HeroSubLevelChangePopupDialog::TryInit(std::int64_t preDamage, std::int64_t nextDamage, int preLevel,
                                            int nextLevel) {
    Draw(*preArrowIconImage_, *preArrowLevelText_, *preArrowDamageText_, preDamage, preLevel);
    Draw(*nextArrowIconImage_, *nextArrowLevelText_, *nextArrowDamageText_, nextDamage, nextLevel);
}

void HeroSubLevelChangePopupDialog::Draw(Image& icon, Text& levelText, Text& damageText, std::int64_t damage,
                                         int level) {
    // The icon depends on the hero who is active at this moment, so both columns show the same
    // hero's arrow at two levels.
    icon.Sprite = GameResources::Instance()->GetHeroArrowImage(Logic().ActiveHeroNumber(), level);
    damageText.Value = TranslateFormat("weapon/base/fmt/attack"_key, damage);
    levelText.Value = Format("+ {0}", level);
}

}  // namespace Quondel
