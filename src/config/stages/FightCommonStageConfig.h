#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/stages/FightBuilderConfigs.h"

namespace Quondel::inline Datastructure {

/// A bonus stage shows a field of rewards instead of waves.
enum class FightStageType { Normal, Bonus, NumValues };
/// The members' names end translation keys; files hold the digit alone.
enum class FightLevel { _1, _2, _3, _4, _5, _6, _7, _8, _9, NumValues };

void Describe(EnumTable<FightStageType>& table);
void Describe(EnumTable<FightLevel>& table);

/// One wave of a stage.
struct FightSubStageConfig {
    int Version = 2;
    /// Only a label: waves play in the order of their list.
    int SubStageNumber = 0;
    Rows<FightMonsterBuilderConfig> Monsters;
    Rows<FightObstacleBuilderConfig> Obstacles;

    static void Describe(Fields<FightSubStageConfig>& fields);
};

/// What one stage file holds.
struct FightCommonStageConfig {
    int Version = 2;
    int StageNumber = 0;
    /// In seconds; a limit only when above 0.
    float FightLimiteTime = 0;
    FightStageType Type = FightStageType::Normal;
    FightLevel Level = FightLevel::_1;
    Rows<FightSubStageConfig> SubStages;
    /// The background's resource; without one a fight shows its default.
    std::optional<std::string> FightBGFileName;
    /// Edited and stored, but fights go by a constant.
    float InvincibleTime = 1.5f;
    /// The hero's scale.
    float CharScale = 0.75f;
    /// Multiplies every monster's MaxHp.
    float HPModify = 1;
    /// The defence mode draws each builder's monster from these.
    std::vector<MonsterPoolSetting> MonsterPool;

    /// These two are worked out by OnAfterDeserialize, and are not stored.
    std::string StageLevelString;
    bool IsBossStage = false;

    /// The background template that the stage names; none when it names none.
    std::optional<std::string_view> OwnBackground() const {
        if (!FightBGFileName || FightBGFileName->empty()) return std::nullopt;
        return *FightBGFileName;
    }
    int SubStageCount() const { return static_cast<int>(SubStages.size()); }
    /// Waves count from 1.
    bool IsAvailableSubStage(int wave) const { return wave >= 1 && wave <= SubStageCount(); }
    std::shared_ptr<FightSubStageConfig> FindSubStage(int wave) const;

    void OnAfterDeserialize();
    /// The key of StageLevelString's translation, which the content check looks up for every stage that ships.
    static std::string LevelKey(FightLevel level);
    static void Describe(Fields<FightCommonStageConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
