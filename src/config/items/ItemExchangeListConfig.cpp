/*
 * Reads an exchange offer as flat columns, then derives from them the Price, Reward and DescText
 * that have no column of their own.
 */
#include "config/items/ItemExchangeListConfig.h"

#include "config/ConfigContext.h"

namespace Quondel::inline Datastructure {

// The six source fields must be filled before this runs. Price and Reward are copies, so a later
// change to a source field does not reach them.
void ItemExchangeListConfig::OnAfterParsing(GameConfigs&) {
    Price = {PriceType, PriceIdentity, PriceCount};
    Reward = {RewardType, RewardIdentity, RewardCount};
}

void ItemExchangeListConfig::OnUpdateTranslations() {
    // The text is stored, not looked up on each use, so it keeps the old language until this runs
    // again.
    DescText = Translate(TextKey::BuiltFromRow(DescKey(Index)));
}

std::string ItemExchangeListConfig::DescKey(int index) {
    return Format("exchange/desc/{0:D3}", index);
}

void ItemExchangeListConfig::Describe(Fields<ItemExchangeListConfig>& fields) {
    fields.Add("Index", &ItemExchangeListConfig::Index);
    fields.Add("Group", &ItemExchangeListConfig::Group);
    fields.Add("PriceType", &ItemExchangeListConfig::PriceType);
    fields.Add("PriceIdentity", &ItemExchangeListConfig::PriceIdentity);
    fields.Add("PriceCount", &ItemExchangeListConfig::PriceCount);
    fields.Add("RewardType", &ItemExchangeListConfig::RewardType);
    fields.Add("RewardIdentity", &ItemExchangeListConfig::RewardIdentity);
    fields.Add("RewardCount", &ItemExchangeListConfig::RewardCount);
    fields.Add("ExchangeCount", &ItemExchangeListConfig::ExchangeCount);
}

}  // namespace Quondel::inline Datastructure
