#pragma once

#include "lobby/pages/hero/HeroEquipSelection.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ButtonControl;
class Image;
class Text;
class WeaponCard;

/// One owned weapon: its numbers, level up and down, compose, equip and unequip.
class HeroEquipItemBoxInfoPopupDialog : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/WeaponSlotPopup02";

    static void Describe(Fields<HeroEquipItemBoxInfoPopupDialog>& fields);

    /// `page` lives as long as the lobby, as this dialog does.
    static Ref<HeroEquipItemBoxInfoPopupDialog> OpenPopup(HeroEquipSelection& page, HeroEquipSelection::Weapon item);
    void TryInit(HeroEquipSelection& page, HeroEquipSelection::Weapon item);

    void OnUpdateView() override;

private:
    void WhenCreated() override;
    void OnWillOpen() override;

    void DrawButtons(const UserEquipItemData& item, const EquipItemInfoBaseConfig& base);
    void OnFireLevelUp();
    void OnFireCompose();
    void OnFireLevelDown();
    void OnFireEquip();
    void OnFireUnEquip();

    Ref<WeaponCard> card_;
    Ref<Node> levelUpEffect_;
    Ref<Node> levelUpMaxButton_;
    Ref<Node> upgradeBtn_;
    Ref<Node> upgradeDisBtn_;
    Ref<Node> levelDownBtn_;
    Ref<ButtonControl> equipBtn_;
    Ref<ButtonControl> unEquipBtn_;

    HeroEquipSelection* page_ = nullptr;
    HeroEquipSelection::Weapon equipItemInfo_;
    /// There was no weapon to show, which closes the dialog as it opens.
    bool isMissing_ = false;
};

/// Confirms taking a weapon back to level 1 for its hammers.
class HeroEquipItemLevelDownPopupDialog : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/WeaponReturnHammerPopup";

    static void Describe(Fields<HeroEquipItemLevelDownPopupDialog>& fields);

    static Ref<HeroEquipItemLevelDownPopupDialog> OpenPopup(HeroEquipSelection::Weapon item, Action onClose);
    void TryInit(HeroEquipSelection::Weapon item);

private:
    void OnFireLevelDown();

    Ref<Image> beforeBGImage_;
    Ref<Image> beforeIconImage_;
    Ref<Text> beforeLevelText_;
    Ref<Image> afterBGImage_;
    Ref<Image> afterIconImage_;
    Ref<Text> afterLevelText_;
    Ref<Text> getHammerCount_;
    HeroEquipSelection::Weapon item_;
};

}  // namespace Quondel
