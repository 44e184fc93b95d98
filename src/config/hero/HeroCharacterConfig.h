#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/GameEnums.h"
#include "config/rewards/InGamePriceInfo.h"
#include "config/workbook/Rows.h"

namespace Quondel::inline Datastructure {

/// One level of the hero. Level 0 only gives the starting damage.
struct FightHeroLevelConfig {
    /// What the level's box on the hero page shows.
    enum class LevelupDisplay { Damage, BulletLv };

    int Level = 0;
    LevelupDisplay Display = LevelupDisplay::Damage;
    /// The step within the grade.
    int DisplayLevel = 0;
    GradePosition Position = GradePosition::C;
    int HitDamage = 0;
    int BulletLevel = 0;
    /// The price of reaching this level.
    int Cost = 0;
    PossessionType Possession = PossessionType::None;
    float BulletSpeed = 0;

    int Key() const { return Level; }

    static void Describe(Fields<FightHeroLevelConfig>& fields);
};

void Describe(EnumTable<FightHeroLevelConfig::LevelupDisplay>& table);

/// One reforging of the hero's own arrow, with the price and the odds of an attempt to reach it.
struct BaseArrowAdvanceLevelConfig {
    int Level = 0;
    std::vector<InGamePriceInfo> LevelUpCost;
    int CharDamage = 0;
    /// The number of its icon.
    int VisualPhase = 0;
    float SuccessPercent = 0;

    int Key() const { return Level; }

    static void Describe(Fields<BaseArrowAdvanceLevelConfig>& fields);
};

/// A hero's base numbers and levels.
struct HeroCharacterConfig {
    HeroIds HeroID = HeroIds::None;
    float CriticalProbPer = 0;
    /// The extra damage of a critical hit, in percent.
    float CriticalMultiplePer = 0;
    float BaseShotCoolTime = 0.2f;
    int BaseHP = 100;
    /// The level at which each weapon slot opens.
    std::vector<int> SlotOpenLevel;
    /// Linked once the workbook is read. Only the first hero has a level table.
    Rows<const FightHeroLevelConfig> LevelConfigs;

    int HeroNumber() const { return ToNumber(HeroID); }
    int Key() const { return HeroNumber(); }
    std::string Name() const;
    /// The key of its translation, which the content check looks up for every row.
    static std::string NameKey(int hero);

    std::shared_ptr<const FightHeroLevelConfig> FindLevelConfig(int level) const;
    /// These three leave out level 0.
    Rows<const FightHeroLevelConfig> GetLevelConfigs(GradePosition grade) const;
    Rows<const FightHeroLevelConfig> GetLevelConfigs(int bulletLevel) const;
    int GetMaxLevelCount(GradePosition grade) const;

    static void Describe(Fields<HeroCharacterConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
