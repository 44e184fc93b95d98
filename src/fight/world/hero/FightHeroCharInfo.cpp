/*
 * Builds a hero's fight numbers as one block of stats per source, which the totals add up whenever
 * they are asked. CreateChar resets the info and loads the base; BuildForFightData then starts the
 * blocks afresh and adds base, level, ghosts, weapons and costumes in that order. Attributes from
 * every source pass through one add path, mirrored by a subtract path; those that name a weapon
 * become entries in SpecialArrows, the others change a stat. Picks are merged by attribute and
 * counted in the StageBonus block.
 */
#include "fight/world/hero/FightHeroCharInfo.h"

#include <algorithm>

#include "framework/util/MathUtil.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

using Stat = FightCharacterStat;

/// The weapon whose arrow an attribute adds.
std::shared_ptr<const EquipItemFightBaseConfig> WeaponOf(const ItemAttribute& attribute) {
    // The attribute carries the weapon's key in its float parameter, hence the conversion to int.
    return Workbook().GameItemDirector().TryFindEquipItemFightBaseConfig(Saturate<int>(attribute.FloatParam));
}

}  // namespace

void Describe(EnumTable<StatBonusType>& table) {
    using enum StatBonusType;
    table.AddNamed<None, Base, Equip, Ghost, Costume, StageBonus, InstantBuff>();
}

// Building

std::shared_ptr<FightHeroCharInfo> FightHeroCharInfo::ForActiveHero(const NetClientLogic& player, FightPlayMode mode) {
    auto info = std::make_shared<FightHeroCharInfo>();
    // The result is never null: without a config for the active hero it simply has no stats and no
    // arrows.
    info->CreateChar(player, player.ActiveHeroNumber()).BuildForFightData(player, mode);
    return info;
}

// With the number at -1 and no config, BuildForFightData returns at once until CreateChar has set
// both again.
void FightHeroCharInfo::OnCleanup() {
    UniqNumber = -1;
    Config = nullptr;
    stats_.Clear();
    SpecialArrows.clear();
}

FightHeroCharInfo& FightHeroCharInfo::CreateChar(const NetClientLogic& player, int number) {
    OnCleanup();
    UniqNumber = number;
    Config = Workbook().FindHeroConfig(number);
    if (Config) AddBase(player);
    return *this;
}

FightHeroCharInfo& FightHeroCharInfo::BuildForFightData(const NetClientLogic& player, FightPlayMode mode) {
    if (UniqNumber <= 0 || !Config) return *this;
    // CreateChar has already run AddBase, which adds the instant buffs to whatever is there.
    // Without this clearing, their stats and arrows would count twice.
    stats_.Clear();
    SpecialArrows.clear();
    FightMode = mode;

    // This must come first: it resets Level, Costume and CurrentHp and assigns the whole Base
    // block, so it would wipe out what AddLevel writes.
    AddBase(player);
    AddLevel(player);
    AddGhosts(player);
    AddWeapons(player);
    AddCostumes(player);
    return *this;
}

void FightHeroCharInfo::AddBase(const NetClientLogic& player) {
    if (Config->HeroNumber() != UniqNumber) return;
    const auto firstLevel = Config->FindLevelConfig(0);
    Level = 0;
    Costume = 0;
    // Set before any attribute is added, because ChangeStat raises it together with MaxHp: a base
    // of 100 and a buff of 20 points give 120 for both.
    CurrentHp = Config->BaseHP;
    stats_[StatBonusType::Base] = {
        .NormalDamage = firstLevel ? firstLevel->HitDamage : 0,
        .MaxHp = Config->BaseHP,
        .CriticalMultiplePer = Config->CriticalMultiplePer,
        .CriticalProbPer = Config->CriticalProbPer,
        .BaseShotCoolTime = Config->BaseShotCoolTime,
    };

    for (const auto& buff : player.GetUserFightInstantBuffInfoList()) {
        const auto config = buff->IsActivated() ? buff->Config() : nullptr;
        if (config) AddAttributes(StatBonusType::InstantBuff, config->Attributes, 1);
    }
    // Gives these sources an empty block, so that ForeachFightStat visits them even if nothing is
    // added later. The buffs above write to their own block, so nothing is lost here.
    for (const auto source : {StatBonusType::Equip, StatBonusType::Ghost, StatBonusType::Costume}) {
        stats_.Add(source, {});
    }
}

