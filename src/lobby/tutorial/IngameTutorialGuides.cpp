/*
 * Fills the overlays that show the player's first weapon and, for one of them, puts that weapon
 * on. Both weapon guides take the front item of the player's list when they are created, and the
 * equipping guide looks it up again on confirmation. Without a game or a weapon they leave their
 * views as they are, and confirming equips nothing.
 */
#include "lobby/tutorial/IngameTutorialGuides.h"

#include "app/AsksRules.h"
#include "config/ConfigContext.h"
#include "config/resources/GameResources.h"
#include "config/text/GradeText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/dialogs/hero/HeroDialogCells.h"
#include "lobby/pages/hero/HeroEquipItemBoxUi.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {
namespace {

/// The player's first weapon, or null.
std::shared_ptr<const UserEquipItemData> FirstEquipItem() {
    const Ref<NetClientLogic> logic = AsksRules::LogicIfAny();
    if (!logic || !logic->HasGame()) return nullptr;
    const auto items = logic->GetUserEquipItemList();
    return items.empty() ? nullptr : items.front();
}

}  // namespace

void IngameTutorialGuideSimple::Describe(Fields<IngameTutorialGuideSimple>& fields) {
    fields.Inherit<IngameTutorialGuideBase>();
    fields.Method("Confirm", &IngameTutorialGuideSimple::Confirm);
}

void IngameTutorialGuideWeaponView::Describe(Fields<IngameTutorialGuideWeaponView>& fields) {
    fields.Inherit<IngameTutorialGuideBase>();
    fields.Add("BoxUi", &IngameTutorialGuideWeaponView::boxUi_);
    fields.Method("Confirm", &IngameTutorialGuideWeaponView::Confirm);
}

void IngameTutorialGuideWeaponView::WhenCreated() {
    // The item is shared and handed on by move, while the guide itself keeps no copy.
    if (auto item = FirstEquipItem()) boxUi_->OnUpdateItemData(std::move(item));
}

void IngameTutorialGuideWeaponEquip::Describe(Fields<IngameTutorialGuideWeaponEquip>& fields) {
    using Guide = IngameTutorialGuideWeaponEquip;
    fields.Inherit<IngameTutorialGuideBase>();
    fields.Add("Card", &Guide::card_);
    fields.Method("Confirm", &Guide::Confirm);
}

void IngameTutorialGuideWeaponEquip::WhenCreated() {
    if (const auto item = FirstEquipItem()) card_->Set(*item);
}

// The first weapon goes to the first slot, unless it is worn already: the rule would leave it in its own slot too.
void IngameTutorialGuideWeaponEquip::OnConfirmed(NetClientLogic& logic) {
    // Looked up afresh, because the guide does not store the weapon that it showed. With an empty
    // list nothing is equipped, and the step still goes on to be cleared.
    const auto item = FirstEquipItem();
    if (item && item->Slot() < 0) logic.OnExecuteEquipUserEquipItem(item->Id, 0, nullptr);
}

}  // namespace Quondel
