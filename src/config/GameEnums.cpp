/*
 * Fills the tables that tie the shared enums' values to their texts. Members whose text differs
 * from the identifier are added one by one with that text, the others in bulk through AddNamed.
 * NumValues is a count, so it is left out of each table.
 */
#include "config/GameEnums.h"

namespace Quondel {

void Describe(EnumTable<PossessionType>& table) {
    using enum PossessionType;
    table.AddNamed<None, Jewel, Cash, Ticket, Gold, Candy, Hammer, Skein, SweepTicket, AdvanceHammer, AdvanceSkein>();
}

void Describe(EnumTable<FightPlayMode>& table) {
    using enum FightPlayMode;
    table.AddNamed<FightNormal, FightChallenge, FightBoss, FightStoryMode, FightDefence>();
}

void Describe(EnumTable<HeroIds>& table) {
    using enum HeroIds;
    table.AddNamed<None, Vidadez>();
}

void Describe(EnumTable<GradePosition>& table) {
    using enum GradePosition;
    // Members are grouped by how they are spelled, not by value: C_PLUS is 1 and UNKNOWN is 32,
    // yet UNKNOWN is added first.
    table.AddNamed<C, B, A, S, SS, SSS, UNKNOWN>();
    table.Add<C_PLUS>("C+").Add<B_PLUS>("B+").Add<A_PLUS>("A+");
    table.Add<S_PLUS>("S+").Add<SS_PLUS>("SS+").Add<SSS_PLUS>("SSS+");
    // The reinforcement grades follow SSS_PLUS (11), so REINFORCE_01 is 12 and REINFORCE_20 is 31.
    // Their texts drop the underscore and the capitals, so the identifiers cannot stand in for
    // them.
    table.Add<REINFORCE_01>("Reinforce01").Add<REINFORCE_02>("Reinforce02");
    table.Add<REINFORCE_03>("Reinforce03").Add<REINFORCE_04>("Reinforce04");
    table.Add<REINFORCE_05>("Reinforce05").Add<REINFORCE_06>("Reinforce06");
    table.Add<REINFORCE_07>("Reinforce07").Add<REINFORCE_08>("Reinforce08");
    table.Add<REINFORCE_09>("Reinforce09").Add<REINFORCE_10>("Reinforce10");
    table.Add<REINFORCE_11>("Reinforce11").Add<REINFORCE_12>("Reinforce12");
    table.Add<REINFORCE_13>("Reinforce13").Add<REINFORCE_14>("Reinforce14");
    table.Add<REINFORCE_15>("Reinforce15").Add<REINFORCE_16>("Reinforce16");
    table.Add<REINFORCE_17>("Reinforce17").Add<REINFORCE_18>("Reinforce18");
    table.Add<REINFORCE_19>("Reinforce19").Add<REINFORCE_20>("Reinforce20");
}

void Describe(EnumTable<EquipItemGradePosition>& table) {
    using enum EquipItemGradePosition;
    table.AddNamed<Common, Normal, Uncommon, Rare, Epic, Legendary>();
    // RarePlus is 5, between Rare (4) and Epic (6), although it is added after both.
    table.Add<RarePlus>("Rare+").Add<EpicPlus>("Epic+");
}

void Describe(EnumTable<EventQuestCondition>& table) {
    using enum EventQuestCondition;
    table.Add<None>();
    table.AddNamed<DailyLogin, ClearMainChapter, KillMonster, CollectGold, CollectJewel, ClearChallengeChapter,
                   AchieveDamage, EquipWeapon, EquipRareWeapon, AchieveCharLevel, ClearAchievement, UseCandy,
                   CollectGhost, PlayChallengeChapter, ShowAds, SkipStage, CollectHammer, AcquireWeapon, PlayStoryMode,
                   PlayBossMode, KillSpecificMonster, CollectSkein>();
}

}  // namespace Quondel
