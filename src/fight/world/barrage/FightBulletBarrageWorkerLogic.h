#pragma once

#include <map>
#include <string>
#include <vector>

#include "fight/world/barrage/FightBarrageMover.h"
#include "fight/world/barrage/FightBulletBarrageShooter.h"

namespace Quondel {

class FightBulletBarrageObject;

/// Runs the shooters of one field, and flies their bullets. The field steps it ahead of its objects, so that a bullet
/// moves in the frame that fires it.
///
/// A fight holds thousands of bullets, and each frame moves them all: what a bullet needs for that lies here, side by
/// side with the others, and not in the bullet, so that a frame reads one short record after another.
class FightBulletBarrageWorkerLogic {
public:
    /// Starts a script from an object in the field. `onEnd` may run before this returns.
    void OnFire(const AnyShotScript& script, FightFieldViewObject& source, Action onEnd);
    /// Steps the shooters, then moves every bullet in the air, those just fired included.
    void OnUpdateFrame(float deltaTime);

    // A shooter that is stopped does not report its end, and its bullets fly on.

    void DoCleanupShootersOf(const FightFieldViewObject& source);
    void DoForceCleanupRunShooter();

    /// Puts a bullet in the air. When `isTracking`, the origin of its path follows the source.
    void OnAddBulletFrom(FightBulletBarrageObject& bullet, FightFieldViewObject& source,
                         const FightBarrageMoverController& path, bool isTracking);
    /// Grounds it: it moves no more.
    void OnRemoveBulletFrom(const FightBulletBarrageObject& bullet);
    /// Moves one bullet by one frame, as OnUpdateFrame does.
    void OnUpdateBullet(const FightBulletBarrageObject& bullet, float deltaTime);
    /// Strikes the live bullets of a source from the record, and answers them. They fly on, as nobody's.
    std::vector<Ref<FightBulletBarrageObject>> OnFireExecDestroyeFrom(const FightFieldViewObject& source);

private:
    struct Running {
        FightBulletBarrageShooter Shooter;
        Action OnEnd;
    };
    /// What the walk reads and writes of a bullet in the air, each frame. Null once it is grounded, until the end of
    /// the walk closes the gap. Its path lies here taken apart, so that a straight flight fits in one short record;
    /// an orbit keeps the rest of its path beside it, in orbits_.
    struct Flight {
        /// The bullet's node, which lives as long as the bullet.
        Node* Where = nullptr;
        /// The bullet's life.
        Handle Life;
        Vec2 Origin;
        float LifeTime = 0;
        float RunTime = 0;
        FightBarrageMoverAway Away;
        bool HasAway = false;
        bool HasSin = false;
        bool IsTracking = false;
        bool IsExpired = false;
    };
    static_assert(sizeof(Flight) <= 56, "a flight outgrows the walk's share of the cache");
    /// What the walk needs of a bullet only when it ends or its source goes, kept at the same place as its flight.
    struct Ending {
        FightBulletBarrageObject* Bullet = nullptr;
        Ref<FightFieldViewObject> Tracked;
        /// Of the source; 0 once it is struck from the record.
        int SourceId = 0;
    };

    /// The parent that the bullets share, with its FromWorld(), worked out once for a whole walk and again only for a
    /// bullet under another.
    struct Space {
        const Node* Parent = nullptr;
        Affine FromWorld;
    };

    std::string_view BulletPath(int number);
    void FlyAll(float deltaTime);
    /// Any bullet. Without a space, it works out the parent's pose itself.
    [[gnu::noinline]] void Fly(std::size_t slot, float deltaTime, Space* space);
    /// Most bullets: away from a fixed origin, in no orbit.
    static bool IsStraight(const Flight& flight) { return flight.HasAway && !flight.HasSin && !flight.IsTracking; }
    static void FlyStraight(Flight& flight, float deltaTime, const Space& space);
    bool Holds(std::size_t slot, const FightBulletBarrageObject& bullet) const;
    void Ground(std::size_t slot);
    /// Moves a flight along its path, and answers where it now lies.
    Vec2 Advance(std::size_t slot, float deltaTime);
    [[gnu::noinline]] void Expire(std::size_t slot);
    [[gnu::noinline]] void Follow(std::size_t slot);
    [[gnu::noinline]] static Space SpaceOf(const Node& node);
    void CloseGaps();

    std::vector<Running> running_;
    std::vector<Flight> flights_;
    /// At the same places as flights_.
    std::vector<Ending> endings_;
    std::vector<FightBarrageMoverSin> orbits_;
    /// The places of grounded bullets, to be filled from the end.
    std::vector<std::size_t> gaps_;
    /// Spelt out once, so that a shot builds no text.
    std::map<int, std::string> bulletPaths_;
};

}  // namespace Quondel
