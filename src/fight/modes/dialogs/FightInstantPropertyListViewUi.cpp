#include "fight/modes/dialogs/FightInstantPropertyListViewUi.h"

#include "config/resources/GameResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

GameResources::Icon IconOf(const ItemAttribute& attribute) {
    GameResources& resources = *GameResources::Instance();
    if (attribute.Id != ItemAttributeIDs::AddSpecialArrows) return resources.GetPropertyIcon(attribute.Id);
    const auto weapon =
        Workbook().GameItemDirector().TryFindEquipItemFightBaseConfig(Saturate<int>(attribute.FloatParam));
    return weapon ? resources.GetEquipItemIconImage(weapon->ArrowId) : nullptr;
}

}  // namespace

void FightInstantPropertyListViewUi::Describe(Fields<FightInstantPropertyListViewUi>& fields) {
    fields.Add("PropertyPrefab", &FightInstantPropertyListViewUi::prefab_);
}

void FightInstantPropertyListViewUi::FillCell(Node& cell, const FightInstantHeroPropertyInfo& property,
                                              std::string_view textPath) {
    cell.At<Image>("IconBase/WeaponIconBG").SetEnabled(property.Attribute.Id == ItemAttributeIDs::AddSpecialArrows);
    cell.At<Image>("IconBase/Icon").Sprite = IconOf(property.Attribute);
    if (const Ref<Text> text = cell.Find<Text>(textPath)) text->Value = property.FmtDesc();
}

void FightInstantPropertyListViewUi::OnUpdateViewUi(const std::vector<FightInstantHeroPropertyInfo>& properties) {
    SetActive(!properties.empty());
    // A dialog fills the list before it first opens, and so before this is created.
    cells_.TryInit(prefab_).DoCleanup();
    for (const auto& property : properties) FillCell(*cells_.Pop(), property, "Info");
}

}  // namespace Quondel
