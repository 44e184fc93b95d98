#pragma once

#include <memory>
#include <string>

#include "config/shop/ShopProductConfig.h"
#include "framework/containers/ListIndexer.h"

namespace Quondel::inline Datastructure {

/// Finds the shop's products by number and by place.
class ShopProductConfigManagement final : public IGameConfigParser {
public:
    std::shared_ptr<const ShopProductConfig> FindProduct(int number) const { return byNumber_.GetValue(number); }
    /// Both in workbook order.
    const Rows<const ShopProductConfig>& Products() const { return products_; }
    Rows<const ShopProductConfig> Products(ShopPlaceCategory place) const;
    /// Any product of the place but one; null when there is no other.
    std::shared_ptr<const ShopProductConfig> PickRandom(ShopPlaceCategory place, int ignoredProduct) const;

    static std::string GetShopPlaceName(ShopPlaceCategory place);
    /// The key of its translation, which the content check looks up for every place that a product lists.
    static std::string PlaceNameKey(ShopPlaceCategory place);

    void OnAfterParsing(GameConfigs& configs) override;

private:
    Rows<const ShopProductConfig> products_;
    PX::UTIL::ListIndexer<const ShopProductConfig> byNumber_;
};

}  // namespace Quondel::inline Datastructure
