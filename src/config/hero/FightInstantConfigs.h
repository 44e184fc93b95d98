#pragma once

#include <string>
#include <vector>

#include "config/rewards/ItemAttribute.h"

namespace Quondel::inline Datastructure {

/// Bonuses that last for some minutes, in every fight.
struct FightInstantBuffConfig {
    int Id = 0;
    /// In minutes.
    int BuffTime = 0;
    std::vector<ItemAttribute> Attributes;

    int Key() const { return Id; }
    /// One line for each bonus.
    std::string Desc(int level) const;

    static void Describe(Fields<FightInstantBuffConfig>& fields);
};

/// A bonus that is offered or picked during a fight. Picking it again raises its level.
struct FightInstantHeroPropertyInfo {
    int Id = 0;
    ItemAttribute Attribute;
    int Level = 0;
    float Value = 0;

    bool IsValid() const;
    /// Both are empty for a special arrow that the weapon tables lack.
    std::string Name() const;
    std::string FmtDesc() const;
    /// The keys of their translations, which the content check looks up for every row. A special arrow is named by
    /// its weapon instead.
    static std::string NameKey(ItemAttributeIDs attribute);
    static std::string DescKey(ItemAttributeIDs attribute);
};

/// A bonus that can be offered during a fight, with its weight in its group.
struct FightNormalInstantPropertyConfig {
    int Group = 0;
    int Level = 0;
    ItemAttribute Attribute;
    float ProbPercent = 0;

    FightInstantHeroPropertyInfo BuildPropertyInfo() const { return {.Attribute = Attribute, .Level = Level}; }

    static void Describe(Fields<FightNormalInstantPropertyConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
