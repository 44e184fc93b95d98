#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/barrage/FightBulletBarrageShotConfig.h"
#include "config/motion/TransformTweenEnums.h"
#include "config/workbook/Rows.h"

namespace Quondel::inline Datastructure {

/// Fires some of a monster's bullet patterns when a step of its motion makes a report.
struct MonsterFightBulletBarrageShotTriggerConfig {
    std::string UniqueName;
    /// Otherwise the motion pauses until the patterns have finished.
    bool IsCanMove = false;
    /// The step's name, and which of its reports.
    std::string TweenMotion;
    TweenMotionActionType MotionAction = TweenMotionActionType::OnBegin;
    /// The names of the patterns, in firing order.
    std::vector<std::string> BarrageShotScript;
    /// The monster's own patterns of those names, as BuildShotConfig last found them. It is not stored.
    Rows<FightBulletBarrageShotConfig> BuildShotConfigList;

    bool IsValid() const { return !TweenMotion.empty() && !BarrageShotScript.empty(); }
    int ShooterCount() const { return static_cast<int>(BarrageShotScript.size()); }
    bool IsContainShooter(std::string_view name) const;

    /// Finds each name among the monster's patterns and builds that pattern. An unknown name is logged and left out.
    void BuildShotConfig(const Rows<FightBulletBarrageShotConfig>& patterns);

    static void Describe(Fields<MonsterFightBulletBarrageShotTriggerConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
