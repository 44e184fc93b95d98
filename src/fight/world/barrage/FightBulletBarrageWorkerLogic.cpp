#include "fight/world/barrage/FightBulletBarrageWorkerLogic.h"

#include "base/Prefetch.h"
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
    FlyAll(deltaTime);
}

// Inlined into the walk, with what few bullets do kept out of its way.
[[gnu::always_inline]] inline void FightBulletBarrageWorkerLogic::Fly(Flight& flight, float deltaTime, Space* space) {
    // A bullet that has been removed has left the record. The flight is gone once this has run.
    if (flight.Path.IsExpired) [[unlikely]] {
        return Expire(flight);
    }
    if (flight.Tracked) [[unlikely]] {
        Follow(flight);
    }
    Node& node = *flight.Where;
    const Vec2 position = flight.Path.Advance(deltaTime);
    if (space && !(space->Parent && node.IsChildOf(*space->Parent))) [[unlikely]] {
        *space = SpaceOf(node);
    }
    if (space && space->Parent) [[likely]] {
        node.SetPosition(position, space->FromWorld);
    } else {
        node.SetPosition(position);
    }
    if (flight.Path.Sin) node.SetLocalRotation(flight.Path.Sin->Angle);
}

void FightBulletBarrageWorkerLogic::Expire(Flight& flight) {
    flight.Bullet->OnFireSelfDestroy();
}

void FightBulletBarrageWorkerLogic::Follow(Flight& flight) {
    if (flight.Tracked->IsRemoved()) {
        flight.Tracked = nullptr;  // its next life is another monster
    } else {
        flight.Path.Origin = flight.Tracked->GetNode().Position();
    }
}

auto FightBulletBarrageWorkerLogic::SpaceOf(const Node& node) -> Space {
    const Ref<Node> parent = node.Parent();
    return parent ? Space{parent.Get(), parent->FromWorld()} : Space();
}

// By index, since a bullet that ends may fire or ground others; what it fires flies in the same walk. The record and
// the nodes are asked for ahead, since the nodes lie all over the heap. Nothing in the walk moves the bullets' parent.
void FightBulletBarrageWorkerLogic::FlyAll(float deltaTime) {
    Space space;
    // Only a bullet that ends can change the count, by firing others.
    for (std::size_t i = 0, count = flights_.size(); i < count; ++i) {
        if (i + 2 * PrefetchDistance < count) {
            const Flight& ahead = flights_[i + 2 * PrefetchDistance];
            if (ahead.Where) Prefetch(*ahead.Where, CacheLine);  // where its pose lies
            ahead.Bullet.Life().PrefetchLife();                  // and whether it still lives
            // One that ends in this walk has not been looked at since it was fired.
            if (ahead.Path.IsExpired) {
                if (const FightBulletBarrageObject* ending = ahead.Bullet.Get()) Prefetch(*ending);
            }
        }
        Flight& flight = flights_[i];
        if (flight.Bullet) {
            if (flight.Path.IsExpired) [[unlikely]] {
                Expire(flight);
                count = flights_.size();
            } else {
                Fly(flight, deltaTime, &space);
            }
        } else if (flight.Where) {  // destroyed in the air
            flight = {};
            gaps_.push_back(i);
        }
    }
    CloseGaps();
}

void FightBulletBarrageWorkerLogic::OnUpdateBullet(const FightBulletBarrageObject& bullet, float deltaTime) {
    const std::size_t slot = bullet.recordSlot_;
    if (slot < flights_.size() && flights_[slot].Bullet.Get() == &bullet) Fly(flights_[slot], deltaTime, nullptr);
}

void FightBulletBarrageWorkerLogic::DoCleanupShootersOf(const FightFieldViewObject& source) {
    for (Running& entry : running_) {
        if (entry.Shooter.Parent().Get() == &source) entry.Shooter.DoCleanup();
    }
    if (!source.IsRemoved()) return;

    // A field that retires at once may hand the source out again before its rings have seen it go.
    const int sourceId = source.GetFieldObjectIdentifier();
    for (Flight& flight : flights_) {
        if (flight.SourceId == sourceId) flight.Tracked = nullptr;
    }
}

void FightBulletBarrageWorkerLogic::DoForceCleanupRunShooter() {
    for (Running& entry : running_) entry.Shooter.DoCleanup();
}

void FightBulletBarrageWorkerLogic::OnAddBulletFrom(FightBulletBarrageObject& bullet, FightFieldViewObject& source,
                                                    const FightBarrageMoverController& path, bool isTracking) {
    bullet.recordSlot_ = flights_.size();
    flights_.push_back(
        {bullet, &bullet.GetNode(), path, isTracking ? Ref(source) : nullptr, source.GetFieldObjectIdentifier()});
}

void FightBulletBarrageWorkerLogic::OnRemoveBulletFrom(const FightBulletBarrageObject& bullet) {
    const std::size_t slot = bullet.recordSlot_;
    if (slot >= flights_.size() || flights_[slot].Bullet.Get() != &bullet) return;
    flights_[slot] = {};
    gaps_.push_back(slot);
}

// From the last gap down, so that the flight that fills one is never a gap itself.
void FightBulletBarrageWorkerLogic::CloseGaps() {
    std::ranges::sort(gaps_, std::greater());
    for (const std::size_t gap : gaps_) {
        if (gap + 1 < flights_.size()) {
            flights_[gap] = std::move(flights_.back());
            if (FightBulletBarrageObject* moved = flights_[gap].Bullet.Get()) moved->recordSlot_ = gap;
        }
        flights_.pop_back();
    }
    gaps_.clear();
}

std::vector<Ref<FightBulletBarrageObject>> FightBulletBarrageWorkerLogic::OnFireExecDestroyeFrom(
    const FightFieldViewObject& source) {
    std::vector<Ref<FightBulletBarrageObject>> struck;
    for (Flight& flight : flights_) {
        if (!flight.Bullet || flight.SourceId != source.GetFieldObjectIdentifier()) continue;
        struck.push_back(flight.Bullet);
        flight.SourceId = 0;
    }
    return struck;
}

std::string_view FightBulletBarrageWorkerLogic::BulletPath(int number) {
    std::string& path = bulletPaths_[number];
    if (path.empty()) path = GameResources::EnemyBulletTemplate(number);
    return path;
}

}  // namespace Quondel
