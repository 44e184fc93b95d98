#include "config/workbook/GameConfigs.h"

#include <vector>

namespace Quondel::inline Datastructure {
namespace {

/// Everything that has hooks, in an order where each comes after what it builds on.
std::vector<IGameConfigParser*> ParsersOf(GameConfigs& configs) {
    std::vector<IGameConfigParser*> parsers;
    const auto addRows = [&](const auto& rows) {
        for (const auto& row : rows) parsers.push_back(row.get());
    };
    addRows(configs.ShopProductConfigs);
    parsers.push_back(&configs.ShopProductManagement);
    addRows(configs.IngameCouponRewardConfigs);
    addRows(configs.ItemExchangeSystemConfigs);
    return parsers;
}

}  // namespace

void GameConfigs::OnAfterParsing() {
    IdInGameActiveItemConfigs.Create(InGameActiveItemConfigs);
    IdInGameCommonItemConfigs.Create(InGameCommonItemConfigs);
    IdTutorialConfigs.Create(TutorialConfigs);
    for (IGameConfigParser* parser : ParsersOf(*this)) parser->OnAfterParsing(*this);
}

void GameConfigs::OnUpdateTranslations() {
    for (IGameConfigParser* parser : ParsersOf(*this)) parser->OnUpdateTranslations();
}

void GameConfigs::Describe(Fields<GameConfigs>& fields) {
    fields.Add("meta", &GameConfigs::Meta);
    fields.Add("ConfigInfo", &GameConfigs::AppConfig);
    fields.Add("InGameActiveItemConfig", &GameConfigs::InGameActiveItemConfigs);
    fields.Add("ShopProductConfig", &GameConfigs::ShopProductConfigs);
    fields.Add("ShopProductTimeLimitConfig", &GameConfigs::ShopProductTimeLimitConfigs);
    fields.Add("TutorialConfigs", &GameConfigs::TutorialConfigs);
    fields.Add("InGameCommonItemConfig", &GameConfigs::InGameCommonItemConfigs);
    fields.Add("IngameCouponRewardConfig", &GameConfigs::IngameCouponRewardConfigs);
    fields.Add("ItemExchangeListConfig", &GameConfigs::ItemExchangeSystemConfigs);
    fields.Add("NoticePopupOpenSystemConfig", &GameConfigs::NoticePopupOpenSystemConfigs);
}

}  // namespace Quondel::inline Datastructure
