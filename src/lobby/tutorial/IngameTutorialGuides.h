#pragma once

#include <memory>

#include "lobby/tutorial/IngameTutorialGuideBase.h"
#include "playerdata/records/UserEquipItemData.h"

namespace Quondel {

class HeroEquipItemSimpleBoxUi;
class Image;
class Text;

/// A message and a button that goes on.
class IngameTutorialGuideSimple : public IngameTutorialGuideBase {
public:
    static void Describe(Fields<IngameTutorialGuideSimple>& fields);
};

/// Shows the player's first weapon in a cell.
class IngameTutorialGuideWeaponView : public IngameTutorialGuideBase {
public:
    static void Describe(Fields<IngameTutorialGuideWeaponView>& fields);

private:
    void WhenCreated() override;

    Ref<HeroEquipItemSimpleBoxUi> boxUi_;
};

/// Shows the player's first weapon in full, and wears it when confirmed.
class IngameTutorialGuideWeaponEquip : public IngameTutorialGuideBase {
public:
    static void Describe(Fields<IngameTutorialGuideWeaponEquip>& fields);

private:
    void WhenCreated() override;
    void OnConfirmed(NetClientLogic& logic) override;
    void ShowCard(const UserEquipItemData& item);

    Ref<Image> itemBGImage_;
    Ref<Image> itemIconImage_;
    Ref<Image> levelUpPossessionIcon_;
    Ref<Text> itemGradeText_;
    Ref<Text> itemNameText_;
    Ref<Text> itemLevelLimitText_;
    Ref<Text> itemLevelText_;
    Ref<Text> itemCountText_;
    Ref<Text> itemDamageText_;
    Ref<Text> itemCharDamageText_;
    Ref<Text> itemDescText_;
    Ref<Text> levelUpPossessionCountText_;
};

}  // namespace Quondel
