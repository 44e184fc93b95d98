#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/FunctionRef.h"
#include "base/OrderedMap.h"
#include "config/hero/FightInstantConfigs.h"
#include "config/hero/HeroCharacterConfig.h"
#include "fight/world/hero/FightSpecialArrowInfo.h"

namespace Quondel {

class NetClientLogic;

/// Where a part of the hero's numbers comes from. Member names build translation keys.
enum class StatBonusType { None, Base, Equip, Ghost, Costume, StageBonus, InstantBuff };

void Describe(EnumTable<StatBonusType>& table);

/// What one source adds to the hero.
struct FightCharacterStat {
    std::int64_t NormalDamage = 0;
    std::int64_t MaxHp = 0;
    /// The extra damage of a critical hit, in percent.
    float CriticalMultiplePer = 0;
    float CriticalProbPer = 0;
    float FatalCriticalProbPer = 0;
    /// Seconds between shots, before attack speed.
    float BaseShotCoolTime = 0;
    /// 0.2 is a fifth faster.
    float AttackSpeed = 0;
    float DamagePercent = 0;
};

/// The hero's numbers for one fight, kept by source and summed on every read. The lobby builds one to show them.
class FightHeroCharInfo {
public:
    int UniqNumber = 0;
    /// May fall below 0.
    std::int64_t CurrentHp = 0;
    int Level = 0;
    /// The costume the hero wears, 0 for none known.
    int Costume = 0;
    int BulletLevel = 1;
    float BulletSpeed = 10;
    FightPlayMode FightMode = FightPlayMode::NumValues;
    std::shared_ptr<const HeroCharacterConfig> Config;
    std::vector<std::shared_ptr<FightSpecialArrowInfo>> SpecialArrows;

    /// The player's active hero, fully built.
    static std::shared_ptr<FightHeroCharInfo> ForActiveHero(const NetClientLogic& player, FightPlayMode mode);

    /// Starts afresh with a hero's base numbers and the player's timed buffs.
    FightHeroCharInfo& CreateChar(const NetClientLogic& player, int number);
    /// Builds it anew with the player's level, ghosts, weapons and costumes. Does nothing for an unknown hero.
    FightHeroCharInfo& BuildForFightData(const NetClientLogic& player, FightPlayMode mode);
    /// Keeps the picked properties.
    void OnCleanup();

    /// Applies a pick. One that was picked before rises in level instead.
    void OnUpdateFightInstantProperty(const FightInstantHeroPropertyInfo& property);
    /// The picks so far, those of one attribute together.
    std::vector<FightInstantHeroPropertyInfo> InstantProperties() const;

    bool IsDead() const { return CurrentHp <= 0; }
    std::int64_t MaxHp() const;
    /// With DamagePercent applied.
    std::int64_t NormalDamage() const;
    /// 100 without any bonus.
    float DamagePercent() const;
    float CriticalMultiplePer() const;
    float CriticalProbPer() const;
    float FatalCriticalProbPer() const;
    float AttackSpeed() const;
    /// Seconds between shots, after attack speed.
    float BaseFireCoolTime() const;

    /// Made empty on first use, which may move the others.
    FightCharacterStat& InternalGetFightStat(StatBonusType source);
    /// In the order of first use.
    void ForeachFightStat(FunctionRef<void(StatBonusType, const FightCharacterStat&)> visit) const;
    void InternalUpdateAddItemAttribute(StatBonusType source, const ItemAttribute& attribute, int level);
    void InternalUpdateSubtractItemAttribute(StatBonusType source, const ItemAttribute& attribute, int level);

private:
    template <class Number>
    Number Sum(Number FightCharacterStat::*member) const;
    void ChangeStat(StatBonusType source, const ItemAttribute& attribute, int level, int sign);
    void AddAttributes(StatBonusType source, const std::vector<ItemAttribute>& attributes, int level);

    void AddBase(const NetClientLogic& player);
    void AddLevel(const NetClientLogic& player);
    void AddGhosts(const NetClientLogic& player);
    void AddWeapons(const NetClientLogic& player);
    void AddCostumes(const NetClientLogic& player);
    void AddSpecialArrow(const EquipItemFightBaseConfig* weapon, const EquipItemLevelFightPropertyConfig* level);

    OrderedMap<StatBonusType, FightCharacterStat> stats_;
    OrderedMap<ItemAttributeIDs, std::vector<FightInstantHeroPropertyInfo>> picks_;
};

}  // namespace Quondel
