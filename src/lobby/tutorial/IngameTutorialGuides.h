#pragma once

#include <memory>

#include "lobby/tutorial/IngameTutorialGuideBase.h"
#include "playerdata/records/UserEquipItemData.h"

namespace Quondel {

class HeroEquipItemSimpleBoxUi;
class WeaponCard;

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

    Ref<WeaponCard> card_;
};

}  // namespace Quondel
