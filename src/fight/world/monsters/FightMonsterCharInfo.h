#pragma once

#include <cstdint>

#include "config/GameEnums.h"
#include "config/stages/FightBuilderConfigs.h"

namespace Quondel {

/// The combat record of one monster. A mode's runner makes it, and the monster changes its HP and time.
struct FightMonsterCharInfo {
    /// Its number within the run, from 1.
    int UniqNumber = 0;
    /// Its kind, which is the number of its template.
    int ResourceNumber = 0;
    std::int64_t MaxHp = 0;
    std::int64_t CurrentHp = 0;
    int Gold = 0;
    /// 0 outside the defence mode.
    int Stage = 0;
    /// In seconds; none unless above 0.
    float LimitTime = 0;
    float LeftTime = 0;
    /// Whether it carries an HP bar of its own.
    bool IsVisibleStatus = true;
    MonsterType Type = MonsterType::Normal;
    FightPlayMode FightMode = FightPlayMode::FightNormal;

    bool IsDead() const { return CurrentHp <= 0; }
    bool IsLimiteTime() const { return LimitTime > 0; }
    bool IsTimeOver() const { return IsLimiteTime() && LeftTime <= 0; }

    FightMonsterCharInfo& CreateChar(int number, int resourceNumber) {
        UniqNumber = number;
        ResourceNumber = resourceNumber;
        MaxHp = CurrentHp = 0;
        return *this;
    }

    /// Does nothing before CreateChar.
    FightMonsterCharInfo& BuildForFightData(const FightMonsterBuilderConfig& config, FightPlayMode mode, float hpModify,
                                            int stage) {
        if (UniqNumber <= 0) return *this;
        Gold = config.Gold;
        MaxHp = CurrentHp = Saturate<std::int64_t>(static_cast<float>(config.MaxHp) * hpModify);
        LimitTime = LeftTime = config.LimiteTime;
        Type = config.Monster;
        FightMode = mode;
        IsVisibleStatus = config.IsVisibleStatus;
        Stage = stage;
        return *this;
    }

    void OnCleanup() { CreateChar(0, ResourceNumber); }
};

}  // namespace Quondel
