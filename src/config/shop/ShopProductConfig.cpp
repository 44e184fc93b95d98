/*
 * Turns the shop's table rows into products and answers questions about what they hold. The
 * Describe functions bind column names to fields and table spellings to enum members. A product's
 * rewards arrive as three separate lists, which OnAfterParsing joins into ContainItems. The reward
 * queries read only ContainItems, so they find nothing before that step has run.
 */
#include "config/shop/ShopProductConfig.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Text.h"

namespace Quondel::inline Datastructure {

void Describe(EnumTable<ShopPlaceCategory>& table) {
    using enum ShopPlaceCategory;
    table.AddNamed<None, Default, TimeLimit, GrowthPackage>();
}

void Describe(EnumTable<ShopItemSrcPos>& table) {
    using enum ShopItemSrcPos;
    table.AddNamed<None, ActiveItem, PossessionJewel, PossessionCandy, HeroChar, Ghost, PossessionGold,
                   PossessionHammer, PossessionSkein, PossessionSweepTicket, PossessionAdvanceHammer,
                   PossessionAdvanceSkein, GhostRandomAll, GhostRandomA, GhostRandomB, GhostRandomC, EquipItem,
                   CommonItem, HeroCostume, EquipItemRandomCommon, EquipItemRandomNormal, EquipItemRandomUncommon,
                   EquipItemRandomRare, EquipItemRandomEpic, EquipItemRandomLegendary, FightInstantBuffTicket>();
    // These spellings differ from the members' names, and a plus sign cannot stand in a C++
    // identifier, so the text is given by hand.
    table.Add<RandomEquipItem>("EquipRandomItemAllOne");
    table.Add<EquipItemRandomRarePlus>("EquipItemRandomRare+").Add<EquipItemRandomEpicPlus>("EquipItemRandomEpic+");
}

InGameRewardInfo ShopProductConfig::GetContainItem(int index) const {
    return index >= 0 && index < std::ssize(ContainItems) ? ContainItems[index] : InGameRewardInfo();
}

bool ShopProductConfig::HasContainItemType(InGameRewardType type) const {
    return std::ranges::count(ContainItems, type, &InGameRewardInfo::Reward) > 0;
}

bool ShopProductConfig::IsContainPlace(ShopPlaceCategory place) const {
    return std::ranges::count(Category, place) > 0;
}

// The two enumerations differ in their values, but in their names only by this prefix.
InGameRewardType ShopProductConfig::ConvertRewardType(ShopItemSrcPos kind) {
    // PossessionGold becomes Gold, while a name without the prefix, such as Ghost, passes
    // unchanged. A name that InGameRewardType does not know ends as None.
    const std::string name = ReplaceAll(EnumName(kind), "Possession", "");
    return EnumFromName<InGameRewardType>(name).value_or(InGameRewardType::None);
}

// Entry i of each list describes the same reward, so the lists are joined by position. With
// lengths 3, 3 and 2 the error is logged and the first two rewards are kept; the product itself
// stays in use.
void ShopProductConfig::OnAfterParsing(GameConfigs&) {
    const auto [shortest, longest] = std::minmax({itemKinds_.size(), itemNumbers_.size(), itemCounts_.size()});
    if (shortest != longest) Log::Error("ShopProductConfig {0}: its item lists differ in length", Product);
    for (std::size_t i = 0; i < shortest; ++i) {
        ContainItems.push_back({ConvertRewardType(itemKinds_[i]), itemNumbers_[i], itemCounts_[i]});
    }
    // The lists are only input for the loop above. Once they are empty, a second call appends
    // nothing twice.
    itemKinds_.clear();
    itemNumbers_.clear();
    itemCounts_.clear();
}

void ShopProductConfig::Describe(Fields<ShopProductConfig>& fields) {
    fields.Add("Product", &ShopProductConfig::Product);
    fields.Add("HeroID", &ShopProductConfig::HeroID);
    fields.Add("Purchase", &ShopProductConfig::AvailableToPurchase);
    fields.Add("PriceUnit", &ShopProductConfig::PriceUnit);
    fields.Add("Price", &ShopProductConfig::Price);
    fields.Add("Category", &ShopProductConfig::Category);
    fields.Add("Duplicate", &ShopProductConfig::DuplicateCount);
    // These three columns fill the private lists; ContainItems has no column of its own.
    fields.Add("ItemNumber", &ShopProductConfig::itemNumbers_);
    fields.Add("ItemCount", &ShopProductConfig::itemCounts_);
    fields.Add("ItemPos", &ShopProductConfig::itemKinds_);
}

void ShopProductTimeLimitConfig::Describe(Fields<ShopProductTimeLimitConfig>& fields) {
    fields.Add("UniqueNum", &ShopProductTimeLimitConfig::UniqueNum);
    fields.Add("Product", &ShopProductTimeLimitConfig::Product);
    fields.Add("FreePurchase", &ShopProductTimeLimitConfig::FreePurchase);
    fields.Add("LimitTime", &ShopProductTimeLimitConfig::LimitTime);
    fields.Add("AdsBuy", &ShopProductTimeLimitConfig::IsCanAdsBuy);
}

}  // namespace Quondel::inline Datastructure
