#pragma once

#include "base/OrderedMap.h"
#include "config/GameEnums.h"

namespace Quondel {

class NetClientLogic;

/// What possessions went up or down by.
using Ledger = OrderedMap<PossessionType, int>;

/// Spends what the player has on the hero, as a sensible player would on the hero page and through the same rules:
/// it composes what it can, wears the best weapons in the open slots, reforges the base arrow and advances the worn
/// costume while it can pay, levels the worn weapons and then the others with hammers, the worn costume with its
/// possession, and the hero with what gold is left. Last it levels every ghost collection that the ghosts held pay
/// for. Answers what it paid, by possession; a refund counts against it.
Ledger SpendOnTheHero(NetClientLogic& player);

/// Every possession the player holds, by type.
Ledger HeldPossessions(const NetClientLogic& player);

}  // namespace Quondel
