#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "config/rewards/InGameRewardInfo.h"
#include "config/workbook/IGameConfigParser.h"

namespace Quondel::inline Datastructure {

/// A promotion code and what it grants.
struct IngameCouponRewardConfig final : IGameConfigParser {
    /// The saved game remembers a used coupon by this number.
    int Type = 0;
    /// In lower case once loaded.
    std::string Code;
    DateTime StartTime;
    DateTime EndTime;
    std::vector<InGameRewardInfo> Rewards;

    bool IsAvailableTime(DateTime time) const { return StartTime <= time && time <= EndTime; }

    void OnAfterParsing(GameConfigs& configs) override;
    static void Describe(Fields<IngameCouponRewardConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
