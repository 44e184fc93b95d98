#pragma once

#include <optional>
#include <vector>

#include "config/TextKey.h"
#include "config/rewards/InGamePriceInfo.h"
#include "config/rewards/InGameRewardInfo.h"

namespace Quondel {

/// What a screen offers the player, on the rules' terms: whether it may be taken now, why not, what it costs and what
/// it pays. A screen shows an offer as it is and never works any part of it out again; the operation that takes it asks
/// for the same offer first, so the two cannot disagree. A chance that decides an offer is drawn once, by the rule,
/// when the offer is made.
struct Offer {
    /// Why the offer cannot be taken now, as a text for the player; none when it can.
    std::optional<TextKey> Refusal;
    /// None for what is free. For an offer that costs several things at once, the first of Prices.
    std::optional<InGamePriceInfo> Price;
    /// Every price of an offer that costs several things at once, in the order they are paid; empty otherwise.
    std::vector<InGamePriceInfo> Prices;
    std::vector<InGameRewardInfo> Payout;

    bool IsAllowed() const { return !Refusal; }
    explicit operator bool() const { return IsAllowed(); }

    static Offer Refused(TextKey reason) { return {.Refusal = reason}; }
};

}  // namespace Quondel
