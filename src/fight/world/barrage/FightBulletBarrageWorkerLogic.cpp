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

// The origin, then the flight, then the orbit: the order in which the offsets add up is part of where a bullet lies.
[[gnu::always_inline]] inline Vec2 FightBulletBarrageWorkerLogic::Advance(std::size_t slot, float deltaTime) {
    Flight& flight = flights_[slot];
    flight.RunTime += deltaTime;
    flight.IsExpired = flight.RunTime >= flight.LifeTime;
    Vec2 position = flight.Origin;
    if (flight.HasAway) position += flight.Away.Advance(deltaTime);
    if (flight.HasSin) [[unlikely]] {
        position += orbits_[slot].Advance(deltaTime);
    }
    return position;
}

// What Advance and Fly do for a straight flight under the walk's parent, in the same order and with nothing else in
// the way: the walk is bound by the instructions of this, for nearly every bullet.
[[gnu::always_inline]] inline void FightBulletBarrageWorkerLogic::FlyStraight(Flight& flight, float deltaTime,
                                                                              const Space& space) {
    flight.RunTime += deltaTime;
    flight.IsExpired = flight.RunTime >= flight.LifeTime;
    Vec2 position = flight.Origin;
    position += flight.Away.Advance(deltaTime);
    flight.Where->SetPosition(position, space.FromWorld);
}

void FightBulletBarrageWorkerLogic::Fly(std::size_t slot, float deltaTime, Space* space) {
    Flight& flight = flights_[slot];
    // A bullet that has been removed has left the record. The flight is gone once this has run.
    if (flight.IsExpired) [[unlikely]] {
        return Expire(slot);
    }
    if (flight.IsTracking) [[unlikely]] {
        Follow(slot);
    }
    Node& node = *flight.Where;
    const Vec2 position = Advance(slot, deltaTime);
    if (space && !(space->Parent && node.IsChildOf(*space->Parent))) [[unlikely]] {
        *space = SpaceOf(node);
    }
    if (space && space->Parent) [[likely]] {
        node.SetPosition(position, space->FromWorld);
    } else {
        node.SetPosition(position);
    }
    if (flight.HasSin) [[unlikely]] {
        node.SetLocalRotation(orbits_[slot].Angle);
    }
}

void FightBulletBarrageWorkerLogic::Expire(std::size_t slot) {
    endings_[slot].Bullet->OnFireSelfDestroy();
}

void FightBulletBarrageWorkerLogic::Follow(std::size_t slot) {
    Ending& ending = endings_[slot];
    if (!ending.Tracked || ending.Tracked->IsRemoved()) {
        ending.Tracked = nullptr;  // its next life is another monster
        flights_[slot].IsTracking = false;
    } else {
        flights_[slot].Origin = ending.Tracked->GetNode().Position();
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
            const std::size_t ahead = i + 2 * PrefetchDistance;
            const Flight& next = flights_[ahead];
            if (next.Where) Prefetch(*next.Where, CacheLine);  // where its pose lies
            next.Life.PrefetchLife();                          // and whether it still lives
            // One that ends in this walk has not been looked at since it was fired.
            if (next.IsExpired) {
                Prefetch(endings_[ahead]);
                if (const FightBulletBarrageObject* ending = endings_[ahead].Bullet) Prefetch(*ending);
            }
        }
        Flight& flight = flights_[i];
        if (!flight.Life.IsAlive()) {
            if (flight.Where) Ground(i);  // destroyed in the air
        } else if (flight.IsExpired) [[unlikely]] {
            Expire(i);
            count = flights_.size();
        } else if (IsStraight(flight) && space.Parent && flight.Where->IsChildOf(*space.Parent)) [[likely]] {
            FlyStraight(flight, deltaTime, space);
        } else {
            Fly(i, deltaTime, &space);
        }
    }
    CloseGaps();
}

