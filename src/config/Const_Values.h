#pragma once

#include <string_view>

/// The constants that several layers share and that the workbook does not tune.
namespace Quondel::Const_Values {

/// Stamped into the saved game.
inline constexpr int USER_DBSET_VERSION = 1;
/// The workbook model that this build accepts.
inline constexpr int MODEL_VERSION = 1;

inline constexpr int ACQUIRE_CANDY_WITH_ADS = 1;
inline constexpr int MAX_FREE_CANDY_WITH_ADS = 50;
inline constexpr int DEFENCEMODE_BOSS_HPDAMAGE = 3;
inline constexpr int DEFENCEMODE_NORMAL_HPDAMAGE = 1;
/// Where normal-mode progress stops: this chapter itself cannot be played yet.
inline constexpr int MAX_CHAPTER_NORMAL = 4;
inline constexpr int MAX_EQUIP_ITEM_SLOT = 5;
/// The instant buff that watching an ad activates.
inline constexpr int FIGHT_INSTANT_ADS_BUFF_ID = 1;
inline constexpr float ATTRIBUTE_ATTACK_SPEED_PARAM = 0.01f;
/// The hero's invincibility, in seconds.
inline constexpr float GLOBAL_INVINCIBLE_TIME = 1.5f;

inline constexpr std::string_view DEFENCEMODE_LEADERBOARD = "fight_defence_rank";
inline constexpr std::string_view ADS_UNIT_ID_INTERSTITIALAD = "noneReward";
inline constexpr std::string_view ADS_UNIT_ID_REWARDAD = "rewarded";
inline constexpr std::string_view ADS_UNIT_ID_BANNER = "banner";

}  // namespace Quondel::Const_Values
