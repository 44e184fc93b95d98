/*
 * Works out what a purchase, exchange, item use or play costs and pays out, or why it is refused,
 * without changing the player's data. Refusal checks run in a set order, and the first that fails
 * gives the reason. Limited-time and level-package offers look up their product in the workbook
 * and, unless settled earlier, end in the plain shop offer, which applies the product's own limit.
 * Held and used counts come from the query methods of the same class.
 */
#include <algorithm>
#include <cstdint>

#include "config/Const_Values.h"
#include "config/shop/LevelingPackageConfig.h"
#include "config/shop/ShopProductConfig.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/accessor/UserGameDbAccessor.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/rules/RuleSteps.h"

namespace Quondel {
Offer NetClientLogic::ShopProductOffer(const ShopProductConfig& product) const {
    if (!HasGame()) return Offer::Refused("error/default"_key);
    // A product with IsDuplicate set has no limit here. For the others, a DuplicateCount of 1 lets
    // the first purchase through at count 0 and refuses the next at count 1.
    const bool isSoldOut = !product.IsDuplicate() && GetDuplicateShopProduct(product.Product) >= product.DuplicateCount;
    if (isSoldOut) return Offer::Refused("error/duplicate"_key);
    if (!std::ranges::all_of(product.ContainItems, &Rules::CanGrant)) return Offer::Refused("shop/msg/cannotbuy"_key);
    Offer offer = Rules::PricedOffer(*this, product.PriceUnit, product.Price);
    offer.Payout = product.ContainItems;
    return offer;
}

Offer NetClientLogic::TimeLimitProductOffer(const ShopProductTimeLimitConfig& offer) const {
    const auto product = HasGame() ? Workbook().FindShopProduct(offer.Product) : nullptr;
    if (!product) return Offer::Refused("error/default"_key);
    const bool isTaken = GetBuyTimeLimitProduct(offer.Product) != nullptr;
    // An offer never taken is free only with FreePurchase or IsCanAdsBuy set. One taken before is
    // free again once its wait is over. In the other cases the product is sold at its normal
    // price.
    const bool isFree = IsTimeLimitProductDue(offer) && (isTaken || offer.FreePurchase || offer.IsCanAdsBuy);
    if (isFree) return {.Payout = product->ContainItems};
    return ShopProductOffer(*product);
}

Offer NetClientLogic::LevelPackageOffer(const LevelingPackageConfig& package) const {
    const auto product = HasGame() ? Workbook().FindShopProduct(package.Product) : nullptr;
    if (!product) return Offer::Refused("error/default"_key);
    // The product's own limit matches the package's in the workbook; this holds should it allow more.
    if (IsLevelPackageBoughtUp(package)) return Offer::Refused("error/duplicate"_key);
    return ShopProductOffer(*product);
}

bool NetClientLogic::IsLevelPackageBoughtUp(const LevelingPackageConfig& package) const {
    const auto bought = GetUserLevelPackageInfo(package.Id);
    return bought && bought->Count >= package.Count;
}

Offer NetClientLogic::ExchangeItemOffer(const ItemExchangeListConfig& offer) const {
    const auto refusal = ExchangeItemRefusal(offer);
    // One that costs more than is held still shows its price and what it pays.
    if (refusal && refusal != Rules::NotEnough) return Offer::Refused(*refusal);
    return {.Refusal = refusal, .Price = offer.Price, .Payout = {offer.Reward}};
}

std::optional<TextKey> NetClientLogic::ExchangeItemRefusal(const ItemExchangeListConfig& offer) const {
    // This check has to come first: GetUserExchangeItemCount answers -1 when IsAvailable is false,
    // which would add a use to those left.
    if (!IsAvailable()) return "error/default"_key;
    const bool isUnlimited = offer.ExchangeCount < 0;
    // A count from the save may be anything, so the uses left are worked out wide.
    const std::int64_t left = std::int64_t{offer.ExchangeCount} - GetUserExchangeItemCount(offer.Group, offer.Index);
    // With ExchangeCount 3, two uses leave 1 and pass, while three leave 0 and are refused. A
    // negative ExchangeCount means no limit, so left is ignored.
    if (!isUnlimited && left <= 0) return "error/duplicate"_key;
    if (!IsUserAvailablePrice(offer.Price)) return Rules::NotEnough;
    return std::nullopt;
}

bool NetClientLogic::IsExchangeItemAvailable(const ItemExchangeListConfig& offer) const {
    return !ExchangeItemRefusal(offer);
}

bool NetClientLogic::IsExchangeItemCounted(const ItemExchangeListConfig& offer) const {
    return offer.ExchangeCount > 0;
}

Offer NetClientLogic::CommonItemUseOffer(int id) const {
    const auto stock = GetUserCommonItemInfo(id);
    // Without a usable record the refusal carries no price, while a record whose count is 0 is
    // refused below with its price still filled in.
    if (!stock || !stock->Config()) return Offer::Refused(Rules::NotEnough);
    Offer offer{.Price = InGamePriceInfo{InGamePriceType::CommonItem, id, 1}};
    if (stock->Count <= 0) offer.Refusal = Rules::NotEnough;
    return offer;
}

Offer NetClientLogic::ChallengeModeChargeOffer(int part) const {
    const std::vector<int>& prices = Workbook().AppConfig().FightChallengeModeChargeJewelAmount;
    const auto record = GetUserChallengeModePartInfo(part);
    if (!record || record->ChargePlayCount < 0) return Offer::Refused("error/default"_key);
    // ChargePlayCount doubles as the index into prices, so it must be below the list's size. With
    // three prices, counts 0 to 2 each pick one and count 3 hits the limit.
    if (record->ChargePlayCount >= std::ssize(prices)) return Offer::Refused(Rules::ChargeLimit);
    return Rules::PricedOffer(*this, PossessionType::Jewel, prices[record->ChargePlayCount]);
}

Offer NetClientLogic::ChallengeModeSweepOffer(int part, int chapter) const {
    const auto record = GetUserChallengeModePartInfo(part);
    if (!record || chapter < 1 || chapter > record->RewardIndex) return Offer::Refused("error/default"_key);
    if (record->RemainPlayCount <= 0) return Offer::Refused("offer/msg/notnow"_key);
    // No price can be paid in sweep tickets, so the offer names none.
    if (GetUserPossessionOf(PossessionType::SweepTicket) <= 0) return Offer::Refused(Rules::NotEnough);
    return {};
}

Offer NetClientLogic::FightNormalPlayOffer() const {
    return Rules::PricedOffer(*this, PossessionType::Candy, Workbook().AppConfig().FightNormalUseCandyCount);
}

Offer NetClientLogic::NextNormalChapterOffer(int chapter) const {
    if (chapter + 1 >= Const_Values::MAX_CHAPTER_NORMAL) return Offer::Refused("common/msg/waitupdate"_key);
    return {};
}

}  // namespace Quondel
