/*
 * Adds up what a fight yields while it goes on, with saturating sums so that a total stops at the
 * limit of int instead of overflowing.
 */
#include "playerdata/handover/FightStageLevelStatus.h"

#include "base/Math.h"

namespace Quondel {

void FightStageLevelStatus::OnAddPossession(PossessionType type, int value) {
    if (value <= 0) return;
    if (type == PossessionType::Gold) AddSaturating(AcquireGold, value);
    if (type == PossessionType::Hammer) AddSaturating(AcquireHammer, value);
    if (type == PossessionType::Skein) AddSaturating(AcquireSkein, value);
}

void FightStageLevelStatus::UpdateAccumulateMonsterKillCount(int count) {
    AddSaturating(AccumulateKillMonster, count);
}

void FightStageLevelStatus::UpdateCurrentStageMonsterKillCount(int count) {
    AddSaturating(CurrentStageKillMonster, count);
}

void FightStageLevelStatus::UpdateBossMonsterKillCount(int number) {
    // The lookup adds a monster not yet listed at 0, so its first kill makes 1.
    AddSaturating(KillMonsterList[number], 1);
}

}  // namespace Quondel