void FightHeroCharInfo::AddLevel(const NetClientLogic& player) {
    const auto hero = player.FindUserHeroChar(UniqNumber);
    if (hero) Costume = hero->Costume;
    const auto level = hero ? Config->FindLevelConfig(hero->Level) : nullptr;
    // For a hero that the player does not own, or a level without a config, the level 0 values
    // from AddBase stay in force.
    if (!level) return;
    Level = hero->Level;
    BulletLevel = level->BulletLevel;
    BulletSpeed = level->BulletSpeed;
    const auto advance = hero->BaseArrowAdvanceConfig();
    // Replaces the level 0 damage instead of adding to it: a HitDamage of 30 and an advance of 5
    // give 35, whatever level 0 had. The first operand is widened so that the sum is done in 64
    // bits.
    stats_[StatBonusType::Base].NormalDamage = std::int64_t{level->HitDamage} + (advance ? advance->CharDamage : 0);
}

void FightHeroCharInfo::AddGhosts(const NetClientLogic& player) {
    stats_[StatBonusType::Ghost].NormalDamage += player.GetUserGhostCollectionDamage();
    for (const auto& collection : player.GetGhostCollection()) {
        const auto config = collection->IsActive ? collection->Config() : nullptr;
        if (config) AddAttributes(StatBonusType::Ghost, config->Attributes, collection->Level);
    }
}

// Every weapon that is owned adds its damage; only those that are worn add their arrows.
void FightHeroCharInfo::AddWeapons(const NetClientLogic& player) {
    for (const auto& weapon : player.GetUserEquipItemList()) {
        stats_[StatBonusType::Equip].NormalDamage += weapon->CharDamage();
    }
    const auto hero = player.FindUserHeroChar(UniqNumber);
    if (!hero) return;
    for (const Int2 slot : hero->EquipItems) {
        // The slot's Y is the ID of the worn item; a slot whose item is not found adds no arrow.
        const auto weapon = player.FindUserEquipItemByID(slot.Y);
        if (weapon) AddSpecialArrow(weapon->FightBaseConfig().get(), weapon->FightLevelPropertyConfig().get());
    }
}

void FightHeroCharInfo::AddCostumes(const NetClientLogic& player) {
    for (const auto& costume : player.GetUserCostumeInfoList()) {
        const auto config = costume->IsActivated() ? costume->Config() : nullptr;
        if (!config) continue;
        AddAttributes(StatBonusType::Costume, config->Attributes, costume->Level);
        const auto advance = costume->AdvanceLevel > 0 ? costume->AdvanceLevelUpConfig() : nullptr;
        // Comes on top of the costume's own attributes and is computed at level 1, not at the
        // costume's level.
        if (advance) InternalUpdateAddItemAttribute(StatBonusType::Costume, advance->Attribute(), 1);
    }
}

void FightHeroCharInfo::AddSpecialArrow(const EquipItemFightBaseConfig* weapon,
                                        const EquipItemLevelFightPropertyConfig* level) {
    // Callers pass their look-ups unchecked; if either is null, no arrow is added. Duplicates are
    // kept, so two sources of the same weapon give two entries.
    if (weapon && level) SpecialArrows.push_back(std::make_shared<FightSpecialArrowInfo>(*weapon, *level));
}

// Attributes

void FightHeroCharInfo::AddAttributes(StatBonusType source, const std::vector<ItemAttribute>& attributes, int level) {
    for (const ItemAttribute& attribute : attributes) InternalUpdateAddItemAttribute(source, attribute, level);
}

void FightHeroCharInfo::InternalUpdateAddItemAttribute(StatBonusType source, const ItemAttribute& attribute,
                                                       int level) {
    if (!attribute.IsValid()) return;
    if (attribute.Id != ItemAttributeIDs::AddSpecialArrows) return ChangeStat(source, attribute, level, 1);

    const auto weapon = WeaponOf(attribute);
    if (!weapon) return;
    const auto arrowLevel = Workbook().GameItemDirector().TryGetEquipItemLevelFightPropertyConfigs(
        weapon->ArrowId, attribute.SubCalcAttributeToInt(level));
    AddSpecialArrow(weapon.get(), arrowLevel.get());
}

// Undoes an earlier add, so it needs the same source, attribute and level; another level would
// leave a remainder in the block.
void FightHeroCharInfo::InternalUpdateSubtractItemAttribute(StatBonusType source, const ItemAttribute& attribute,
                                                            int level) {
    if (!attribute.IsValid()) return;
    if (attribute.Id != ItemAttributeIDs::AddSpecialArrows) return ChangeStat(source, attribute, level, -1);

    const auto weapon = WeaponOf(attribute);
    if (!weapon) return;
    // The last one, since the hero may also wear that very weapon.
    const auto added = std::find_if(SpecialArrows.rbegin(), SpecialArrows.rend(),
                                    [&](const auto& arrow) { return arrow->ItemUniqueId == weapon->UniqueId; });
    // The base of a reverse iterator lies one past its element, so step back: a match at index 2
    // has its base at index 3.
    if (added != SpecialArrows.rend()) SpecialArrows.erase(std::prev(added.base()));
}

