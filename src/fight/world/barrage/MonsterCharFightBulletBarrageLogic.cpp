/*
 * Keeps one monster's triggers for lookup by step name, and fires sets of shots through the
 * field's worker. Each OnFire takes a slot in firings_, and the callbacks given to the worker
 * carry that slot's index to CountDown, which runs the caller's onEnd when the count reaches zero.
 */
#include "fight/world/barrage/MonsterCharFightBulletBarrageLogic.h"

#include "base/Log.h"
#include "fight/world/barrage/FightBulletBarrageWorkerLogic.h"

namespace Quondel {

void MonsterCharFightBulletBarrageLogic::OnUpdateFightBulletBarrage(const Rows<Trigger>& triggers, const Shots& shots) {
    DoCleanupShooter();
    for (const auto& trigger : triggers) {
        // FindTrigger matches on this name, so a trigger without one is logged and left out.
        if (trigger->TweenMotion.empty()) {
            Log::Error("{0} TweenName Is Null {1}", trigger->UniqueName, monster_.GetNode().Name);
            continue;
        }
        trigger->BuildShotConfig(shots);
        triggers_.push_back(trigger);
    }
}

auto MonsterCharFightBulletBarrageLogic::FindTrigger(std::string_view stepName) const
    -> std::shared_ptr<const Trigger> {
    for (const auto& trigger : triggers_) {
        if (trigger->TweenMotion == stepName) return trigger;
    }
    return nullptr;
}

void MonsterCharFightBulletBarrageLogic::OnFire(const Shots& shots, Action onEnd) {
    if (!monster_.FieldViewLogic) return;
    FightBulletBarrageWorkerLogic& worker = monster_.FieldViewLogic->BulletBarrageWorkerContext();

    // The loop itself is awaited too, since a shot may end before the next has started.
    const std::size_t firing = FreeFiring();
    firings_[firing] = {1, std::move(onEnd)};
    for (const auto& shot : shots) {
        if (!shot->Shooter) continue;
        ++firings_[firing].Awaited;
        worker.OnFire(*shot->Shooter, monster_, {this, [this, firing] { CountDown(firing); }});
    }
    // Gives back the loop's own count. When no shot has a shooter, this takes it from 1 to 0 and
    // onEnd runs before OnFire returns.
    CountDown(firing);
}

std::size_t MonsterCharFightBulletBarrageLogic::FreeFiring() {
    const auto index = static_cast<std::size_t>(std::ranges::find(firings_, 0, &Firing::Awaited) - firings_.begin());
    if (index == firings_.size()) firings_.emplace_back();
    return index;
}

void MonsterCharFightBulletBarrageLogic::CountDown(std::size_t firing) {
    // The callback is moved out first: its slot already counts as free, and a new OnFire from
    // inside it may reuse that slot or grow the vector.
    if (--firings_[firing].Awaited == 0) std::exchange(firings_[firing].OnEnd, nullptr)();
}

void MonsterCharFightBulletBarrageLogic::DoCleanupShooter() {
    if (monster_.FieldViewLogic) monster_.FieldViewLogic->BulletBarrageWorkerContext().DoCleanupShootersOf(monster_);
    triggers_.clear();
    firings_.clear();
}

}  // namespace Quondel
