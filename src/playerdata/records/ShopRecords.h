#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/Fields.h"
#include "base/OrderedMap.h"
#include "config/ConfigContext.h"
#include "config/rewards/InGameRewardInfo.h"

namespace Quondel::inline NetDatastructure {

/// The stored form of a guarantee counter, for weapon draws and ghost draws alike.
struct UserGuaranteeInfo : GuaranteeCounter {
    int Key() const { return Id; }

    static void Describe(Fields<UserGuaranteeInfo>& fields);
};

/// How often a levelling package was bought.
struct UserPackageInfo {
    int Id = 0;
    int Count = 0;

    int Key() const { return Id; }

    static void Describe(Fields<UserPackageInfo>& fields);
};

/// How often a product was bought.
struct BuyShopProductInfo {
    int Product = 0;
    int Count = 0;

    int Key() const { return Product; }

    static void Describe(Fields<BuyShopProductInfo>& fields);
};

/// When a time-limited product was last taken.
struct BuyTimeLimitProduct {
    int Product = 0;
    DateTime AcquireTime;

    int Key() const { return Product; }

    static void Describe(Fields<BuyTimeLimitProduct>& fields);
};

/// How often a daily gift was taken in the window that ends at RefreshTime.
struct DailyAdsRewardsInfo {
    int Id = 0;
    int Count = 0;
    DateTime RefreshTime;

    int Key() const { return Id; }

    static void Describe(Fields<DailyAdsRewardsInfo>& fields);
};

/// How often each offer of one exchange was taken, by index.
struct UserExchangeItemData {
    int Group = 0;
    OrderedMap<int, int> AcquireCount;

    int Key() const { return Group; }
    void UpdateCount(int index, int count) { AddSaturating(AcquireCount[index], count); }

    static void Describe(Fields<UserExchangeItemData>& fields);
};

/// One line of the shop's log.
struct LogBuyShopNonCashProduct {
    DateTime AcquireTime;
    std::optional<std::string> ProductId;
    InGameRewardInfo Reward;

    static void Describe(Fields<LogBuyShopNonCashProduct>& fields);
};

}  // namespace Quondel::inline NetDatastructure
