#pragma once

#include <map>
#include <string>
#include <vector>

#include "fight/world/barrage/FightBulletBarrageShooter.h"

namespace Quondel {

class FightBulletBarrageObject;

/// Runs the shooters of one field, and knows whose bullets are in the air. The field steps it ahead of its objects, so
/// that a bullet moves in the frame that fires it.
class FightBulletBarrageWorkerLogic {
public:
    /// Starts a script from an object in the field. `onEnd` may run before this returns.
    void OnFire(const AnyShotScript& script, FightFieldViewObject& source, Action onEnd);
    void OnUpdateFrame(float deltaTime);

    // A shooter that is stopped does not report its end, and its bullets fly on.

    void DoCleanupShootersOf(const FightFieldViewObject& source);
    void DoForceCleanupRunShooter();

    void OnAddBulletFrom(FightBulletBarrageObject& bullet, const FightFieldViewObject& source);
    void OnRemoveBulletFrom(const FightBulletBarrageObject& bullet);
    /// Strikes the live bullets of a source from the record, and answers them.
    std::vector<Ref<FightBulletBarrageObject>> OnFireExecDestroyeFrom(const FightFieldViewObject& source);

private:
    struct Running {
        FightBulletBarrageShooter Shooter;
        Action OnEnd;
    };
    struct LiveBullet {
        Ref<FightBulletBarrageObject> Bullet;
        int SourceId = 0;
    };

    std::string_view BulletPath(int number);

    std::vector<Running> running_;
    std::vector<LiveBullet> bullets_;
    /// Spelt out once, so that a shot builds no text.
    std::map<int, std::string> bulletPaths_;
};

}  // namespace Quondel
