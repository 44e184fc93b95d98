#pragma once

#include "base/EnumTable.h"

// The enumerations that the workbook, the saved game and the screens share. Member names build resource paths and
// translation keys, and values are stored, so neither may change.

namespace Quondel {

/// The player's currencies and counters.
enum class PossessionType {
    None,
    Jewel,
    Cash,
    Ticket,
    Gold,
    Candy,
    Hammer,
    Skein,
    SweepTicket,
    AdvanceHammer,
    AdvanceSkein,
    NumValues,
};

enum class FightPlayMode { FightNormal, FightChallenge, FightBoss, FightStoryMode, FightDefence, NumValues };

enum class HeroIds { None, Vidadez, NumValues };

// clang-format off
/// The grade of a ghost, a collection or a hero level.
enum class GradePosition {
    C, C_PLUS, B, B_PLUS, A, A_PLUS, S, S_PLUS, SS, SS_PLUS, SSS, SSS_PLUS,
    REINFORCE_01, REINFORCE_02, REINFORCE_03, REINFORCE_04, REINFORCE_05,
    REINFORCE_06, REINFORCE_07, REINFORCE_08, REINFORCE_09, REINFORCE_10,
    REINFORCE_11, REINFORCE_12, REINFORCE_13, REINFORCE_14, REINFORCE_15,
    REINFORCE_16, REINFORCE_17, REINFORCE_18, REINFORCE_19, REINFORCE_20,
    UNKNOWN, NumValues,
};
// clang-format on

/// The grade of a weapon. A row without one holds 0, which is no member.
enum class EquipItemGradePosition {
    Common = 1,
    Normal,
    Uncommon,
    Rare,
    RarePlus,
    Epic,
    EpicPlus,
    Legendary,
    NumValues
};

/// What an event quest counts.
enum class EventQuestCondition {
    None,
    DailyLogin,
    ClearMainChapter,
    KillMonster,
    CollectGold,
    CollectJewel,
    ClearChallengeChapter,
    AchieveDamage,
    EquipWeapon,
    EquipRareWeapon,
    AchieveCharLevel,
    ClearAchievement,
    UseCandy,
    CollectGhost,
    PlayChallengeChapter,
    ShowAds,
    SkipStage,
    CollectHammer,
    AcquireWeapon,
    PlayStoryMode,
    PlayBossMode,
    KillSpecificMonster,
    CollectSkein,
};

void Describe(EnumTable<PossessionType>& table);
void Describe(EnumTable<FightPlayMode>& table);
void Describe(EnumTable<HeroIds>& table);
void Describe(EnumTable<GradePosition>& table);
void Describe(EnumTable<EquipItemGradePosition>& table);
void Describe(EnumTable<EventQuestCondition>& table);

}  // namespace Quondel
