/*
 * Binds the coupon table and brings each code to one letter case after parsing.
 */
#include "config/items/IngameCouponRewardConfig.h"

#include "base/Text.h"

namespace Quondel::inline Datastructure {

void IngameCouponRewardConfig::OnAfterParsing(GameConfigs&) {
    // A code written "ABC" is kept as "abc", so typed input must be lowered before it is compared.
    Code = ToLower(Code);
}

void IngameCouponRewardConfig::Describe(Fields<IngameCouponRewardConfig>& fields) {
    fields.Add("Type", &IngameCouponRewardConfig::Type);
    fields.Add("Code", &IngameCouponRewardConfig::Code);
    fields.Add("Start", &IngameCouponRewardConfig::StartTime);
    fields.Add("End", &IngameCouponRewardConfig::EndTime);
    fields.Add("Reward", &IngameCouponRewardConfig::Rewards);
}

}  // namespace Quondel::inline Datastructure
