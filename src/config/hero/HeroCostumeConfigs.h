#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "config/progress/AchievementConfig.h"
#include "config/rewards/InGamePriceInfo.h"
#include "config/rewards/ItemAttribute.h"

namespace Quondel::inline Datastructure {

/// A costume: a skin for the hero, and bonuses that count whether it is worn or not.
struct HeroCostumeItemConfig {
    int Index = 0;
    DateTime AvailableTime;
    /// Every player starts with it.
    bool DefaultCostume = false;
    HeroIds HeroId = HeroIds::None;
    std::string SkinName;
    int LevelUpGroup = 0;
    int AdvanceLevelUpGroup = 0;
    std::vector<ItemAttribute> Attributes;
    EquipItemGradePosition Grade{};
    DateTime ShowTime;
    /// From when it is on sale, if it has a product.
    DateTime SellingTime;
    int ShopProductNumber = 0;
    /// An effect that follows the wearer; may be empty.
    std::string EffectObjectName;

    int Key() const { return Index; }
    std::string Name() const;
    /// The key of its translation, which the content check looks up for every row.
    static std::string NameKey(int index);
    /// The key of the text that says how a locked costume is won: by the number of its feat's kind, or by its own
    /// Index for an event's costume.
    static std::string ConditionKey(int number);
    std::string GradeString() const;
    /// The bonuses at a level. Those of an advanced costume each end a line, since AdvDesc follows them.
    std::string Desc(int level, int advLevel) const;

    static void Describe(Fields<HeroCostumeItemConfig>& fields);
};

/// The feat that unlocks the costume of the same Index.
struct HeroCostumeUnlockConfig {
    int Index = 0;
    AchievementType UnLockConditionType = AchievementType::None;
    int UnlockAmount = 0;

    static void Describe(Fields<HeroCostumeUnlockConfig>& fields);
};

/// The price of raising a costume from a level.
struct HeroCostumeLevelUpConfig {
    int Group = 0;
    int Level = 0;
    PossessionType RequirePossession = PossessionType::None;
    int LevelUpCost = 0;

    static void Describe(Fields<HeroCostumeLevelUpConfig>& fields);
};

/// One awakening of a costume, with the price and the odds of an attempt to reach it.
struct HeroCostumeAdvanceLevelUpConfig {
    int Group = 0;
    int Level = 0;
    /// The number of its icon.
    int VisualPhase = 0;
    float SuccessPercent = 0;
    ItemAttributeIDs ItemAttributeID = ItemAttributeIDs::None;
    float Param = 0;
    std::vector<InGamePriceInfo> LevelUpCost;

    /// The one bonus that it adds.
    ItemAttribute Attribute() const { return {.Id = ItemAttributeID, .FloatParam = Param, .LevelUpAdd = 1}; }
    /// Empty unless both levels are above 0.
    std::string AdvDesc(int level, int advLevel) const;
    /// The key of AdvDesc's text.
    static std::string AdvanceKey(ItemAttributeIDs attribute);

    static void Describe(Fields<HeroCostumeAdvanceLevelUpConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
