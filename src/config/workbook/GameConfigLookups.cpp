#include "config/workbook/GameConfigLookups.h"

#include "config/ConfigContext.h"

namespace Quondel {

std::shared_ptr<const InGameActiveItemConfig> GameConfigLookups::FindInGameActiveItemConfig(int number) const {
    return configs_->IdInGameActiveItemConfigs.GetValue(number);
}

std::shared_ptr<const InGameCommonItemConfig> GameConfigLookups::FindInGameCommonItemConfig(int number) const {
    return configs_->IdInGameCommonItemConfigs.GetValue(number);
}

std::shared_ptr<const ShopProductConfig> GameConfigLookups::FindShopProduct(int number) const {
    return ShopProducManagement().FindProduct(number);
}

std::shared_ptr<const InGameTutorialConfig> GameConfigLookups::FindTutorialConfig(TutorialDefFlags type) const {
    return configs_->IdTutorialConfigs.GetValue(type);
}

std::shared_ptr<const IngameCouponRewardConfig> GameConfigLookups::FindIngameCouponRewardConfig(
    std::string_view code) const {
    if (code.empty()) return nullptr;  // or it would match a row without a code
    return FindRow(configs_->IngameCouponRewardConfigs, &IngameCouponRewardConfig::Code, code);
}

std::shared_ptr<const ItemExchangeListConfig> GameConfigLookups::FindItemExchangeListConfig(int index) const {
    return FindRow(configs_->ItemExchangeSystemConfigs, &ItemExchangeListConfig::Index, index);
}

Rows<const ItemExchangeListConfig> GameConfigLookups::FindItemExchangeListConfigs(int group) const {
    const auto offers = FilterRows(configs_->ItemExchangeSystemConfigs, &ItemExchangeListConfig::Group, group);
    return {offers.begin(), offers.end()};
}

std::shared_ptr<const NoticePopupOpenSystemConfig> GameConfigLookups::FindNoticePopupSystemConfig(
    std::string_view popupName) const {
    const DateTime now = ConfigContext::Current().Now();
    return FindRow(GetNoticePopupSystemConfigList(), [&](const NoticePopupOpenSystemConfig& notice) {
        return notice.PopupName == popupName && notice.IsAvailableTime(now);
    });
}

}  // namespace Quondel