void FightHeroCharInfo::ChangeStat(StatBonusType source, const ItemAttribute& attribute, int level, int sign) {
    const float amount = static_cast<float>(sign) * attribute.CalcAttributeToFloat(level);
    const std::int64_t points = std::int64_t{sign} * attribute.CalcAttributeToInt(level);
    Stat& stat = stats_[source];
    switch (attribute.Id) {
        case ItemAttributeIDs::CriticalProbPer: stat.CriticalProbPer += amount; break;
        case ItemAttributeIDs::CriticalMultiplePer: stat.CriticalMultiplePer += amount; break;
        // Given in percent but stored as a fraction: 25 adds 0.25.
        case ItemAttributeIDs::IncreaseAttackSpeed: stat.AttackSpeed += amount / 100; break;
        case ItemAttributeIDs::IncreaseDamagePercent: stat.DamagePercent += amount; break;
        case ItemAttributeIDs::IncreaseAttackPoint: stat.NormalDamage += points; break;
        case ItemAttributeIDs::MaxHp:
            stat.MaxHp += points;
            // Current health moves with the maximum in both directions. Raising a pick from 20 to
            // 40 points at 50 of 120 takes off 20, then adds 40, and ends at 70 of 140. Between
            // the two steps it may be below zero.
            CurrentHp += points;
            break;
        default: break;
    }
}

// Picks

void FightHeroCharInfo::OnUpdateFightInstantProperty(const FightInstantHeroPropertyInfo& property) {
    if (!property.IsValid()) return;
    std::vector<FightInstantHeroPropertyInfo>& group = picks_[property.Attribute.Id];
    // Compares the whole attribute, not just its Id, so picks that share an Id but differ
    // otherwise stay separate entries.
    auto pick = std::ranges::find(group, property.Attribute, &FightInstantHeroPropertyInfo::Attribute);
    if (pick == group.end()) {
        // The insertion may move the vector's storage, so go on with the iterator that it returns.
        pick = group.insert(pick, property);
    } else {
        // Takes out the old amount before the level changes, then adds the amount for the merged
        // level. A pick of level 1 followed by one of level 2 thus counts as a single pick of
        // level 3, and a special arrow is replaced, not doubled.
        InternalUpdateSubtractItemAttribute(StatBonusType::StageBonus, pick->Attribute, pick->Level);
        AddSaturating(pick->Level, property.Level);
    }
    InternalUpdateAddItemAttribute(StatBonusType::StageBonus, pick->Attribute, pick->Level);
}

std::vector<FightInstantHeroPropertyInfo> FightHeroCharInfo::InstantProperties() const {
    std::vector<FightInstantHeroPropertyInfo> all;
    // Grouped by attribute Id, and within a group in the order of the first pick.
    for (const auto& [attribute, group] : picks_) all.insert(all.end(), group.begin(), group.end());
    return all;
}

// Totals

FightCharacterStat& FightHeroCharInfo::InternalGetFightStat(StatBonusType source) {
    return stats_[source];
}

void FightHeroCharInfo::ForeachFightStat(FunctionRef<void(StatBonusType, const FightCharacterStat&)> visit) const {
    for (const auto& [source, stat] : stats_) visit(source, stat);
}

template <class Number>
Number FightHeroCharInfo::Sum(Number Stat::*member) const {
    Number total = 0;
    for (const auto& [source, stat] : stats_) total += stat.*member;
    return total;
}

std::int64_t FightHeroCharInfo::MaxHp() const {
    return Sum(&Stat::MaxHp);
}

std::int64_t FightHeroCharInfo::NormalDamage() const {
    // The percentages of all sources are added up first and applied once to the summed damage, so
    // they do not compound.
    return MathUtil::PercentToLong(Sum(&Stat::NormalDamage), DamagePercent());
}

float FightHeroCharInfo::DamagePercent() const {
    // Starts from 100, so that no bonus leaves the damage as it is; bonuses of 10 and 15 give 125.
    return 100 + Sum(&Stat::DamagePercent);
}

float FightHeroCharInfo::CriticalMultiplePer() const {
    return Sum(&Stat::CriticalMultiplePer);
}

float FightHeroCharInfo::CriticalProbPer() const {
    return Sum(&Stat::CriticalProbPer);
}

float FightHeroCharInfo::FatalCriticalProbPer() const {
    return Sum(&Stat::FatalCriticalProbPer);
}

float FightHeroCharInfo::AttackSpeed() const {
    return Sum(&Stat::AttackSpeed);
}

float FightHeroCharInfo::BaseFireCoolTime() const {
    // Attack speed divides the time instead of being subtracted from it: a base of 1 with a speed
    // of 0.25 gives 1 / 1.25 = 0.8.
    return stats_.Get(StatBonusType::Base).BaseShotCoolTime / (AttackSpeed() + 1);
}

}  // namespace Quondel
