/*
 * Draws bonuses as cells, for the list of picked ones and for cards on offer. The list takes a
 * cell from its factory for each bonus it is handed, and the cell then sets its own icon, weapon
 * frame, text and selectable state. The list stores no bonuses itself, so a change shows only
 * after another OnUpdateViewUi.
 */
#include "fight/modes/dialogs/FightInstantPropertyListViewUi.h"

#include "config/resources/GameResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

// For special arrows, FloatParam holds a weapon number, not an amount: 12.0 looks up weapon 12 and
// shows the icon of its arrow. Null when that weapon is not found.
GameResources::Icon IconOf(const ItemAttribute& attribute) {
    GameResources& resources = *GameResources::Instance();
    if (attribute.Id != ItemAttributeIDs::AddSpecialArrows) return resources.GetPropertyIcon(attribute.Id);
    const auto weapon =
        Workbook().GameItemDirector().TryFindEquipItemFightBaseConfig(Saturate<int>(attribute.FloatParam));
    return weapon ? resources.GetEquipItemIconImage(weapon->ArrowId) : nullptr;
}

}  // namespace

void FightInstantPropertyCell::Describe(Fields<FightInstantPropertyCell>& fields) {
    using Self = FightInstantPropertyCell;
    fields.Add("Icon", &Self::icon_);
    fields.Add("WeaponIconBG", &Self::weaponFrame_);
    fields.Add("Info", &Self::info_).Optional();
    fields.Add("NonChoiceEF", &Self::shade_).Optional();
    fields.Add("SelectBtn", &Self::selectButton_).Optional();
}

void FightInstantPropertyCell::Set(const FightInstantHeroPropertyInfo& property) {
    weaponFrame_->SetEnabled(property.Attribute.Id == ItemAttributeIDs::AddSpecialArrows);
    icon_->Sprite = IconOf(property.Attribute);
    if (info_) info_->Value = property.FmtDesc();
    SetDimmed(false);
    // Undoes the lock and shade that an earlier choice may have left on the cell.
    if (selectButton_) selectButton_->SetInteractable(true);
}

void FightInstantPropertyCell::SetDimmed(bool dimmed) {
    if (shade_) shade_->SetActive(dimmed);
}

void FightInstantPropertyListViewUi::Describe(Fields<FightInstantPropertyListViewUi>& fields) {
    fields.Add("PropertyPrefab", &FightInstantPropertyListViewUi::prefab_);
}

void FightInstantPropertyListViewUi::OnUpdateViewUi(const std::vector<FightInstantHeroPropertyInfo>& properties) {
    SetActive(!properties.empty());
    // A dialog fills the list before it first opens, and so before this is created.
    cells_.TryInit(prefab_).DoCleanup();
    for (const auto& property : properties) cells_.Pop()->Set(property);
}

}  // namespace Quondel
