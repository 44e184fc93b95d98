/*
 * Pairs members of each shop record with the names they are listed under in Fields. Each Describe
 * fills in the table for its own type and touches no record, so the functions depend on no shared
 * state and no order between them.
 */
#include "playerdata/records/ShopRecords.h"

namespace Quondel::inline NetDatastructure {

void UserGuaranteeInfo::Describe(Fields<UserGuaranteeInfo>& fields) {
    // Count and Id are inherited from GuaranteeCounter, so these are pointers to members of the
    // base.
    fields.Add("count", &UserGuaranteeInfo::Count);
    fields.Add("id", &UserGuaranteeInfo::Id);
}

void UserPackageInfo::Describe(Fields<UserPackageInfo>& fields) {
    fields.Add("id", &UserPackageInfo::Id);
    fields.Add("count", &UserPackageInfo::Count);
}

void BuyShopProductInfo::Describe(Fields<BuyShopProductInfo>& fields) {
    // The listed name differs from the member's name here, so renaming Product leaves "number" as
    // it is.
    fields.Add("number", &BuyShopProductInfo::Product);
    fields.Add("count", &BuyShopProductInfo::Count);
}

void BuyTimeLimitProduct::Describe(Fields<BuyTimeLimitProduct>& fields) {
    fields.Add("product", &BuyTimeLimitProduct::Product);
    fields.Add("time", &BuyTimeLimitProduct::AcquireTime);
}

void DailyAdsRewardsInfo::Describe(Fields<DailyAdsRewardsInfo>& fields) {
    fields.Add("id", &DailyAdsRewardsInfo::Id);
    fields.Add("count", &DailyAdsRewardsInfo::Count);
    fields.Add("time", &DailyAdsRewardsInfo::RefreshTime);
}

void UserExchangeItemData::Describe(Fields<UserExchangeItemData>& fields) {
    fields.Add("group", &UserExchangeItemData::Group);
    fields.Add("count", &UserExchangeItemData::AcquireCount);
}

void LogBuyShopNonCashProduct::Describe(Fields<LogBuyShopNonCashProduct>& fields) {
    fields.Add("time", &LogBuyShopNonCashProduct::AcquireTime);
    fields.Add("productId", &LogBuyShopNonCashProduct::ProductId);
    fields.Add("reward", &LogBuyShopNonCashProduct::Reward);
}

}  // namespace Quondel::inline NetDatastructure
