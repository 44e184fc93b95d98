#pragma once

#include "base/Event.h"
#include "config/GameEnums.h"

namespace Quondel {

/// A source of amounts to show or to watch: the player's purse, or the gains of a fight.
class IUserPossessionContext {
public:
    virtual int GetUserPossessionOf(PossessionType type) const = 0;
    /// Whether at least that amount is held, which is what a price in this source asks.
    bool HoldsAtLeast(PossessionType type, int amount) const { return GetUserPossessionOf(type) >= amount; }
    /// Fired after the amounts may have changed.
    virtual Event<>& OnUpdatePossession() = 0;

protected:
    ~IUserPossessionContext() = default;
};

}  // namespace Quondel
