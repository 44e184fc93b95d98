#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "playerdata/NetClientLogic.h"
#include "playerdata/accessor/UserGameDbAccessor.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"

/// The steps that NetClientLogic's operations share. They need a game.
namespace Quondel::Rules {

/// Why an offer is refused: its price is more than is held. The text names what is short.
inline constexpr TextKey NotEnough = "shop/msg/notenough"_key;
/// No more challenge plays may be bought today.
inline constexpr TextKey ChargeLimit = "shooting/msg/selectplaychargelimit"_key;

/// Tells the player why the offer is refused.
void TellRefusal(const Offer& offer);
/// Whether a uniform draw in 0 to 100, both ends included, falls below the chance.
bool Draw(float chancePercent);

/// Whether the reward names something that can be given. A draw may still come up empty.
bool CanGrant(const InGameRewardInfo& reward);
void GrantAll(NetClientLogic& logic, std::span<const InGameRewardInfo> rewards);
/// Grants a reward, or each prize of a random one, and adds what was granted to `shown`.
void GrantAndShow(NetClientLogic& logic, const InGameRewardInfo& reward, NetClientLogic::Rewards& shown);

/// Takes a price that the player is known to have, and marks its kind.
void Pay(NetClientLogic& logic, const InGamePriceInfo& price);
void Pay(NetClientLogic& logic, PossessionType type, int amount);

/// An offer at a price in a possession, refused when the player holds less.
Offer PricedOffer(const NetClientLogic& logic, PossessionType type, int amount);

/// Marks the game dirty, then fires these kinds and those marked before.
void Commit(NetClientLogic& logic, std::initializer_list<EventNotifyType> kinds = {});

/// The full health of a boss stage's boss, from its shipped file; none without one.
std::optional<std::int64_t> BossMaxHp(int chapter, int stage);

/// The rewarded placement, with its message. Answers whether the reward may be given.
bool WatchAd(NetClientLogic& logic);

bool IsOnline();
bool HasBackendAccount(const NetClientLogic& logic);

void Toast(TextKey key);
void ToastNotEnough(PossessionType type);

}  // namespace Quondel::Rules
