/*
 * Shows how many draws are left until a guaranteed result, for ghosts or for weapons. The
 * configured kind selects the rule and the player's counter, and OnUpdateView writes the
 * difference into the text. It runs when the box is enabled and whenever the player's ghosts or
 * weapons change.
 */
#include "lobby/shop/ShopGuaranteeInfoBoxUi.h"

#include "base/EnumTable.h"
#include "config/ConfigContext.h"
#include "engine/ui/Text.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {

void Describe(EnumTable<GuaranteeType>& table) {
    using enum GuaranteeType;
    table.AddNamed<None, Ghost, EquipItem>();
}

void ShopGuaranteeInfoBoxUi::Describe(Fields<ShopGuaranteeInfoBoxUi>& fields) {
    fields.Add("CountText", &ShopGuaranteeInfoBoxUi::countText_);
    // The kind and the group number together select the counter. Ghosts and weapons have separate
    // rules, so the same number means a different group for each.
    fields.Add("GuaranteeInfo", &ShopGuaranteeInfoBoxUi::guaranteeInfo_);
    fields.Add("GuaranteeGroupNumber", &ShopGuaranteeInfoBoxUi::guaranteeGroupNumber_);
}

void ShopGuaranteeInfoBoxUi::WhenEnabled() {
    const Ref<NetClientLogic> logic = LogicIfAny();
    if (!logic || !logic->IsActiveLogic()) return;
    logic->OnUpdateUserGhost().Add({this, &ShopGuaranteeInfoBoxUi::OnUpdateView});
    logic->OnUpdateUserEquipItem().Add({this, &ShopGuaranteeInfoBoxUi::OnUpdateView});
    // The events report only later changes, so the current state is drawn here.
    OnUpdateView();
}

void ShopGuaranteeInfoBoxUi::WhenDestroyed() {
    const Ref<NetClientLogic> logic = LogicIfAny();
    if (!logic || !logic->IsActiveLogic()) return;
    logic->OnUpdateUserGhost().Remove({this, &ShopGuaranteeInfoBoxUi::OnUpdateView});
    logic->OnUpdateUserEquipItem().Remove({this, &ShopGuaranteeInfoBoxUi::OnUpdateView});
}

void ShopGuaranteeInfoBoxUi::OnUpdateView() {
    const Ref<NetClientLogic> logic = LogicIfAny();
    if (!logic || !logic->IsActiveLogic()) return;
    // Generic because the two kinds have different rule and record types, which share only a
    // Count. A missing rule or record counts as 0: a rule of 50 with 12 counted leaves 38, and
    // with no record yet leaves 50.
    const auto left = [](const auto& rule, const auto& counted) {
        return (rule ? rule->Count : 0) - (counted ? counted->Count : 0);
    };
    switch (guaranteeInfo_) {
        case GuaranteeType::Ghost: {
            const auto rule = Workbook().GhostCollectionDirector().GetGhostGachaGuaranteeConfig(guaranteeGroupNumber_);
            const auto counted = logic->GetUserGhostGuaranteeInfo(guaranteeGroupNumber_);
            countText_->Value = TranslateFormat("shooting/shop/msg/guaranteeghost"_key, left(rule, counted));
            break;
        }
        case GuaranteeType::EquipItem: {
            const auto rule = Workbook().GameItemDirector().GetEquipItemGachaGuaranteeConfig(guaranteeGroupNumber_);
            const auto counted = logic->GetUserEquipItemGuaranteeInfo(guaranteeGroupNumber_);
            countText_->Value = TranslateFormat("shooting/shop/msg/guaranteeitem"_key, left(rule, counted));
            break;
        }
        // None, like a kind without a case above, leaves the text as it was.
        default: break;
    }
}

}  // namespace Quondel
