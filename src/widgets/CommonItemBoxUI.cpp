/*
 * Fills the icon of one common item at start, then writes the owned amount on each enabling and
 * each update event. An item number that the workbook does not know gets neither icon nor
 * subscription.
 */
#include "widgets/CommonItemBoxUI.h"

#include "app/AppContext.h"
#include "base/Format.h"
#include "config/resources/GameResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {

void CommonItemBoxUI::Describe(Fields<CommonItemBoxUI>& fields) {
    fields.Add("IconImage", &CommonItemBoxUI::iconImage_).Optional();
    fields.Add("ValueText", &CommonItemBoxUI::valueText_);
    fields.Add("ItemNum", &CommonItemBoxUI::ItemNum);
}

void CommonItemBoxUI::WhenStarted() {
    const Ref<NetClientLogic> logic = LogicIfAny();
    const auto item = logic ? Workbook().FindInGameCommonItemConfig(ItemNum) : nullptr;
    if (!item) return;
    if (iconImage_) iconImage_->Sprite = AppContext::Resources()->GetCommonItemIcon(item->ItemNumber);
    logic->OnUpdateUserCommonItem().Add({this, &CommonItemBoxUI::OnValueChanged});
}

void CommonItemBoxUI::OnValueChanged() {
    const Ref<NetClientLogic> logic = LogicIfAny();
    // A hidden box skips the event, which loses nothing: WhenEnabled calls this again when the box
    // is shown.
    if (!logic || !IsActiveInHierarchy()) return;
    const auto owned = logic->GetUserCommonItemInfo(ItemNum);
    // No record for the item counts as owning none.
    valueText_->Value = Format("{0:N0}", owned ? owned->Count : 0);
}

}  // namespace Quondel
