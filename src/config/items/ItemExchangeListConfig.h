#pragma once

#include <string>

#include "config/rewards/InGamePriceInfo.h"
#include "config/rewards/InGameRewardInfo.h"
#include "config/workbook/IGameConfigParser.h"

namespace Quondel::inline Datastructure {

/// One offer of the item exchange.
struct ItemExchangeListConfig final : IGameConfigParser {
    int Index = 0;
    /// The tab that shows it.
    int Group = 0;
    InGamePriceType PriceType = InGamePriceType::None;
    int PriceIdentity = 0;
    int PriceCount = 0;
    InGameRewardType RewardType = InGameRewardType::None;
    int RewardIdentity = 0;
    int RewardCount = 0;
    /// How often the player may take it; without limit below 0.
    int ExchangeCount = 0;

    InGamePriceInfo Price;
    InGameRewardInfo Reward;
    std::string DescText;

    void OnAfterParsing(GameConfigs& configs) override;
    void OnUpdateTranslations() override;
    /// The key of its translation, which the content check looks up for every row.
    static std::string DescKey(int index);
    static void Describe(Fields<ItemExchangeListConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