bool FightBulletBarrageWorkerLogic::Holds(std::size_t slot, const FightBulletBarrageObject& bullet) const {
    return slot < flights_.size() && endings_[slot].Bullet == &bullet && flights_[slot].Life.IsAlive();
}

void FightBulletBarrageWorkerLogic::Ground(std::size_t slot) {
    flights_[slot] = {};
    endings_[slot] = {};
    gaps_.push_back(slot);
}

void FightBulletBarrageWorkerLogic::OnUpdateBullet(const FightBulletBarrageObject& bullet, float deltaTime) {
    const std::size_t slot = bullet.recordSlot_;
    if (Holds(slot, bullet)) Fly(slot, deltaTime, nullptr);
}

void FightBulletBarrageWorkerLogic::DoCleanupShootersOf(const FightFieldViewObject& source) {
    for (Running& entry : running_) {
        if (entry.Shooter.Parent().Get() == &source) entry.Shooter.DoCleanup();
    }
    if (!source.IsRemoved()) return;

    // A field that retires at once may hand the source out again before its rings have seen it go.
    const int sourceId = source.GetFieldObjectIdentifier();
    for (std::size_t i = 0; i < endings_.size(); ++i) {
        if (endings_[i].SourceId != sourceId) continue;
        endings_[i].Tracked = nullptr;
        flights_[i].IsTracking = false;
    }
}

void FightBulletBarrageWorkerLogic::DoForceCleanupRunShooter() {
    for (Running& entry : running_) entry.Shooter.DoCleanup();
}

void FightBulletBarrageWorkerLogic::OnAddBulletFrom(FightBulletBarrageObject& bullet, FightFieldViewObject& source,
                                                    const FightBarrageMoverController& path, bool isTracking) {
    bullet.recordSlot_ = flights_.size();
    flights_.push_back({&bullet.GetNode(), bullet.Life(), path.Origin, path.LifeTime, 0,
                        path.Away.value_or(FightBarrageMoverAway()), path.Away.has_value(), path.Sin.has_value(),
                        isTracking, false});
    endings_.push_back({&bullet, isTracking ? Ref(source) : nullptr, source.GetFieldObjectIdentifier()});
    orbits_.push_back(path.Sin.value_or(FightBarrageMoverSin()));
}

void FightBulletBarrageWorkerLogic::OnRemoveBulletFrom(const FightBulletBarrageObject& bullet) {
    const std::size_t slot = bullet.recordSlot_;
    if (Holds(slot, bullet)) Ground(slot);
}

// From the last gap down, so that the flight that fills one is never a gap itself.
void FightBulletBarrageWorkerLogic::CloseGaps() {
    std::ranges::sort(gaps_, std::greater());
    for (const std::size_t gap : gaps_) {
        if (gap + 1 < flights_.size()) {
            flights_[gap] = flights_.back();
            endings_[gap] = std::move(endings_.back());
            orbits_[gap] = orbits_.back();
            if (FightBulletBarrageObject* moved = endings_[gap].Bullet; moved && flights_[gap].Life.IsAlive()) {
                moved->recordSlot_ = gap;
            }
        }
        flights_.pop_back();
        endings_.pop_back();
        orbits_.pop_back();
    }
    gaps_.clear();
}

std::vector<Ref<FightBulletBarrageObject>> FightBulletBarrageWorkerLogic::OnFireExecDestroyeFrom(
    const FightFieldViewObject& source) {
    std::vector<Ref<FightBulletBarrageObject>> struck;
    for (std::size_t i = 0; i < endings_.size(); ++i) {
        Ending& ending = endings_[i];
        if (!flights_[i].Life.IsAlive() || ending.SourceId != source.GetFieldObjectIdentifier()) continue;
        struck.push_back(ending.Bullet);
        ending.SourceId = 0;
    }
    return struck;
}

std::string_view FightBulletBarrageWorkerLogic::BulletPath(int number) {
    std::string& path = bulletPaths_[number];
    if (path.empty()) path = GameResources::EnemyBulletTemplate(number);
    return path;
}

}  // namespace Quondel
