#include "fight/world/barrage/FightBulletBarrageWorkerLogic.h"

#include "config/resources/GameResources.h"
#include "fight/world/barrage/FightBulletBarrageObject.h"

namespace Quondel {

void FightBulletBarrageWorkerLogic::OnFire(const AnyShotScript& script, FightFieldViewObject& source, Action onEnd) {
    FightBulletBarrageShooter shooter(script, source, BulletPath(FightBulletBarrageShooter::Basics(script).ResNumber));
    shooter.OnFire();
    if (!shooter.IsRunning()) return onEnd();
    running_.push_back({shooter, std::move(onEnd)});
}

void FightBulletBarrageWorkerLogic::OnUpdateFrame(float deltaTime) {
    // By index, because the end of one may start others. They take their first step in the same loop.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        Running& entry = running_[i];
        if (!entry.Shooter.IsRunning()) continue;
        entry.Shooter.OnFireUpdate(deltaTime);
        if (!entry.Shooter.IsRunning()) entry.OnEnd();
    }
    std::erase_if(running_, [](const Running& entry) { return !entry.Shooter.IsRunning(); });
}

void FightBulletBarrageWorkerLogic::DoCleanupShootersOf(const FightFieldViewObject& source) {
    for (Running& entry : running_) {
        if (entry.Shooter.Parent().Get() == &source) entry.Shooter.DoCleanup();
    }
    if (!source.IsRemoved()) return;

    // A field that retires at once may hand the source out again before its rings have seen it go.
    const int sourceId = source.GetFieldObjectIdentifier();
    for (const LiveBullet& live : bullets_) {
        if (live.SourceId == sourceId && live.Bullet) live.Bullet->tracked_ = nullptr;
    }
}

void FightBulletBarrageWorkerLogic::DoForceCleanupRunShooter() {
    for (Running& entry : running_) entry.Shooter.DoCleanup();
}

void FightBulletBarrageWorkerLogic::OnAddBulletFrom(FightBulletBarrageObject& bullet,
                                                    const FightFieldViewObject& source) {
    bullet.recordSlot_ = bullets_.size();
    bullets_.push_back({bullet, source.GetFieldObjectIdentifier()});
}

void FightBulletBarrageWorkerLogic::OnRemoveBulletFrom(const FightBulletBarrageObject& bullet) {
    const std::size_t slot = bullet.recordSlot_;
    if (slot >= bullets_.size() || bullets_[slot].Bullet.Get() != &bullet) return;
    bullets_[slot] = bullets_.back();
    if (const auto& moved = bullets_[slot].Bullet) moved->recordSlot_ = slot;
    bullets_.pop_back();
}

std::vector<Ref<FightBulletBarrageObject>> FightBulletBarrageWorkerLogic::OnFireExecDestroyeFrom(
    const FightFieldViewObject& source) {
    std::vector<Ref<FightBulletBarrageObject>> struck;
    for (const LiveBullet& live : bullets_) {
        if (live.Bullet && live.SourceId == source.GetFieldObjectIdentifier()) struck.push_back(live.Bullet);
    }
    for (const auto& bullet : struck) OnRemoveBulletFrom(*bullet);
    return struck;
}

std::string_view FightBulletBarrageWorkerLogic::BulletPath(int number) {
    std::string& path = bulletPaths_[number];
    if (path.empty()) path = GameResources::EnemyBulletTemplate(number);
    return path;
}

}  // namespace Quondel
