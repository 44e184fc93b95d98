#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Range.h"
#include "config/GameEnums.h"
#include "config/rewards/ItemAttribute.h"
#include "config/workbook/RowGrid.h"

namespace Quondel::inline Datastructure {

struct GhostCollectionConfig;

/// A ghost that can be collected.
struct GhostConfig {
    int UniqueNumber = 0;
    /// The number of its skeleton.
    int ResNumber = 0;
    int CollectionGroup = 0;
    float OffsetX = 0;
    float OffsetY = 0;

    int Key() const { return UniqueNumber; }
    std::string Name() const;
    /// The key of its translation, which the content check looks up for every row.
    static std::string NameKey(int number);
    /// Null when its group has no collection.
    std::shared_ptr<const GhostCollectionConfig> Collection() const { return collection_.lock(); }
    void SetCollection(const std::shared_ptr<const GhostCollectionConfig>& collection) { collection_ = collection; }

    static void Describe(Fields<GhostConfig>& fields);

private:
    // Weak, because the collection holds its ghosts.
    std::weak_ptr<const GhostCollectionConfig> collection_;
};

/// One level of every collection of a grade.
struct GhostCollectionLevelUpConfig {
    GradePosition Grade = GradePosition::C;
    int Level = 0;
    /// The copies of each ghost that reaching it takes.
    int GhostCost = 0;
    int AddDamage = 0;

    static void Describe(Fields<GhostCollectionLevelUpConfig>& fields);
};

/// A set of ghosts that strengthens the hero once it is complete.
struct GhostCollectionConfig {
    int GroupNumber = 0;
    GradePosition Grade = GradePosition::C;
    int Damage = 0;
    std::vector<ItemAttribute> Attributes;
    /// These two are linked once the workbook is read.
    Rows<const GhostConfig> Ghosts;
    RowMap<GhostCollectionLevelUpConfig> LevelUps;

    int Key() const { return GroupNumber; }
    std::shared_ptr<const GhostCollectionLevelUpConfig> FindLevelUp(int level) const { return LevelUps.Get(level); }
    /// 0, not Damage, for a level without a row.
    int FindDamage(int level) const;
    /// The bonuses at a level. Their translations bring their own line breaks.
    std::string GetDescText(int level) const;
    /// The key of the text of one of its Attributes, counted from 1.
    static std::string AttributeKey(int group, int line);

    static void Describe(Fields<GhostCollectionConfig>& fields);
};

/// The ghosts that suit a band of hero levels.
struct RandomPickGhostConfig {
    IntRange HeroLevel;
    bool IsDuplicate = false;
    std::vector<int> Ghosts;

    static void Describe(Fields<RandomPickGhostConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
