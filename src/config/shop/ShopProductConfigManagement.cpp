/*
 * Holds the shop's products in a list for walking and filtering, and in an index for lookup by
 * number. OnAfterParsing fills both from the parsed workbook, and the other queries work on them.
 */
#include "config/shop/ShopProductConfigManagement.h"

#include "config/ConfigContext.h"
#include "config/workbook/GameConfigs.h"
#include "framework/containers/ContainerExtension.h"

namespace Quondel::inline Datastructure {

Rows<const ShopProductConfig> ShopProductConfigManagement::Products(ShopPlaceCategory place) const {
    // None passes this check and finds the products that list None; a value outside the
    // enumeration gets an empty list.
    if (place < ShopPlaceCategory::None || place >= ShopPlaceCategory::NumValues) return {};
    return FilterRows(products_, [place](const ShopProductConfig& product) { return product.IsContainPlace(place); });
}

std::shared_ptr<const ShopProductConfig> ShopProductConfigManagement::PickRandom(ShopPlaceCategory place,
                                                                                 int ignoredProduct) const {
    Rows<const ShopProductConfig> candidates = Products(place);
    // This compares pointers, not contents: the index is built from the same rows that the
    // candidates come from.
    std::erase(candidates, FindProduct(ignoredProduct));
    return PX::UTIL::PickRandom(candidates);
}

std::string ShopProductConfigManagement::GetShopPlaceName(ShopPlaceCategory place) {
    return Translate(TextKey::BuiltFromRow(PlaceNameKey(place)));
}

std::string ShopProductConfigManagement::PlaceNameKey(ShopPlaceCategory place) {
    return Format("shop/place/{0}", ToNumber(place));
}

void ShopProductConfigManagement::OnAfterParsing(GameConfigs& configs) {
    products_.assign(configs.ShopProductConfigs.begin(), configs.ShopProductConfigs.end());
    // The index is built from products_, so the assignment has to come first.
    byNumber_.Create(products_);
}

}  // namespace Quondel::inline Datastructure
