/*
 * Declares a popup that stores no hero data: its fields are references to views, and OnUpdateView
 * reads the active hero afresh, so opening or redrawing it takes no arguments.
 */
#pragma once

#include "config/hero/HeroCharacterConfig.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class Image;
class Text;

/// The base-weapon slot's information: the hero's arrow, when it grows next, and the way to reforge it.
class HeroBaseWeaponPopupDialog : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/WeaponSlotPopup01";

    static void Describe(Fields<HeroBaseWeaponPopupDialog>& fields);

    static Ref<HeroBaseWeaponPopupDialog> OpenPopup();

    void OnUpdateView() override;

private:
    // `next` is the first row of the following arrow level. DrawLastArrow gets the row held now
    // instead, when no such row exists.
    void DrawNextArrow(const FightHeroLevelConfig& next);
    void DrawLastArrow(const FightHeroLevelConfig& held);
    void OnFireAdvance();

    Ref<Image> arrowIconImage_;
    Ref<Image> nextGradeIconImage_;
    Ref<Image> advanceLevelImage_;
    Ref<Image> maxLevelGradeImage_;
    Ref<Text> arrowLevelText_;
    Ref<Text> arrowDamageText_;
    Ref<Text> nextUpgradeLevelText_;
    Ref<Text> reinforceText_;
    Ref<Text> advanceLevelText_;
    Ref<Text> maxLevelReinforceText_;
    Ref<Node> normalGradeObj_;
    Ref<Node> reinforceGradeObj_;
    Ref<Node> maxLevelViewObj_;
    Ref<Node> maxLevelNormalGradeObj_;
    Ref<Node> maxLevelReinforceGradeObj_;
};

}  // namespace Quondel
