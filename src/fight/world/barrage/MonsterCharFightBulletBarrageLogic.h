#pragma once

#include <string_view>
#include <vector>

#include "config/barrage/MonsterFightBulletBarrageShotTriggerConfig.h"
#include "fight/world/field/FightFieldViewObject.h"

namespace Quondel {

/// Knows which steps of a monster's motion fire which patterns, and fires them.
class MonsterCharFightBulletBarrageLogic : public Tracked {
public:
    using Trigger = MonsterFightBulletBarrageShotTriggerConfig;
    using Shots = Rows<FightBulletBarrageShotConfig>;

    explicit MonsterCharFightBulletBarrageLogic(FightFieldViewObject& monster) : monster_(monster) {}

    /// Stops what is being fired, and takes these triggers instead.
    void OnUpdateFightBulletBarrage(const Rows<Trigger>& triggers, const Shots& shots);
    /// The first that names the step, whatever its moment; or null.
    std::shared_ptr<const Trigger> FindTrigger(std::string_view stepName) const;

    /// Fires the built ones together, and calls back when the last has ended, which may be at once.
    void OnFire(const Shots& shots, Action onEnd);
    /// Forgets the triggers, and stops what is being fired without calling back.
    void DoCleanupShooter();

private:
    /// Free for reuse when it waits for nothing.
    struct Firing {
        int Awaited = 0;
        Action OnEnd;
    };

    std::size_t FreeFiring();
    void CountDown(std::size_t firing);

    FightFieldViewObject& monster_;
    Rows<Trigger> triggers_;
    std::vector<Firing> firings_;
};

}  // namespace Quondel
