#pragma once

#include <memory>
#include <string_view>

#include "config/workbook/GameConfigs.h"

namespace Quondel {

/// The ways into a workbook. A look-up answers null for a key without a row.
class GameConfigLookups {
public:
    explicit GameConfigLookups(std::shared_ptr<GameConfigs> configs = std::make_shared<GameConfigs>())
        : configs_(std::move(configs)) {}

    const ConfigInfo& AppConfig() const { return configs_->AppConfig; }
    const ConfigMetaData& MetaData() const { return configs_->Meta; }
    const ShopProductConfigManagement& ShopProducManagement() const { return configs_->ShopProductManagement; }

    const auto& ShopProductTimeLimitList() const { return configs_->ShopProductTimeLimitConfigs; }
    const auto& InGameCommonItemConfigs() const { return configs_->InGameCommonItemConfigs; }
    const auto& GetNoticePopupSystemConfigList() const { return configs_->NoticePopupOpenSystemConfigs; }

    std::shared_ptr<const InGameActiveItemConfig> FindInGameActiveItemConfig(int number) const;
    std::shared_ptr<const InGameCommonItemConfig> FindInGameCommonItemConfig(int number) const;
    std::shared_ptr<const ShopProductConfig> FindShopProduct(int number) const;
    std::shared_ptr<const InGameTutorialConfig> FindTutorialConfig(TutorialDefFlags type) const;
    /// The code must be in lower case.
    std::shared_ptr<const IngameCouponRewardConfig> FindIngameCouponRewardConfig(std::string_view code) const;
    std::shared_ptr<const ItemExchangeListConfig> FindItemExchangeListConfig(int index) const;
    /// Empty for an unknown group.
    Rows<const ItemExchangeListConfig> FindItemExchangeListConfigs(int group) const;
    /// The first notice of that name that is running now.
    std::shared_ptr<const NoticePopupOpenSystemConfig> FindNoticePopupSystemConfig(std::string_view popupName) const;

protected:
    std::shared_ptr<GameConfigs> configs_;
};

}  // namespace Quondel
