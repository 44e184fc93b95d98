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
    if (auto item = FirstEquipItem()) boxUi_->OnUpdateItemData(std::move(item));
}

void IngameTutorialGuideWeaponEquip::Describe(Fields<IngameTutorialGuideWeaponEquip>& fields) {
    using Guide = IngameTutorialGuideWeaponEquip;
    fields.Inherit<IngameTutorialGuideBase>();
    fields.Add("ItemBGImage", &Guide::itemBGImage_);
    fields.Add("ItemIconImage", &Guide::itemIconImage_);
    fields.Add("LevelUpPossessionIcon", &Guide::levelUpPossessionIcon_);
    fields.Add("ItemGradeText", &Guide::itemGradeText_);
    fields.Add("ItemNameText", &Guide::itemNameText_);
    fields.Add("ItemLevelLimitText", &Guide::itemLevelLimitText_);
    fields.Add("ItemLevelText", &Guide::itemLevelText_);
    fields.Add("ItemCountText", &Guide::itemCountText_);
    fields.Add("ItemDamageText", &Guide::itemDamageText_);
    fields.Add("ItemCharDamageText", &Guide::itemCharDamageText_);
    fields.Add("ItemDescText", &Guide::itemDescText_);
    fields.Add("LevelUpPossessionCountText", &Guide::levelUpPossessionCountText_);
    fields.Method("Confirm", &Guide::Confirm);
}

void IngameTutorialGuideWeaponEquip::WhenCreated() {
    if (const auto item = FirstEquipItem()) ShowCard(*item);
}

void IngameTutorialGuideWeaponEquip::ShowCard(const UserEquipItemData& item) {
    const auto row = item.BaseConfig();
    if (!row) return;
    DrawWeaponCard(
        {itemBGImage_, itemIconImage_, itemNameText_, itemGradeText_, itemLevelLimitText_, itemLevelText_,
         itemCountText_, itemDamageText_, itemDescText_, levelUpPossessionIcon_, levelUpPossessionCountText_},
        item, *row);
    itemCharDamageText_->Value = Format("{0} : {1}", Translate("common/hero/damage/default"_key), item.CharDamage());
}

// The first weapon goes to the first slot, unless it is worn already: the rule would leave it in its own slot too.
void IngameTutorialGuideWeaponEquip::OnConfirmed(NetClientLogic& logic) {
    const auto item = FirstEquipItem();
    if (item && item->Slot() < 0) logic.OnExecuteEquipUserEquipItem(item->Id, 0, nullptr);
}

}  // namespace Quondel
