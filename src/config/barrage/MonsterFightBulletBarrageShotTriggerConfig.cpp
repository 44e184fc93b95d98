/*
 * Resolves a trigger's pattern names to the monster's pattern rows and has each row parse its
 * script. The result keeps the order of the names and can be shorter than ShooterCount, which
 * counts names.
 */
#include "config/barrage/MonsterFightBulletBarrageShotTriggerConfig.h"

#include <algorithm>

#include "base/Log.h"

namespace Quondel::inline Datastructure {

using Trigger = MonsterFightBulletBarrageShotTriggerConfig;

bool Trigger::IsContainShooter(std::string_view name) const {
    return std::ranges::count(BarrageShotScript, name) > 0;
}

void Trigger::BuildShotConfig(const Rows<FightBulletBarrageShotConfig>& patterns) {
    // Cleared before the early return, so an empty pattern table leaves nothing from an earlier
    // build.
    BuildShotConfigList.clear();
    if (patterns.empty()) return;
    for (const std::string& name : BarrageShotScript) {
        // A name listed twice is looked up and built twice, and gives two entries.
        const auto pattern = FindRow(patterns, &FightBulletBarrageShotConfig::UniqueName, name);
        if (!pattern) {
            Log::Error("ERROR =[{0}]", name);
        } else if (pattern->BuildShooter()) {
            // A pattern that cannot be built is left out, so that the trigger never fires an unknown shooter.
            BuildShotConfigList.push_back(pattern);
        }
    }
}

void Trigger::Describe(Fields<Trigger>& fields) {
    fields.Add("Uniqe", &Trigger::UniqueName);
    fields.Add("Move", &Trigger::IsCanMove);
    fields.Add("Tween", &Trigger::TweenMotion);
    fields.Add("Action", &Trigger::MotionAction);
    fields.Add("Barrage", &Trigger::BarrageShotScript);
}

}  // namespace Quondel::inline Datastructure
