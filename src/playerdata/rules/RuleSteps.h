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

/// Whether the reward names something that can be given. A draw may still come up empty.
bool CanGrant(const InGameRewardInfo& reward);
void GrantAll(NetClientLogic& logic, std::span<const InGameRewardInfo> rewards);
/// Grants a reward, or each prize of a random one, and adds what was granted to `shown`.
void GrantAndShow(NetClientLogic& logic, const InGameRewardInfo& reward, NetClientLogic::Rewards& shown);

/// Takes a price that the player is known to have, and marks its kind.
void Pay(NetClientLogic& logic, const InGamePriceInfo& price);
void Pay(NetClientLogic& logic, PossessionType type, int amount);

/// Why an offer is refused when the player cannot pay its price.
inline constexpr TextKey NotEnough = "rules/offer/notenough"_key;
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
